#pragma once

#include <string_view>

#include "platform/geometry.h"
#include "platform/string_map.h"
#include "platform/xml_file.h"

namespace platform {

// The colours and templates that a scene file can name: its own, and behind them those of assets/art.
struct Definitions {
  const Definitions* shared = nullptr;
  StringMap<Color> colors;
  StringMap<XmlElement> templates;

  // Most files have no colours or templates of their own, which spares working out the name's hash.
  const Color* FindColor(std::string_view name) const {
    const auto found = colors.empty() ? colors.end() : colors.find(name);
    return found != colors.end() ? &found->second : shared ? shared->FindColor(name) : nullptr;
  }

  const XmlElement* FindTemplate(std::string_view name) const {
    const auto found = templates.empty() ? templates.end() : templates.find(name);
    return found != templates.end() ? &found->second : shared ? shared->FindTemplate(name) : nullptr;
  }
};

// The file that is being read.
struct Source {
  std::string file;
  const Definitions& definitions;
};

}  // namespace platform
