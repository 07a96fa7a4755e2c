#pragma once

#include <string_view>

#include "levels/common/module.h"
#include "platform/cursor_manager.h"

namespace common_impl {

// What a gate does under the pointer. Pressing one is a plain navigation, which the scene actions bind.
class Gates : public Module {
 public:
  using Module::Module;

  // The highlight is the gate's own picture or, when it has none, "<gate>_focus". An empty name shows no popup.
  void GateMouseEnter(platform::Cursor cursor, std::string_view popup_name, const Obj& gate);
  void GateMouseLeave(const Obj& gate);

  // Shows "pop_<name>", with "_ce" in the bonus chapter.
  void PopupShow(std::string_view name);
  void PopupHide();

 private:
  void FadeHighlight(const Obj& gate, bool on);
};

}  // namespace common_impl
