#pragma once

#include <memory>

namespace platform {
class Platform;
}

namespace desktop {

class Painter;

// Gives the mouse pointer the look of the game's current cursor. A cursor's picture points with its centre. The
// pictures are read at the first update, which follows the first frame, so that the window shows it sooner.
class Cursors {
 public:
  Cursors(platform::Platform& platform, Painter& painter);
  ~Cursors();

  // `scale` is in pixels to a field unit.
  void Update(double scale);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace desktop
