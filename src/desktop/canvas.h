#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "desktop/blit.h"

namespace desktop {

class CanvasCrew;

// A bitmap in the form in which one canvas draws it.
class Image {
 public:
  explicit Image(Vec2 size) : size_(size) {}
  virtual ~Image() = default;

  Vec2 size() const { return size_; }
  Rect rect() const { return {0, 0, size_.x, size_.y}; }
  // Whether every pixel of it is known to be opaque.
  virtual bool Opaque() const { return false; }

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
  // Ends the frame. A canvas may hold back what it is given until then, so its images must live that long.
  virtual void Finish() {}
  // Threads that may share out other work between frames, when the canvas has them.
  virtual CanvasCrew* crew() { return nullptr; }
  // Whether the frame last finished shows anything other than the one before, as far as the canvas can tell.
  virtual bool Changed() const { return true; }
};

// Draws a frame only when it is finished. Then it passes over the pixels that an opaque picture drawn later covers,
// and pictures that have nothing to show where they are drawn. It keeps the frame before, and draws again only where
// a picture is not drawn as it was then. Bands of rows are drawn on several threads at once, each band by one, which
// gives the same pixels as one thread.
class MemoryCanvas : public Canvas {
 public:
  // Its threads, its caller's included, are made here and kept.
  explicit MemoryCanvas(int threads = FittingThreads());
  ~MemoryCanvas() override;

  static int FittingThreads();

  std::unique_ptr<Image> Adopt(Bitmap bitmap) override;
  void Clear(Vec2 size) override;
  void Draw(const Image& image, const Blit& blit) override;
  void Finish() override;
  CanvasCrew* crew() override { return crew_.get(); }
  bool Changed() const override { return changed_; }

  const Bitmap& frame() const { return frame_; }

 private:
  struct Drawing {
    const Image* image;
    uint64_t serial;  // of the image, which another may take the place of in memory
    Blit blit;
    size_t first_piece = 0;  // of what remains to be drawn, in pieces_
    size_t end_piece = 0;
  };

  static bool Same(const Drawing& a, const Drawing& b);
  // Boxes apart from each other, out of which this frame is the same as the one before.
  std::vector<PixelBox> ChangedBoxes() const;
  // Draws what changed of the rows of the band.
  void DrawBand(PixelBox band, std::span<const PixelBox> changed, std::span<const PixelBox> black);

  Bitmap frame_;
  uint64_t adopted_ = 0;
  std::vector<Drawing> drawings_;
  std::vector<Drawing> drawn_;  // in the frame as it stands; their images may be gone
  bool frame_kept_ = false;     // it holds the whole of the frame that drawn_ gives
  bool changed_ = true;         // the frame last finished from the one before
  std::vector<PixelBox> pieces_;
  std::vector<PixelBox> covered_;
  std::unique_ptr<CanvasCrew> crew_;
};

}  // namespace desktop
