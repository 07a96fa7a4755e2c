#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>

#include "sound/recipe.h"

namespace sound {

// The presets of a source that are numbered rather than named: a plate's size.
struct Sizes {
  int least, most, usual;
};

// Everything that sets one source apart, in one row: how a recipe writes it, what a layer of it takes when it says
// nothing, and how the catalogue and the render treat it. The rows are in model.cpp; the model that plays each is
// made in the toolkit's module (toolkit.h), by a row of its own.
struct SourceKind {
  Source source;
  std::string_view name;                            // its element in a recipe
  std::initializer_list<std::string_view> presets;  // by name, in the toolkit's order
  std::optional<Sizes> sizes;                       // or by number
  double pitch = 440;                               // Hz, of a layer that gives none
  double ring = 0;        // seconds that a struck one rings when no length bounds it; 0 for the held ones
  bool stick = false;     // its hardness is a stick's, which another take of a sound strikes harder or softer
  bool radiates = false;  // a body in the air: what it gives out goes through a high-pass far under any note
  bool floored = false;   // a burst of it, let go after a length, leans to one side, and has a high-pass under it
};

const SourceKind& KindOf(Source source);
// The source that a recipe's element names; null when it names none.
const SourceKind* FindSource(std::string_view name);

}  // namespace sound
