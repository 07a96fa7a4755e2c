#pragma once

#include <string>

#include "shared/dialogs/system_dialog.h"

namespace common {

// Creates a profile from a name typed on the keys on screen, or on a real keyboard.
class AddProfileDialog : public SystemDialog {
 public:
  explicit AddProfileDialog(Level& level) : SystemDialog(level, "addprofile") {}

  void Open(DialogFrom from);

 private:
  void Bind() override;
  void Back() override;
  void Close();
  Obj field() const { return obj("ted_dialog_addprofile"); }
  std::string Placeholder() const;
  void KeyTap(const Obj& key);
  void Edited();
  void Down();

  bool holds_placeholder_ = false;  // which the first key replaces
};

}  // namespace common
