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
  Offscreen(platform::Platform& platform, Fonts& fonts);
  ~Offscreen();

  // The scene as it stands, one pixel to a field unit, at the application's width. Valid until the next call.
  const Bitmap& DrawFrame();
  // Throws std::runtime_error when the file cannot be written.
  void SavePng(const std::filesystem::path& file);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace desktop
