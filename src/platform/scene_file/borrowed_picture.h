#pragma once

#include <string>
#include <vector>

#include "platform/picture.h"
#include "platform/scene/scene_core.h"

namespace platform {

// What a small picture of a place leaves out besides, as the things that come and go in play: each object whose name
// fits one of `names`, and each whose picture is, or draws nothing but, pictures that fit one of `pictures`, with all
// that it holds. A `*` in either stands for any run of characters.
struct LeftOut {
  std::vector<std::string> names;
  std::vector<std::string> pictures;
};

// The layers that draw a tree as the scene would show it once built: each picture that shows, as a use of it, placed,
// turned, faded and tinted as its object and those above it place it, in drawing order. `view`, in the tree's own
// coordinates, fills `size`, and keeps its proportions. Texts, specks, gates' marks, what is cropped or mixed otherwise
// than by covering, and pictures that draw another one not declared yet are left out; `undeclared`, when given, is
// told of each such one: which object, and the picture that nobody has declared.
std::vector<Layer> LayersOfTree(const Blueprint& tree, Rect view, Vec2 size, PictureCatalog& pictures,
                                std::vector<std::string>* undeclared = nullptr, const LeftOut& left_out = {});
// The same for a tree of the scene as it now stands, but for how its root is placed, tinted or hidden.
std::vector<Layer> LayersOfTree(const Node& tree, Rect view, Vec2 size, PictureCatalog& pictures,
                                std::vector<std::string>* undeclared = nullptr, const LeftOut& left_out = {});

}  // namespace platform
