#pragma once

#include <string_view>

#include "platform/scene_file/definitions.h"
#include "sound/recipe.h"

namespace sound {

// Whether the element is one of the layers, as opposed to a kind, a repeat or a setting.
bool IsLayer(std::string_view element);

// Reads a layer element; throws LoadError with the file and line.
Layer ReadLayer(const platform::XmlElement& element, const platform::Source& source);

// Reads the parts of a recipe from its children, which have been written out: layers, and <set> for the length and
// reverb of the whole. What the recipe states itself, or an earlier <set>, is not overridden.
struct Settings {
  std::optional<double> length, reverb, room;
};
void ReadBody(const platform::XmlElement& element, const platform::Source& source, std::vector<Layer>& layers,
              Settings& settings);

}  // namespace sound
