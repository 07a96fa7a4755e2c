#include "desktop/canvas.h"

#include <algorithm>
#include <bit>
#include <functional>

#include "desktop/canvas_crew.h"

namespace desktop {
namespace {

struct MemoryImage : Image {
  MemoryImage(Bitmap pixels, uint64_t serial)
      : Image(pixels.size()), bitmap(std::move(pixels)), coverage(bitmap), opaque(OpaqueBox(bitmap)), serial(serial) {}
  bool Opaque() const override {
    const PixelBox whole = bitmap.box();
    return opaque.left == whole.left && opaque.top == whole.top && opaque.right == whole.right &&
           opaque.bottom == whole.bottom;
  }
  Bitmap bitmap;
  Coverage coverage;
  PixelBox opaque;
  uint64_t serial;
};

// Smaller opaque boxes are not worth looking up for every picture that is drawn before them.
constexpr int SMALLEST_COVER = 64 * 64;
// A picture that is cut into more pieces than this is drawn with the rest of them whole.
constexpr size_t MOST_PIECES = 16;
// Rows of a frame drawn together: few enough that they stay in the processor's nearer memory from one drawing to the
// next, and enough that a small picture is not drawn in many calls.
constexpr int BAND_ROWS = 32;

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

// Whether two numbers are the same to the last bit, as a draw can tell 0 from -0.
bool Same(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }
bool Same(Vec2 a, Vec2 b) { return Same(a.x, b.x) && Same(a.y, b.y); }

bool Same(const Blit& a, const Blit& b) {
  return Same(a.source.x, b.source.x) && Same(a.source.y, b.source.y) && Same(a.source.w, b.source.w) &&
         Same(a.source.h, b.source.h) && Same(a.place.x_axis, b.place.x_axis) && Same(a.place.y_axis, b.place.y_axis) &&
         Same(a.place.origin, b.place.origin) && Same(a.tint.r, b.tint.r) && Same(a.tint.g, b.tint.g) &&
         Same(a.tint.b, b.tint.b) && Same(a.tint.a, b.tint.a) && a.blend == b.blend && a.clip.left == b.clip.left &&
         a.clip.top == b.clip.top && a.clip.right == b.clip.right && a.clip.bottom == b.clip.bottom;
}

}  // namespace

MemoryCanvas::MemoryCanvas(int threads) : crew_(std::make_unique<CanvasCrew>(threads)) {}
MemoryCanvas::~MemoryCanvas() = default;

int MemoryCanvas::FittingThreads() { return CanvasCrew::Fitting(); }

std::unique_ptr<Image> MemoryCanvas::Adopt(Bitmap bitmap) {
  return std::make_unique<MemoryImage>(std::move(bitmap), ++adopted_);
}

void MemoryCanvas::Clear(Vec2 size) {
  if (frame_.size() != size) {
    frame_ = Bitmap(size.x, size.y);
    frame_kept_ = false;
  }
  drawings_.clear();
}

void MemoryCanvas::Draw(const Image& image, const Blit& blit) {
  drawings_.push_back({&image, static_cast<const MemoryImage&>(image).serial, blit});
}

bool MemoryCanvas::Same(const Drawing& a, const Drawing& b) {
  return a.serial == b.serial && desktop::Same(a.blit, b.blit);
}

// A pixel is changed only by the drawings that reach it, one after the other. Where each of them is drawn as one in the
// frame before, in the same order and with the others of both frames out of reach, the pixel comes out as it was.
std::vector<PixelBox> MemoryCanvas::ChangedBoxes() const {
  if (!frame_kept_) return {frame_.box()};
  // Drawings at the start and at the end pair up with those of the frame before while they are the same, and those
  // between them one by one when there are as many in each frame.
  size_t first = 0, end = drawings_.size(), end_before = drawn_.size();
  while (first < end && first < end_before && Same(drawings_[first], drawn_[first])) ++first;
  while (end > first && end_before > first && Same(drawings_[end - 1], drawn_[end_before - 1])) --end, --end_before;
  std::vector<PixelBox> boxes;
  const auto changed = [&](const Drawing& drawing) {
    const PixelBox reach = Reach(drawing.blit, frame_);
    if (!reach.empty()) boxes.push_back(reach);
  };
  const bool paired = end - first == end_before - first;
  for (size_t i = first; i < std::max(end, end_before); ++i) {
    if (paired && Same(drawings_[i], drawn_[i])) continue;
    if (i < end) changed(drawings_[i]);
    if (i < end_before) changed(drawn_[i]);
  }

  // A row of a stretched or turned picture is sampled from its first pixel on, so a box takes in the whole width of
  // such a picture where it meets one. Boxes that meet become one, so that no pixel is drawn twice.
  std::vector<PixelBox> rigid;
  for (const Drawing& drawing : drawings_) {
    const auto& image = static_cast<const MemoryImage&>(*drawing.image);
    if (!KeepsColumnsAlike(drawing.blit, image.bitmap)) rigid.push_back(Reach(drawing.blit, frame_));
  }
  const auto meet = [](PixelBox a, PixelBox b) { return !a.Within(b).empty(); };
  for (bool grown = true; grown;) {
    grown = false;
    for (PixelBox& box : boxes) {
      for (const PixelBox& reach : rigid) {
        if (meet(box, reach) && (reach.left < box.left || reach.right > box.right)) {
          box.left = std::min(box.left, reach.left), box.right = std::max(box.right, reach.right);
          grown = true;
        }
      }
    }
    for (size_t i = 0; i < boxes.size(); ++i) {
      for (size_t j = i + 1; j < boxes.size();) {
        if (meet(boxes[i], boxes[j])) {
          const PixelBox& other = boxes[j];
          boxes[i] = {std::min(boxes[i].left, other.left), std::min(boxes[i].top, other.top),
                      std::max(boxes[i].right, other.right), std::max(boxes[i].bottom, other.bottom)};
          boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
          grown = true;
        } else {
          ++j;
        }
      }
    }
  }
  return boxes;
}

void MemoryCanvas::DrawBand(PixelBox band, std::span<const PixelBox> changed, std::span<const PixelBox> black) {
  for (const PixelBox& part : changed) {
    const PixelBox in_band = part.Within(band);
    if (in_band.empty()) continue;
    for (const PixelBox& whole : black) {
      const PixelBox box = whole.Within(in_band);
      if (box.empty()) continue;
      for (int y = box.top; y < box.bottom; ++y)
        std::fill(frame_.row(y) + box.left, frame_.row(y) + box.right, OPAQUE_BLACK);
    }
  }
  for (const Drawing& drawing : drawings_) {
    const auto& image = static_cast<const MemoryImage&>(*drawing.image);
    Blit blit = drawing.blit;
    for (size_t piece = drawing.first_piece; piece < drawing.end_piece; ++piece) {
      const PixelBox in_band = pieces_[piece].Within(band);
      if (in_band.empty()) continue;
      for (const PixelBox& part : changed) {
        blit.clip = in_band.Within(part);
        if (!blit.clip.empty()) desktop::Draw(image.bitmap, blit, frame_, &image.coverage);
      }
    }
  }
}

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

  const std::vector<PixelBox> changed = ChangedBoxes();
  changed_ = !changed.empty();
  // Should a draw fail, what the frame holds is known no longer.
  frame_kept_ = false;

  // The black of the cleared frame shows only where nothing opaque was drawn.
  std::vector<PixelBox> black{frame_.box()};
  Uncover(black, 0, covered_, true);
  // Each drawing changes a pixel from what it and its own picture hold alone, so the frame may be drawn a band of rows
  // at a time, all the drawings in each, which finds the rows still at hand for those drawn over others. For the same
  // reason the bands may be drawn in any order, on any thread: everything that they read is made by now, and they
  // write rows apart.
  const int bands = (frame_.height() + BAND_ROWS - 1) / BAND_ROWS;
  crew_->Share(bands, [&](int index) {
    const int top = index * BAND_ROWS;
    DrawBand({0, top, frame_.width(), std::min(top + BAND_ROWS, frame_.height())}, changed, black);
  });
  drawn_.swap(drawings_);
  drawings_.clear();
  frame_kept_ = true;
}

}  // namespace desktop
