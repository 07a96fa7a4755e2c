#pragma once

#include <memory>

namespace desktop {

// A yardstick for our own renderer: a wide background and 100 translucent sprites, drawn by SDL's software renderer.
class ReferenceFrame {
 public:
  ReferenceFrame();
  ~ReferenceFrame();

  void Draw();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace desktop
