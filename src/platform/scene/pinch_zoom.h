#pragma once

#include "platform/obj.h"

namespace platform {

// Enlarges one object about the fingers and pans it, without ever uncovering an edge of the screen.
class PinchZoom {
 public:
  // Another object than the one that is zoomed starts afresh.
  void Pinch(const Obj& object, Vec2 centre, double factor, Rect screen);
  void Pan(Vec2 by, Rect screen);
  void Reset();

 private:
  void Apply(Rect screen);

  Obj object_;
  Vec2 rest_pos_;
  Vec2 rest_scale_;
  // What lay at the screen point p now lies at p * factor_ + shift_.
  double factor_ = 1;
  Vec2 shift_;
};

}  // namespace platform
