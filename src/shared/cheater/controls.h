#pragma once

#include "platform/cursor_manager.h"
#include "shared/module.h"

// Makes a control of the cheat panel. Under the pointer it loses its red, and afterwards it has `resting_red`.
inline void BindControl(const CoreModule& owner, const Obj& control, Callback on_press, double resting_red = 1) {
  const auto hover = [&owner, control](platform::Cursor cursor, double red) {
    return [&owner, control, cursor, red] {
      owner.platform().cursors().Set(cursor);
      control.Set(Prop::ColorR, red);
    };
  };
  control.OnPress(std::move(on_press))
      .OnHover(hover(platform::Cursor::Hand, 0), hover(platform::Cursor::Default, resting_red));
}

inline constexpr double BUTTON_RED = 0.9;
