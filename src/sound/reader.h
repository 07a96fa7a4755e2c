#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene_file/definitions.h"
#include "sound/recipe.h"

namespace sound {

// Whether the element is one of the layers, as opposed to a kind, a repeat or a setting.
bool IsLayer(std::string_view element);

// Reads a layer element; throws LoadError with the file and line.
Layer ReadLayer(const platform::XmlElement& element, const platform::Source& source);

// Reads the parts of a recipe from its children, which have been written out: layers, <later by="seconds"> around
// parts that start that much later, and <set> for the whole sound: the reverb (the first <set> that names it wins)
// and a least length (the longest wins, counted from the start of the sound), and the tier of the mix that the
// sound belongs to (the first <set> that names one wins).
struct Settings {
  std::optional<double> reverb, room;
  double least_length = 0;
  std::optional<std::string> tier;
};
void ReadBody(const platform::XmlElement& element, const platform::Source& source, std::vector<Layer>& layers,
              Settings& settings);

}  // namespace sound
