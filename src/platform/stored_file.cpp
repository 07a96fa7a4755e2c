#include "platform/stored_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "platform/debug_log.h"
#include "platform/message_bus.h"
#include "platform/messages.h"
#include "platform/platform.h"

namespace platform {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int FORMAT = 1;
// Both are far beyond any real save, and keep a hostile one from exhausting the stack or the memory.
constexpr int MAX_DEPTH = 64;
constexpr uintmax_t MAX_BYTES = 16 << 20;

std::optional<Value> FromJson(const json& from, int depth) {
  if (depth > MAX_DEPTH) return std::nullopt;
  if (from.is_boolean()) return Value{from.get<bool>()};
  if (from.is_number()) return Value{from.get<double>()};
  if (from.is_string()) return Value{from.get<std::string>()};
  if (from.is_null()) return Value{};

  Value::List list;
  Value::Record record;
  for (auto entry = from.begin(); entry != from.end(); ++entry) {
    auto element = FromJson(*entry, depth + 1);
    if (!element) return std::nullopt;
    if (from.is_array()) {
      list.push_back(std::move(*element));
    } else {
      record.emplace(entry.key(), std::move(*element));
    }
  }
  return from.is_array() ? Value{std::move(list)} : Value{std::move(record)};
}

json NumberToJson(double number) {
  constexpr double LARGEST_EXACT_WHOLE = 0x1p53;
  // JSON has no infinity, and the null that would stand for it would cost the player the whole save.
  if (!std::isfinite(number)) return 0;
  if (number == std::floor(number) && std::abs(number) <= LARGEST_EXACT_WHOLE) return static_cast<int64_t>(number);
  return number;
}

// Writes the same text as the JSON library's compact dump of the value, without building the library's tree first: a
// late save holds tens of thousands of values. What is rare, such as a fraction or a text that needs escaping, is still
// written by the library, so that both ways agree to the byte.
class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}

  void Write(const Value& value) {
    if (const auto* truth = value.As<bool>()) {
      out_ += *truth ? "true" : "false";
    } else if (const auto* number = value.As<double>()) {
      WriteNumber(*number);
    } else if (const auto* text = value.As<std::string>()) {
      WriteText(*text);
    } else if (const auto* list = value.As<Value::List>()) {
      out_ += '[';
      for (size_t i = 0; i < list->size(); ++i) {
        if (i > 0) out_ += ',';
        Write((*list)[i]);
      }
      out_ += ']';
    } else if (const auto* record = value.As<Value::Record>()) {
      out_ += '{';
      bool first = true;
      for (const auto& [key, element] : *record) {
        if (!std::exchange(first, false)) out_ += ',';
        WriteText(key);
        out_ += ':';
        Write(element);
      }
      out_ += '}';
    } else {
      out_ += "null";
    }
  }

 private:
  void WriteNumber(double number) {
    const json converted = NumberToJson(number);
    if (const auto* whole = converted.get_ptr<const json::number_integer_t*>()) {
      std::array<char, 24> digits;
      out_.append(digits.data(), std::to_chars(digits.begin(), digits.end(), *whole).ptr);
    } else {
      out_ += converted.dump();
    }
  }

  // Printable ASCII but for the quote and the backslash stands as it is; the rest is the library's to escape.
  void WriteText(const std::string& text) {
    const bool plain = std::ranges::all_of(text, [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
    if (plain) {
      out_ += '"';
      out_ += text;
      out_ += '"';
    } else {
      out_ += json(text).dump(-1, ' ', false, json::error_handler_t::replace);
    }
  }

  std::string& out_;
};

std::string Document(const Value& data) {
  std::string text = "{\"data\":";
  Writer(text).Write(data);
  text += ",\"format\":" + std::to_string(FORMAT) + "}\n";
  return text;
}

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAndSync(const fs::path& file, std::string_view bytes) {
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor < 0) return LastError();
  std::error_code error;
  while (!bytes.empty() && !error) {
    if (const ssize_t written = write(descriptor, bytes.data(), bytes.size()); written >= 0) {
      bytes.remove_prefix(static_cast<size_t>(written));
    } else if (errno != EINTR) {
      error = LastError();
    }
  }
  if (!error && fsync(descriptor) != 0) error = LastError();
  if (close(descriptor) != 0 && !error) error = LastError();
  return error;
}

// Makes a rename last through a power cut. Not every file system can, and the file is whole either way.
void SyncFolder(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

bool Succeeded(Platform& platform, std::string_view action, const fs::path& file, std::error_code error) {
  if (!error) return true;
  const std::string what = "Could not " + std::string(action) + " " + file.string() + ": " + error.message();
  platform.log().Write(what);
  platform.bus().Send(StorageFailed{what});
  return false;
}

}  // namespace

StoredFile ReadStoredFile(const fs::path& file) {
  std::error_code error;
  const uintmax_t size = fs::file_size(file, error);
  if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) return {};
  StoredFile unreadable{StoredFile::Status::Unreadable};
  if (error || size > MAX_BYTES) return unreadable;

  std::string bytes(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) return unreadable;
  const json document = json::parse(bytes, nullptr, /*allow_exceptions=*/false);
  if (!document.contains("format") || document["format"] != FORMAT || !document.contains("data")) return unreadable;
  auto data = FromJson(document["data"], 0);
  return data ? StoredFile{StoredFile::Status::Read, std::move(*data)} : unreadable;
}

bool WriteStoredFile(Platform& platform, const fs::path& file, const Value& data) {
  const fs::path fresh = fs::path(file) += ".new";

  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  if (!error) error = WriteAndSync(fresh, Document(data));
  if (!error) fs::rename(fresh, file, error);
  if (error) {
    unlink(fresh.c_str());
  } else {
    SyncFolder(file.parent_path());
  }
  return Succeeded(platform, "write", file, error);
}

bool SetAside(Platform& platform, const fs::path& file) {
  std::error_code error;
  fs::path aside;
  for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
    aside = file.string() + ".damaged-" + std::to_string(number);
  }
  fs::rename(file, aside, error);
  if (error == std::errc::no_such_file_or_directory) return true;
  if (!error) platform.log().Write("The unreadable " + file.string() + " is kept as " + aside.string());
  return Succeeded(platform, "set aside", file, error);
}

bool RemoveStoredFile(Platform& platform, const fs::path& file) {
  std::error_code error;
  fs::remove(file, error);
  return Succeeded(platform, "remove", file, error);
}

}  // namespace platform
