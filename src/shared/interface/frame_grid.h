#pragma once

#include <string_view>

#include "shared/module.h"

// Stretchable nine-slice frames. The template `frame_grid` in assets/art/frame_grid.xml makes the objects of one.

// How a look sizes its frame around a text. On each axis, 0 leaves a rule out.
struct GridSizing {
  Vec2 corner;
  Vec2 mid;  // the smallest middle piece
  Vec2 border;
  Vec2 fixed;
  Vec2 min;
  Vec2 max;  // wins over the minimum
};

Vec2 GetParamsForGrid(const GridSizing& sizing, Vec2 text_size);

// Lays out "grd_<name>" around its origin, no smaller than its corners and middle, and places those of the anchor
// points "pnt_<name>_mid", "_top", "_bot", "_lft", "_rgt", "_lft_top" ... that the scene has. A clone passes its
// suffix.
void FrameGridSet(platform::SceneGraph& scene, std::string_view name, Vec2 size, const GridSizing& sizing,
                  std::string_view clone_suffix = {});
