#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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

}  // namespace platform
