#pragma once

#include <string_view>

#include "shared/module.h"

namespace common_impl {

enum class FocusSound { Play, Silent };

// Hover effects of the dialogs' buttons, labels and check boxes.
class DialogFocus : public CoreModule {
 public:
  using CoreModule::CoreModule;

  void DialogButtonMouseDown(std::string_view dialog, std::string_view button);

  // The glow is "anm_<button>_focus" in full performance mode and else "spr_<button>_focus". There need not be one.
  void DialogButtonMouseEnter(std::string_view button, FocusSound sound = FocusSound::Play);
  void DialogButtonMouseLeave(std::string_view button);

  // The sender is the dialog and the check's name: "options_cursor".
  void DialogCheckMouseEnter(std::string_view sender);
  void DialogCheckMouseLeave(std::string_view sender);
  void DialogScrollMouseEnter(std::string_view dialog, std::string_view slider);
  void DialogScrollMouseLeave(std::string_view dialog, std::string_view slider);

  // Rows count from 1.
  void DialogProfileMouseEnter(int row);
  void DialogProfileMouseLeave(int row);
  // Colours the names of the profile list for the selected row.
  void DialogProfileUpdate(int rows, int selected);

 private:
  Obj ButtonGlow(std::string_view button) const;
  void EnterLabelled(const Obj& label, const Obj& glow);
  void LeaveLabelled(const Obj& glow);
  void PlayGuidance();

  Obj lit_label_;
  Color label_color_;  // what the lit label had before
};

}  // namespace common_impl
