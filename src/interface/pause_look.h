/*
 * Shows and hides the pause overlay by its opacity, switching it off once it has faded.
 */
#pragma once

#include "shared/interface/pause_overlay.h"

// Comes at once, and goes with a little pulse of its caption.
class PauseLookImpl final : public PauseLook {
 public:
  using PauseLook::PauseLook;

  void ShowAnim(bool takes_input) override {
    // A fade begun by HideAnim may still be running and would pull the opacity down again.
    overlay().StopAnimation(Prop::Alp).SetAlp(1).SetShown(true).SetInput(takes_input);
  }

  void HideAnim() override {
    if (!overlay().visible()) return;
    // Stays opaque until 0.2 while the caption shrinks.
    overlay().Animate(Prop::Alp, {{0, 1}, {0.2, 1}, {0.5, 0, Ease::InOut}}, [this] { overlay().SetLive(false); });
    obj("spr_int_pause_pause_text")
        .Animate(PropXy::Scale, {{0, {1, 1}}, {0.2, {0.7, 0.7}, Ease::InOut}, {0.4, {1, 1}, Ease::InOut}});
  }

 private:
  Obj overlay() const { return obj("obj_int_pause_pause"); }
};
