#pragma once

#include "desktop/bitmap.h"
#include "platform/obj.h"

namespace desktop {

// How a part of one bitmap is laid onto another.
struct Blit {
  Rect source;
  Transform place;  // from the source's pixels to the target's
  Color tint;
  platform::Blend blend = platform::Blend::Normal;
  PixelBox clip;
};

// Covers the pixels whose centres fall in the source rectangle, so neighbouring blits leave no seam.
void Draw(const Bitmap& source, const Blit& blit, Bitmap& target);

// Maps one rectangle onto another.
Transform Stretch(Rect from, Rect to);

// The edges of a nine-slice picture's three columns and rows, from the top left.
std::array<Vec2, 4> SliceEdges(Rect whole, Vec2 corner);
inline Rect Slice(const std::array<Vec2, 4>& edges, int column, int row) {
  return {edges[column].x, edges[row].y, edges[column + 1].x - edges[column].x, edges[row + 1].y - edges[row].y};
}

}  // namespace desktop
