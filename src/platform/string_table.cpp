#include "platform/string_table.h"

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

// A table's files, read in turn on a thread of its own. A file that cannot be read ends the reading, as Load stops at
// it. A folder's files are small: handing each to the taker as it is read would cost the two threads more in waking
// each other than the reading does.
struct StringTable::Reading {
  explicit Reading(std::vector<std::filesystem::path> table_files) : files(std::move(table_files)) {
    thread = std::jthread([this] {
      try {
        for (const std::filesystem::path& file : files) read.push_back(ReadXmlFile(file, "strings"));
      } catch (...) {
        error = std::current_exception();
      }
    });
  }

  // The root of the file at that place, or what reading it threw.
  XmlElement Take(size_t index) {
    if (thread.joinable()) thread.join();
    if (index >= read.size()) std::rethrow_exception(error);
    return std::move(read[index]);
  }

  std::vector<std::filesystem::path> files;
  std::vector<XmlElement> read;
  std::exception_ptr error;
  std::jthread thread;  // last, as it reads the above
};

StringTable::StringTable(Platform& platform) : platform_(platform) {}
StringTable::~StringTable() = default;

void StringTable::ReadAhead(std::string_view table_path) {
  if (loaded_.contains(table_path) || ahead_.contains(table_path)) return;
  try {
    ahead_.emplace(table_path, std::make_unique<Reading>(platform_.ListAssets(table_path)));
  } catch (const std::system_error&) {
    // without a thread of its own, the table is read when it is loaded
  }
}

void StringTable::Load(std::string_view table_path) {
  if (loaded_.contains(table_path)) return;

  // What was read ahead is taken once, so that a table that failed is read anew when asked again.
  std::unique_ptr<Reading> ahead;
  if (const auto found = ahead_.find(table_path); found != ahead_.end()) {
    ahead = std::move(found->second);
    ahead_.erase(found);
  }
  const std::vector<std::filesystem::path> files = ahead ? ahead->files : platform_.ListAssets(table_path);
  std::optional<XmlFiles> read;
  if (!ahead) read.emplace(files, "strings");
  StringMap<std::string> table;
  for (size_t i = 0; i < files.size(); ++i) {
    const std::filesystem::path& file = files[i];
    XmlElement root = ahead ? ahead->Take(i) : read->Take(i);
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
