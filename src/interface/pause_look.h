#pragma once

#include "shared/interface/widget.h"

// Comes at once, and goes with a little pulse of its caption.
class PauseLook : public Look {
 public:
  using Look::Look;

  void ShowAnim(bool takes_input) { overlay().StopAnimation(Prop::Alp).SetAlp(1).SetShown(true).SetInput(takes_input); }

  void HideAnim() {
    if (!overlay().visible()) return;
    overlay().Animate(Prop::Alp, {{0, 1}, {0.2, 1}, {0.5, 0, Ease::InOut}}, [this] { overlay().SetLive(false); });
    obj("spr_int_pause_pause_text")
        .Animate(PropXy::Scale, {{0, {1, 1}}, {0.2, {0.7, 0.7}, Ease::InOut}, {0.4, {1, 1}, Ease::InOut}});
  }

 private:
  Obj overlay() const { return obj("obj_int_pause_pause"); }
};
