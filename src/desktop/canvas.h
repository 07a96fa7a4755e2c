#pragma once

#include <memory>

#include "desktop/blit.h"

namespace desktop {

// A bitmap in the form in which one canvas draws it.
class Image {
 public:
  explicit Image(Vec2 size) : size_(size) {}
  virtual ~Image() = default;

  Vec2 size() const { return size_; }
  Rect rect() const { return {0, 0, size_.x, size_.y}; }

 private:
  Vec2 size_;
};

// What the renderer draws on: memory, or the graphics card.
class Canvas {
 public:
  virtual ~Canvas() = default;

  // The image must not outlive the canvas.
  virtual std::unique_ptr<Image> Adopt(Bitmap bitmap) = 0;
  // Starts a black frame of that many pixels.
  virtual void Clear(Vec2 size) = 0;
  virtual void Draw(const Image& image, const Blit& blit) = 0;
};

class MemoryCanvas : public Canvas {
 public:
  std::unique_ptr<Image> Adopt(Bitmap bitmap) override;
  void Clear(Vec2 size) override;
  void Draw(const Image& image, const Blit& blit) override;

  const Bitmap& frame() const { return frame_; }

 private:
  Bitmap frame_;
};

}  // namespace desktop
