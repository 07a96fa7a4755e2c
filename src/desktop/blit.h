#pragma once

#include <span>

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

// The stretches of each row of a bitmap that are not clear, and which of them are opaque. A blit on whole pixels
// passes over the rest and copies the opaque ones, which spares most of the work for a large picture with holes.
class Coverage {
 public:
  struct Run {
    int from;
    int to;
    bool opaque;
  };

  explicit Coverage(const Bitmap& bitmap);
  std::span<const Run> Row(int y) const {
    return std::span(runs_).subspan(row_starts_[y], row_starts_[y + 1] - row_starts_[y]);
  }

 private:
  std::vector<Run> runs_;
  std::vector<size_t> row_starts_;
};

// Covers the pixels whose centres fall in the source rectangle, so neighbouring blits leave no seam.
void Draw(const Bitmap& source, const Blit& blit, Bitmap& target, const Coverage* coverage = nullptr);

// Maps one rectangle onto another.
Transform Stretch(Rect from, Rect to);

// The edges of a nine-slice picture's three columns and rows, from the top left.
std::array<Vec2, 4> SliceEdges(Rect whole, Vec2 corner);
inline Rect Slice(const std::array<Vec2, 4>& edges, int column, int row) {
  return {edges[column].x, edges[row].y, edges[column + 1].x - edges[column].x, edges[row + 1].y - edges[row].y};
}

}  // namespace desktop
