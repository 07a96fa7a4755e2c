#include "platform/string_table.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/load_error.h"
#include "platform/platform.h"
#include "platform/xml_file.h"

namespace platform {

namespace {

std::string WithLineBreaks(std::string text) {
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
  return text;
}

}  // namespace

// Tables' files, read in turn on a thread of their own. A file that cannot be read ends its table's reading, as Load
// stops at it. A folder's files are small: handing each to the taker as it is read would cost the two threads more in
// waking each other than the reading does.
struct StringTable::Reading {
  struct Table {
    std::string path;
    std::vector<std::filesystem::path> files;
    std::vector<XmlElement> read;
    std::exception_ptr error;
  };

  Reading(const Platform& platform, std::span<const std::string_view> table_paths) {
    for (const std::string_view path : table_paths) tables.push_back({.path = std::string(path)});
    thread = std::jthread([this, &platform] {
      for (Table& table : tables) {
        try {
          table.files = platform.ListAssets(table.path);
          for (const std::filesystem::path& file : table.files) table.read.push_back(ReadXmlFile(file, "strings"));
        } catch (...) {
          table.error = std::current_exception();
        }
      }
    });
  }

  // The table as read, once; null when it was not read ahead, or has been taken.
  std::optional<Table> Take(std::string_view path) {
    const auto found = std::ranges::find(tables, path, &Table::path);
    if (found == tables.end()) return std::nullopt;
    if (thread.joinable()) thread.join();
    Table table = std::move(*found);
    tables.erase(found);
    return table;
  }

  std::vector<Table> tables;
  std::jthread thread;  // last, as it reads the above
};

StringTable::StringTable(Platform& platform) : platform_(platform) {}
StringTable::~StringTable() = default;

void StringTable::ReadAhead(std::span<const std::string_view> table_paths) {
  try {
    ahead_ = std::make_unique<Reading>(platform_, table_paths);
  } catch (const std::system_error&) {
    // without a thread of their own, the tables are read when they are loaded
  }
}

void StringTable::Load(std::string_view table_path) {
  if (loaded_.contains(table_path)) return;

  // What was read ahead is taken once, so that a table that failed is read anew when asked again.
  std::optional<Reading::Table> ahead = ahead_ ? ahead_->Take(table_path) : std::nullopt;
  if (ahead && ahead->error && ahead->read.size() == ahead->files.size()) std::rethrow_exception(ahead->error);
  const std::vector<std::filesystem::path> files = ahead ? std::move(ahead->files) : platform_.ListAssets(table_path);
  std::optional<XmlFiles> read;
  if (!ahead) read.emplace(files, "strings");
  StringMap<std::string> table;
  for (size_t i = 0; i < files.size(); ++i) {
    const std::filesystem::path& file = files[i];
    if (ahead && i == ahead->read.size()) std::rethrow_exception(ahead->error);
    XmlElement root = ahead ? std::move(ahead->read[i]) : read->Take(i);
    for (XmlElement& entry : root.children) {
      const auto error = [&](const std::string& reason) { return LoadError(file.string(), entry.line, reason); };
      const std::string* id = entry.Attribute("id");
      if (entry.name != "s" || !id || id->empty() || entry.attributes.size() > 1 || !entry.children.empty()) {
        throw error("expected <s id=\"...\">text</s>");
      }
      if (texts_.contains(*id) || !table.emplace(*id, WithLineBreaks(std::move(entry.text))).second) {
        throw error("the text id \"" + *id + "\" is used twice");
      }
    }
  }
  texts_.merge(table);
  loaded_.emplace(table_path);
}

const std::string& StringTable::Get(std::string_view id) const {
  static const std::string NO_TEXT;
  if (const std::string* text = Find(id)) return *text;
  if (!id.empty()) platform_.ReportFault("the text id \"" + std::string(id) + "\" has no text");
  return NO_TEXT;
}

const std::string* StringTable::Find(std::string_view id) const {
  const auto found = texts_.find(id);
  return found == texts_.end() ? nullptr : &found->second;
}

}  // namespace platform
