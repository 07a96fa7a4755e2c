/*
 * Loads, opens and wires the dialogs built on this class, finding their objects by names made from
 * the dialog's own name. Show loads the tree and has the subclass bind it before the interface
 * gets the window, together with a callback that leads to Back. BindButton and BindCheck wrap the
 * caller's callback, so that dialog_focus hears of a press before the dialog acts on it.
 */
#include "shared/dialogs/system_dialog.h"

#include "platform/module_loader.h"
#include "platform/pointer_input.h"
#include "shared/dialog_focus.h"
#include "shared/interface/frame_grid.h"
#include "shared/interface/interface.h"
#include "shared/interface/window_stack.h"

namespace common {

void SystemDialog::Show(DialogFrom from, Vec2 at) {
  // The window's existence marks the dialog as loaded, so a reopened dialog is not bound a second
  // time. Bind has to follow LoadTree, because it looks up the loaded objects.
  if (!window().Exists()) {
    platform().loader().LoadTree("assets/shared/dialogs/" + name_);
    Bind();
  }
  const Vec2 start = from == DialogFrom::Cursor ? platform().pointer().zoomed_position() : at;
  ui().WindowShow({window().name(), start, at, [this] { Back(); }});
}

void SystemDialog::Hide() { ui().WindowHide(window().name()); }

bool SystemDialog::IsOpen() const {
  // Without a window stack no dialog counts as open.
  const auto* windows = ui().Find<WindowStack>();
  return windows && windows->IsOpen(window().name());
}

Obj SystemDialog::Part(std::string_view prefix, std::string_view part) const {
  return obj(Join(prefix, "dialog_", name_, "_", part));
}

Handler SystemDialog::WithClick(const std::string& button, Callback on_press) {
  // The button name and the callback are captured by value, as the handler outlives this call.
  return [this, button, on_press = std::move(on_press)] {
    dialog_focus().DialogButtonMouseDown(name_, button);
    on_press();
  };
}

void SystemDialog::BindButton(const std::string& button, Callback on_press) {
  Part("", button)
      .OnPress(WithClick(button, std::move(on_press)))
      .OnHover([this](const Obj& sender) { dialog_focus().DialogButtonMouseEnter(sender.name()); },
               [this](const Obj& sender) { dialog_focus().DialogButtonMouseLeave(sender.name()); });
}

void SystemDialog::BindCheck(const std::string& check, Callback on_press) {
  // Hover reports get one joined name, such as "options_music" for the check "music" of a dialog
  // "options", while the press report gets the two apart.
  const std::string sender = Join(name_, "_", check);
  Part("", Join(check, "_check"))
      .OnPress(WithClick(check, std::move(on_press)))
      .OnHover([this, sender] { dialog_focus().DialogCheckMouseEnter(sender); },
               [this, sender] { dialog_focus().DialogCheckMouseLeave(sender); });
}

void SystemDialog::SetCheckLight(std::string_view check, bool lit) const {
  Part("spr_", Join(check, "_check_light")).SetAlp(lit ? 1 : 0);
}

void SystemDialog::ButtonsSet(bool left, bool center, bool right) const {
  Part("", "button_left").SetLive(left);
  Part("", "button_center").SetLive(center);
  Part("", "button_right").SetLive(right);
}

void SystemDialog::FitFrame(const GridSizing& sizing) const {
  FrameGridSet(scene(), "dialog_" + name_, GetParamsForGrid(sizing, obj("txt_dialog_" + name_).size()), sizing);
}

}  // namespace common
