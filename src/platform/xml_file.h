#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/side_by_side.h"

namespace platform {

struct XmlAttribute {
  std::string name;
  std::string value;
};

// An element of a data file, which knows its line so that a LoadError can point at it.
struct XmlElement {
  std::string name;
  int line = 0;
  std::vector<XmlAttribute> attributes;
  std::vector<XmlElement> children;
  std::string text;  // directly inside the element

  // Null when the element has no such attribute.
  const std::string* Attribute(std::string_view attribute) const;
};

// Gives the file's root element. Throws LoadError when the file is missing or malformed, or has another root.
XmlElement ReadXmlFile(const std::filesystem::path& file, std::string_view root_name);

// The files of a folder, read as ReadXmlFile reads one, side by side on a few threads: a folder of many small files is
// read in a fraction of the time.
class XmlFiles {
 public:
  XmlFiles(std::span<const std::filesystem::path> files, std::string_view root_name);

  // The root element of the file at that place among those given, once; throws the file's LoadError instead, so that
  // files that are taken in order fail as when each is read in turn.
  XmlElement Take(size_t index) { return reads_.Take(index); }

 private:
  std::vector<std::filesystem::path> files_;
  std::string root_name_;
  SideBySide<XmlElement> reads_;  // last, as its threads read the two above
};

}  // namespace platform
