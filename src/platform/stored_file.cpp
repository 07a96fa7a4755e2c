#include "platform/stored_file.h"

#include <fcntl.h>
#include <sys/stat.h>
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
#include <vector>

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

std::string TextOf(const Value& data) {
  std::string text;
  Writer(text).Write(data);
  return text;
}

// FNV-1a over the data's text and the name. It guards against damage, not against a player who means to change it.
std::string SumOf(std::string_view data_text, std::string_view name) {
  uint64_t sum = 0xcbf29ce484222325;
  const auto add = [&sum](std::string_view bytes) {
    for (const char byte : bytes) sum = (sum ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
  };
  add(data_text);
  add(std::string_view("\0", 1));
  add(name);
  std::array<char, 17> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + 16, sum, 16).ptr;
  return std::string(16 - (end - digits.data()), '0') + std::string(digits.data(), end);
}

}  // namespace

std::string StoredText(const Value& data, std::string_view name) {
  const std::string data_text = TextOf(data);
  std::string text = "{\"data\":" + data_text + ",\"format\":" + std::to_string(FORMAT);
  // The sum is of the name as it is written, where a byte that is no character has a stand-in, as the reader sees it.
  const std::string name_text = json(name).dump(-1, ' ', false, json::error_handler_t::replace);
  if (!name.empty()) text += ",\"name\":" + name_text;
  text += ",\"sum\":\"" + SumOf(data_text, json::parse(name_text).get<std::string>()) + "\"}\n";
  return text;
}

namespace {

Integrity IntegrityOf(const json& document, const Value& data, std::string_view name) {
  for (auto entry = document.begin(); entry != document.end(); ++entry) {
    const std::string& key = entry.key();
    if (key != "data" && key != "format" && key != "name" && key != "sum") return Integrity::Damaged;
  }
  if (document.contains("name") && !document["name"].is_string()) return Integrity::Damaged;
  if (!document.contains("sum")) return Integrity::Unknown;
  const json& sum = document["sum"];
  const bool agrees = sum.is_string() && sum.get<std::string>() == SumOf(TextOf(data), name);
  return agrees ? Integrity::Intact : Integrity::Damaged;
}

std::error_code LastError() { return {errno, std::generic_category()}; }

// Writes all the bytes to the open file and syncs it; the descriptor stays open.
std::error_code WriteAllAndSync(int descriptor, std::string_view bytes) {
  std::error_code error;
  while (!bytes.empty() && !error) {
    if (const ssize_t written = write(descriptor, bytes.data(), bytes.size()); written >= 0) {
      bytes.remove_prefix(static_cast<size_t>(written));
    } else if (errno != EINTR) {
      error = LastError();
    }
  }
  if (!error && fsync(descriptor) != 0) error = LastError();
  return error;
}

std::error_code WriteAndSync(const fs::path& file, std::string_view bytes, int flags = O_TRUNC) {
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, S_IRUSR | S_IWUSR);
  if (descriptor < 0) return LastError();
  std::error_code error = WriteAllAndSync(descriptor, bytes);
  if (close(descriptor) != 0 && !error) error = LastError();
  return error;
}

// Writes a new file that takes its name only once it is whole: a run that dies meanwhile leaves nothing under that
// name. Where the folder allows, the file has no name while it is written, and is then linked under its name, never
// over another file. Elsewhere it is written under a name of its own first, which the next such write clears, and
// renamed; the caller has found the name free.
std::error_code WriteWhole(const fs::path& file, std::string_view bytes) {
  std::error_code error;
  if (const int unnamed = open(file.parent_path().c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
      unnamed >= 0) {
    error = WriteAllAndSync(unnamed, bytes);
    const std::string self = "/proc/self/fd/" + std::to_string(unnamed);
    if (!error && linkat(AT_FDCWD, self.c_str(), AT_FDCWD, file.c_str(), AT_SYMLINK_FOLLOW) != 0) error = LastError();
    close(unnamed);
    // Without /proc the file cannot be named, and the other way serves.
    if (error != std::errc::no_such_file_or_directory) return error;
  }
  const fs::path named = fs::path(file) += ".being-kept";
  unlink(named.c_str());
  error = WriteAndSync(named, bytes, O_EXCL);
  if (!error && rename(named.c_str(), file.c_str()) != 0) error = LastError();
  if (error) unlink(named.c_str());
  return error;
}

// Makes a rename last through a power cut. Not every file system can, and the file is whole either way.
void SyncFolder(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

}  // namespace

bool ReportedIfFailed(Platform& platform, std::string_view action, const fs::path& file, std::error_code error) {
  if (!error) return true;
  const std::string what = "Could not " + std::string(action) + " " + file.string() + ": " + error.message();
  platform.log().Write(what);
  platform.bus().Send(StorageFailed{what});
  return false;
}

std::optional<FileStamp> StampOf(const fs::path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0) return std::nullopt;
  return FileStamp{.device = status.st_dev,
                   .inode = status.st_ino,
                   .size = status.st_size,
                   .modified_seconds = status.st_mtim.tv_sec,
                   .modified_nanoseconds = status.st_mtim.tv_nsec};
}

StoredFile ReadStoredFile(const fs::path& file) {
  std::error_code error;
  const uintmax_t size = fs::file_size(file, error);
  if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) return {};
  StoredFile unreadable{StoredFile::Status::Unreadable};
  if (error || size > MAX_BYTES) return unreadable;

  std::string bytes(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) return unreadable;
  return ReadStoredText(bytes);
}

namespace {

// The length of the UTF-8 character at the start of `bytes`, or 0 when it is none: cut short, too long a form, a
// surrogate or beyond the last code point.
size_t CharacterLength(std::string_view bytes) {
  const auto byte = [&bytes](size_t i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u; };
  const unsigned lead = byte(0);
  size_t length = 0;
  unsigned low = 0x80, high = 0xbf;  // of the second byte
  if (lead < 0x80) return 1;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    if (lead == 0xe0) low = 0xa0;
    if (lead == 0xed) high = 0x9f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    if (lead == 0xf0) low = 0x90;
    if (lead == 0xf4) high = 0x8f;
  } else {
    return 0;
  }
  if (byte(1) < low || byte(1) > high) return 0;
  for (size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xbf) return 0;
  }
  return length;
}

// A damaged byte inside a text, one that is no character or a control character, would make the whole file
// unreadable. Such bytes become '?', which leaves the rest readable; outside a text a '?' stays unreadable. Nothing
// when there is no such byte.
std::optional<std::string> WithTextsMended(std::string_view bytes) {
  std::string mended(bytes);
  bool changed = false, in_text = false;
  for (size_t at = 0; at < mended.size();) {
    const char byte = mended[at];
    if (!in_text) {
      in_text = byte == '"';
      ++at;
    } else if (byte == '"') {
      in_text = false;
      ++at;
    } else if (byte == '\\' && at + 1 < mended.size() && mended[at + 1] >= 0x20) {
      at += 2;  // an escaped quote does not end the text
    } else if (const size_t length = CharacterLength(std::string_view(mended).substr(at));
               length == 0 || static_cast<unsigned char>(byte) < 0x20) {
      mended[at++] = '?';
      changed = true;
    } else {
      at += length;
    }
  }
  if (!changed) return std::nullopt;
  return mended;
}

}  // namespace

StoredFile ReadStoredText(std::string_view bytes) {
  StoredFile unreadable{StoredFile::Status::Unreadable};
  if (bytes.size() > MAX_BYTES) return unreadable;
  json document = json::parse(bytes, nullptr, /*allow_exceptions=*/false);
  bool mended = false;
  if (document.is_discarded()) {
    if (const std::optional<std::string> texts_mended = WithTextsMended(bytes)) {
      document = json::parse(*texts_mended, nullptr, /*allow_exceptions=*/false);
      mended = true;
    }
  }
  if (!document.contains("format") || document["format"] != FORMAT || !document.contains("data")) return unreadable;
  auto data = FromJson(document["data"], 0);
  if (!data) return unreadable;
  StoredFile read{.status = StoredFile::Status::Read, .data = std::move(*data)};
  if (document.contains("name") && document["name"].is_string()) read.name = document["name"].get<std::string>();
  // Nothing writes such bytes, so the file is damaged whatever its sum says.
  read.integrity = mended ? Integrity::Damaged : IntegrityOf(document, read.data, read.name);
  return read;
}

std::vector<fs::path> FreshNames(const fs::path& file) {
  constexpr int COUNT = 4;
  std::vector<fs::path> names{fs::path(file) += ".new"};
  for (int number = 1; number < COUNT; ++number) names.push_back(fs::path(file) += ".new-" + std::to_string(number));
  return names;
}

std::error_code ReplaceFile(const fs::path& file, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  if (error) return error;
  const std::vector<fs::path> names = FreshNames(file);
  auto fresh = names.begin();
  for (;; ++fresh) {
    // Whatever is in the new file's place, the rest of a run that died in mid-write or a link, is not written through.
    // A file or a link goes; what cannot go, such as a folder, is not ours, and the next name is tried.
    unlink(fresh->c_str());
    error = WriteAndSync(*fresh, bytes, O_EXCL);
    if (error != std::errc::file_exists || fresh + 1 == names.end()) break;
  }
  if (!error) fs::rename(*fresh, file, error);
  if (error) {
    unlink(fresh->c_str());
  } else {
    SyncFolder(file.parent_path());
  }
  return error;
}

bool WriteStoredFile(Platform& platform, const fs::path& file, const Value& data, std::string_view name) {
  return ReportedIfFailed(platform, "write", file, ReplaceFile(file, StoredText(data, name)));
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
  return ReportedIfFailed(platform, "set aside", file, error);
}

bool KeepCopy(Platform& platform, const fs::path& file) {
  // Through a link, the copy is of what the game read.
  struct stat status {};
  if (stat(file.c_str(), &status) != 0) {
    // A link that leads nowhere, or round in a loop, holds nothing to copy: it is set aside as it stands.
    if (lstat(file.c_str(), &status) != 0) {
      return errno == ENOENT || ReportedIfFailed(platform, "keep a copy of", file, LastError());
    }
    return SetAside(platform, file);
  }
  if (!S_ISREG(status.st_mode) || static_cast<uintmax_t>(status.st_size) > MAX_BYTES) return SetAside(platform, file);

  std::string bytes(static_cast<size_t>(status.st_size), '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    return ReportedIfFailed(platform, "keep a copy of", file, std::make_error_code(std::errc::io_error));
  }
  fs::path aside;
  for (int number = 1;; ++number) {
    aside = file.string() + ".damaged-" + std::to_string(number);
    std::error_code error;
    if (!fs::exists(fs::symlink_status(aside, error))) break;
    // A run that could not replace the file has kept it already.
    if (fs::is_regular_file(fs::symlink_status(aside, error)) && fs::file_size(aside, error) == bytes.size() &&
        !error) {
      std::string kept(bytes.size(), '\0');
      if (std::ifstream(aside, std::ios::binary).read(kept.data(), static_cast<std::streamsize>(kept.size())) &&
          kept == bytes) {
        return true;
      }
    }
  }
  if (const std::error_code error = WriteWhole(aside, bytes)) {
    return ReportedIfFailed(platform, "keep a copy of", file, error);
  }
  SyncFolder(file.parent_path());
  platform.log().Write("The damaged " + file.string() + " is kept as " + aside.string());
  return true;
}

bool RemoveStoredFile(Platform& platform, const fs::path& file) {
  std::error_code error;
  fs::remove(file, error);
  return ReportedIfFailed(platform, "remove", file, error);
}

}  // namespace platform
