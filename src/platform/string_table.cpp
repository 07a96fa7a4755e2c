#include "platform/string_table.h"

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

void StringTable::Load(std::string_view table_path) {
  if (loaded_.contains(table_path)) return;

  StringMap<std::string> table;
  const std::vector<std::filesystem::path> files = platform_.ListAssets(table_path);
  XmlFiles read(files, "strings");
  for (size_t i = 0; i < files.size(); ++i) {
    const std::filesystem::path& file = files[i];
    for (XmlElement& entry : read.Take(i).children) {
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
