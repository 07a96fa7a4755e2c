/*
 * Gives the tool tip its measurements and its animations, in which place, size and opacity change
 * together.
 */
#pragma once

#include "shared/interface/popup.h"

// The tool tip's plate, which grows out of the place that it is about.
class PopupLookImpl final : public PopupLook {
 public:
  using PopupLook::PopupLook;

  const GridSizing& sizing() const override { return SIZING; }
  double offset_pos_x() const override { return OFFSET_POS_X; }
  // A raised tip stands 45 away instead of 20.
  double offset_pos_y(bool raised) const override { return raised ? RAISED_OFFSET_POS_Y : OFFSET_POS_Y; }

  // Starts from nothing, whatever an earlier animation left. The three changes last equally long,
  // so `on_end` hangs on the fade alone and still comes when the plate is fully out.
  void ShowAnim(Vec2 pos_beg, Vec2 pos_end, Callback on_end) override {
    obj("obj_int_popup_impl")
        .SetPos(pos_beg)
        .SetScale(0)
        .SetAlp(0)
        .MoveTo(pos_end, ANIM_TIME, {}, Ease::In)
        .ScaleTo(1, ANIM_TIME, {}, Ease::In)
        .FadeTo(1, ANIM_TIME, std::move(on_end), Ease::In);
  }

  void HideAnim(Callback on_end) override {
    // The plate shrinks where it stands, without travelling back.
    obj("obj_int_popup_impl").ScaleTo(0, ANIM_TIME, {}, Ease::Out).FadeTo(0, ANIM_TIME, std::move(on_end), Ease::Out);
  }

 private:
  static constexpr GridSizing SIZING{.corner = {34, 17}, .mid = {8, 1}, .border = {28, 1}};
  static constexpr double OFFSET_POS_X = 20;
  static constexpr double OFFSET_POS_Y = 20;
  static constexpr double RAISED_OFFSET_POS_Y = 45;
  static constexpr double ANIM_TIME = 0.2;
};
