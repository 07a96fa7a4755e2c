/*
 * Zooms by moving and scaling the object itself, always reckoned from its remembered resting
 * position and scale, so errors do not pile up and Reset can restore it.
 */
#include "platform/scene/pinch_zoom.h"

#include <algorithm>

#include "platform/node.h"

namespace platform {
namespace {

constexpr double MAX_ZOOM = 2.5;

}  // namespace

void PinchZoom::Pinch(const Obj& object, Vec2 centre, double factor, Rect screen) {
  if (object != object_) {
    Reset();
    object_ = object;
    rest_pos_ = object.pos();
    rest_scale_ = object.scale();
  }
  const double zoom = std::clamp(factor_ * factor, 1.0, MAX_ZOOM);
  // Keeps the point under the fingers in place: zooming from 1 to 2 about x = 100 gives a shift of
  // -100, and 100 * 2 - 100 is 100 again.
  shift_ = centre - (centre - shift_) * (zoom / factor_);
  factor_ = zoom;
  Apply(screen);
}

void PinchZoom::Pan(Vec2 by, Rect screen) {
  if (factor_ == 1) return;
  shift_ = shift_ + by;
  Apply(screen);
}

void PinchZoom::Reset() {
  object_.SetPos(rest_pos_).SetScale(rest_scale_);
  *this = {};
}

void PinchZoom::Apply(Rect screen) {
  // For a screen from 0 to 800 at factor 2, the shift stays between -800 and 0.
  shift_.x = std::clamp(shift_.x, (screen.x + screen.w) * (1 - factor_), screen.x * (1 - factor_));
  shift_.y = std::clamp(shift_.y, (screen.y + screen.h) * (1 - factor_), screen.y * (1 - factor_));
  const Obj parent = object_.parent();
  const Vec2 rest_on_screen = parent.Exists() ? parent.node()->ScreenTransform().Apply(rest_pos_) : rest_pos_;
  object_.SetPos(parent.ToLocal(rest_on_screen * factor_ + shift_)).SetScale(rest_scale_ * factor_);
}

}  // namespace platform
