#pragma once

#include <filesystem>
#include <memory>

#include "desktop/bitmap.h"

namespace platform {
class Platform;
}

namespace desktop {

class Fonts;

// Draws frames as the window would, but into memory: it needs no display.
class Offscreen {
 public:
  // Frames of `size` pixels, as a full-screen window of that size shows them; with no size, one pixel to a field unit
  // at the application's width. They are drawn on so many threads, or with none given on as many as fit.
  Offscreen(platform::Platform& platform, Fonts& fonts, Vec2 size = {}, int threads = 0);
  ~Offscreen();

  // The scene as it stands. Valid until the next call.
  const Bitmap& DrawFrame();
  // Throws std::runtime_error when the file cannot be written.
  void SavePng(const std::filesystem::path& file);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace desktop
