#include "desktop/offscreen.h"

#include "desktop/renderer.h"
#include "platform/display.h"
#include "platform/platform.h"

namespace desktop {

struct Offscreen::State {
  State(platform::Platform& platform, Fonts& fonts) : display(platform.display()), renderer(platform, fonts, canvas) {}

  platform::Display& display;
  MemoryCanvas canvas;
  Renderer renderer;
};

Offscreen::Offscreen(platform::Platform& platform, Fonts& fonts) : state_(std::make_unique<State>(platform, fonts)) {}
Offscreen::~Offscreen() = default;

const Bitmap& Offscreen::DrawFrame() {
  const double width = std::round(state_->display.width());
  state_->renderer.DrawFrame(Viewport::Fit({width, platform::FIELD_HEIGHT}, width));
  return state_->canvas.frame();
}

void Offscreen::SavePng(const std::filesystem::path& file) { desktop::SavePng(DrawFrame(), file); }

}  // namespace desktop
