#include "desktop/canvas.h"

namespace desktop {
namespace {

struct MemoryImage : Image {
  explicit MemoryImage(Bitmap pixels) : Image(pixels.size()), bitmap(std::move(pixels)), coverage(bitmap) {}
  Bitmap bitmap;
  Coverage coverage;
};

}  // namespace

std::unique_ptr<Image> MemoryCanvas::Adopt(Bitmap bitmap) { return std::make_unique<MemoryImage>(std::move(bitmap)); }

void MemoryCanvas::Clear(Vec2 size) {
  if (frame_.size() != size) frame_ = Bitmap(size.x, size.y);
  frame_.Fill(OPAQUE_BLACK);
}

void MemoryCanvas::Draw(const Image& image, const Blit& blit) {
  const auto& memory_image = static_cast<const MemoryImage&>(image);
  desktop::Draw(memory_image.bitmap, blit, frame_, &memory_image.coverage);
}

}  // namespace desktop
