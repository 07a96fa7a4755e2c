#pragma once

#include <memory>

#include "platform/geometry.h"

namespace desktop {

// A yardstick for our own renderer: a wide background and 100 translucent sprites, drawn by SDL's software renderer.
// At another size than the field's, the sprites are as much larger as the height is, and made at that size.
class ReferenceFrame {
 public:
  explicit ReferenceFrame(int width = platform::WIDEST_FIELD, int height = platform::FIELD_HEIGHT);
  ~ReferenceFrame();

  void Draw();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace desktop
