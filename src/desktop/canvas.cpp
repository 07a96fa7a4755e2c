#include "desktop/canvas.h"

#include <algorithm>
#include <functional>

namespace desktop {
namespace {

struct MemoryImage : Image {
  explicit MemoryImage(Bitmap pixels)
      : Image(pixels.size()), bitmap(std::move(pixels)), coverage(bitmap), opaque(OpaqueBox(bitmap)) {}
  Bitmap bitmap;
  Coverage coverage;
  PixelBox opaque;
};

// Smaller opaque boxes are not worth looking up for every picture that is drawn before them.
constexpr int SMALLEST_COVER = 64 * 64;
// A picture that is cut into more pieces than this is drawn with the rest of them whole.
constexpr size_t MOST_PIECES = 16;

int Area(PixelBox box) { return box.empty() ? 0 : box.width() * box.height(); }

// Adds to `out` what of `piece` lies outside `cover`. A piece whose columns must stay together is only cut at the
// top and bottom, and only where the cover spans it.
void Subtract(PixelBox piece, PixelBox cover, bool by_columns, std::vector<PixelBox>& out) {
  const PixelBox common = piece.Within(cover);
  if (common.empty()) return out.push_back(piece);
  const bool spans = common.left == piece.left && common.right == piece.right;
  if (!by_columns && !spans) return out.push_back(piece);
  if (common.top > piece.top) out.push_back({piece.left, piece.top, piece.right, common.top});
  if (common.bottom < piece.bottom) out.push_back({piece.left, common.bottom, piece.right, piece.bottom});
  if (common.left > piece.left) out.push_back({piece.left, common.top, common.left, common.bottom});
  if (common.right < piece.right) out.push_back({common.right, common.top, piece.right, common.bottom});
}

// Replaces the pieces from `first` on with what of them no cover hides.
void Uncover(std::vector<PixelBox>& pieces, size_t first, std::span<const PixelBox> covers, bool by_columns) {
  std::vector<PixelBox> rest;
  for (const PixelBox& cover : covers) {
    if (pieces.size() == first || pieces.size() - first > MOST_PIECES) return;
    rest.clear();
    for (size_t i = first; i < pieces.size(); ++i) Subtract(pieces[i], cover, by_columns, rest);
    pieces.resize(first);
    pieces.insert(pieces.end(), rest.begin(), rest.end());
  }
}

}  // namespace

std::unique_ptr<Image> MemoryCanvas::Adopt(Bitmap bitmap) { return std::make_unique<MemoryImage>(std::move(bitmap)); }

void MemoryCanvas::Clear(Vec2 size) {
  if (frame_.size() != size) frame_ = Bitmap(size.x, size.y);
  drawings_.clear();
}

void MemoryCanvas::Draw(const Image& image, const Blit& blit) { drawings_.push_back({&image, blit}); }

void MemoryCanvas::Finish() {
  // From the last picture back to the first, each is cut down to what the opaque ones drawn after it leave in sight.
  pieces_.clear();
  covered_.clear();
  for (auto drawing = drawings_.rbegin(); drawing != drawings_.rend(); ++drawing) {
    const auto& image = static_cast<const MemoryImage&>(*drawing->image);
    const Blit& blit = drawing->blit;
    drawing->first_piece = drawing->end_piece = pieces_.size();
    const PixelBox reach = Reach(blit, frame_);
    if (reach.empty() || image.coverage.Clear(Read(blit, image.bitmap))) continue;
    pieces_.push_back(reach);
    Uncover(pieces_, drawing->first_piece, covered_, KeepsColumnsAlike(blit, image.bitmap));
    drawing->end_piece = pieces_.size();
    const PixelBox cover = Overwritten(blit, image.bitmap, image.opaque).Within(reach);
    // The largest come first, as they leave the fewest pieces.
    if (Area(cover) >= SMALLEST_COVER) {
      covered_.insert(std::ranges::upper_bound(covered_, Area(cover), std::greater{}, Area), cover);
    }
  }

  // The black of the cleared frame shows only where nothing opaque was drawn.
  std::vector<PixelBox> black{frame_.box()};
  Uncover(black, 0, covered_, true);
  for (const PixelBox& box : black) {
    for (int y = box.top; y < box.bottom; ++y)
      std::fill(frame_.row(y) + box.left, frame_.row(y) + box.right, OPAQUE_BLACK);
  }

  for (const Drawing& drawing : drawings_) {
    const auto& image = static_cast<const MemoryImage&>(*drawing.image);
    Blit blit = drawing.blit;
    for (size_t piece = drawing.first_piece; piece < drawing.end_piece; ++piece) {
      blit.clip = pieces_[piece];
      desktop::Draw(image.bitmap, blit, frame_, &image.coverage);
    }
  }
  drawings_.clear();
}

}  // namespace desktop
