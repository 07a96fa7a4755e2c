#pragma once

#include "desktop/viewport.h"

union SDL_Event;

namespace platform {
class Platform;
}

namespace desktop {

// Hands the window's mouse, touch and keyboard events to the platform.
class Input {
 public:
  explicit Input(platform::Platform& platform) : platform_(platform) {}

  // `window_size` is in the points that mouse events count in.
  void Handle(const SDL_Event& event, const Viewport& viewport, Vec2 window_size);

 private:
  void SetPressed(bool pressed);
  void SetInBackground(bool in_background);

  platform::Platform& platform_;
  bool pressed_ = false;
  bool in_background_ = false;
};

}  // namespace desktop
