/*
 * Sizes the plate, its input area and its position from the caption in one call, and fades the
 * whole bar in and out, passing on_end to the fade.
 */
#pragma once

#include "shared/interface/black_bar_text.h"
#include "shared/interface/frame_grid.h"

// A plate that hangs from the top of the screen, as large as its caption.
class BlackBarTextLookImpl final : public BlackBarTextLook {
 public:
  using BlackBarTextLook::BlackBarTextLook;

  void SetText(std::string_view text_id) override {
    const Vec2 size = GetParamsForGrid(SIZING, obj("txt_int_blackbartext").SetText(text_id).size());
    FrameGridSet(scene(), "int_blackbartext", size, SIZING);
    obj("obj_int_blackbartext_transpanent").SetInputRect(Rect::Around({}, size));
    // The plate is centred on its origin, so half its height keeps the top edge at zero: one 80
    // high sits at 40.
    bar().SetPosY(size.y / 2);
  }

  void ShowAnim(Callback on_end) override { bar().SetAlp(0).FadeTo(1, ANIM_TIME, std::move(on_end), Ease::InOut); }
  void HideAnim(Callback on_end) override { bar().FadeTo(0, ANIM_TIME, std::move(on_end), Ease::InOut); }

 private:
  static constexpr GridSizing SIZING{.corner = {14, 14}, .border = {56, 22}, .min = {280, 0}};
  static constexpr double ANIM_TIME = 0.3;

  Obj bar() const { return obj("obj_int_blackbartext_impl"); }
};
