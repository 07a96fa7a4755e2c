#pragma once

#include <string>
#include <string_view>

#include "shared/dialogs/dialogs.h"
#include "shared/module.h"

struct GridSizing;

namespace common {

// What the system dialogs share. The dialog "x" is the window "wnd_dialog_x" of assets/shared/dialogs/x.xml, which is
// loaded when it is first needed; assets/art/dialog_parts.xml has the buttons, checks and sliders that it is made of.
class SystemDialog : public CoreModule {
 public:
  SystemDialog(Level& level, std::string name) : CoreModule(level), name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  bool IsOpen() const;
  void Hide();

 protected:
  // Binds the objects, once they are loaded.
  virtual void Bind() = 0;
  // The device's back key.
  virtual void Back() { Hide(); }

  // A dialog that is open stays where it is.
  void Show(DialogFrom from, Vec2 at = platform::FIELD_CENTRE);
  Obj window() const { return obj("wnd_dialog_" + name_); }
  // The object "<prefix>dialog_<name>_<part>".
  Obj Part(std::string_view prefix, std::string_view part) const;

  // Each gives the click and the hover effect too. The standard buttons are "button_left", "button_center" and
  // "button_right".
  void BindButton(const std::string& button, Callback on_press);
  void BindCheck(const std::string& check, Callback on_press);
  void SetCheckLight(std::string_view check, bool lit) const;
  void ButtonsSet(bool left, bool center, bool right) const;

  // Sizes the frame "grd_dialog_<name>" to the text "txt_dialog_<name>".
  void FitFrame(const GridSizing& sizing) const;

 private:
  Handler WithClick(const std::string& button, Callback on_press);

  std::string name_;
};

}  // namespace common
