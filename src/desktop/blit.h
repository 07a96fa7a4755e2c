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
  // No pixel of the box is other than clear. Short clear stretches count as not clear.
  bool Clear(PixelBox box) const;

 private:
  std::vector<Run> runs_;
  std::vector<size_t> row_starts_;
};

// Covers the pixels whose centres fall in the source rectangle, so neighbouring blits leave no seam.
void Draw(const Bitmap& source, const Blit& blit, Bitmap& target, const Coverage* coverage = nullptr);

// The pixels of the target that a blit may change.
PixelBox Reach(const Blit& blit, const Bitmap& target);
// The pixels of the source that a blit may read, those next to its rectangle included.
PixelBox Read(const Blit& blit, const Bitmap& source);
// Whether a blit gives every pixel the same value when its clip is narrowed at the left or right. Narrowing at the
// top or bottom never changes a pixel, but a stretched row is sampled from its first pixel onwards.
bool KeepsColumnsAlike(const Blit& blit, const Bitmap& source);
// The pixels of the target that a blit sets whatever lay there before, given a box of the source whose pixels are all
// opaque. Empty when the blit blends, is turned or lets some of the background through.
PixelBox Overwritten(const Blit& blit, const Bitmap& source, PixelBox opaque);
// A large box of pixels that are all opaque: as wide as the widest opaque stretch of one of a few rows, and as tall as
// that stretch stays opaque above and below.
PixelBox OpaqueBox(const Bitmap& bitmap);

// Maps one rectangle onto another.
Transform Stretch(Rect from, Rect to);

// The edges of a nine-slice picture's three columns and rows, from the top left.
std::array<Vec2, 4> SliceEdges(Rect whole, Vec2 corner);
inline Rect Slice(const std::array<Vec2, 4>& edges, int column, int row) {
  return {edges[column].x, edges[row].y, edges[column + 1].x - edges[column].x, edges[row + 1].y - edges[row].y};
}

}  // namespace desktop
