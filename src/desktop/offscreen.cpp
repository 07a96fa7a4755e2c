/*
 * Runs a Renderer over a canvas in memory, one frame a call, and returns the canvas's bitmap or
 * saves it as a PNG.
 */
#include "desktop/offscreen.h"

#include "desktop/renderer.h"
#include "platform/display.h"
#include "platform/platform.h"

namespace desktop {

struct Offscreen::State {
  State(platform::Platform& platform, Fonts& fonts, Vec2 size, int threads)
      : display(platform.display()),
        size(size),
        canvas(threads > 0 ? threads : MemoryCanvas::FittingThreads()),
        renderer(platform, fonts, canvas) {}

  platform::Display& display;
  Vec2 size;
  MemoryCanvas canvas;
  // Declared after the canvas, which must be built before the renderer is given it.
  Renderer renderer;
};

Offscreen::Offscreen(platform::Platform& platform, Fonts& fonts, Vec2 size, int threads)
    : state_(std::make_unique<State>(platform, fonts, size, threads)) {}
// Defined where State is complete, as unique_ptr needs to delete it.
Offscreen::~Offscreen() = default;

const Bitmap& Offscreen::DrawFrame() {
  const double width = std::round(state_->display.width());
  // Chosen anew each frame, so a zero size follows the display's width.
  const Vec2 size = state_->size == Vec2{} ? Vec2{width, platform::FIELD_HEIGHT} : state_->size;
  state_->renderer.DrawFrame(Viewport::Fit(size, width));
  return state_->canvas.frame();
}

void Offscreen::SavePng(const std::filesystem::path& file) { desktop::SavePng(DrawFrame(), file); }

}  // namespace desktop
