#include "desktop/canvas.h"

namespace desktop {
namespace {

struct MemoryImage : Image {
  explicit MemoryImage(Bitmap pixels) : Image(pixels.size()), bitmap(std::move(pixels)) {}
  Bitmap bitmap;
};

}  // namespace

std::unique_ptr<Image> MemoryCanvas::Adopt(Bitmap bitmap) { return std::make_unique<MemoryImage>(std::move(bitmap)); }

void MemoryCanvas::Clear(Vec2 size) {
  if (frame_.size() != size) frame_ = Bitmap(size.x, size.y);
  frame_.Fill(OPAQUE_BLACK);
}

void MemoryCanvas::Draw(const Image& image, const Blit& blit) {
  desktop::Draw(static_cast<const MemoryImage&>(image).bitmap, blit, frame_);
}

}  // namespace desktop
