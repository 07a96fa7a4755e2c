#pragma once

#include <string_view>

#include "shared/module.h"

namespace common_impl {

// Keeps the player's hands off while something plays.
class Locks : public CoreModule {
 public:
  using CoreModule::CoreModule;

  // One switch, not a count: a single Lock(false) frees input, whoever raised it.
  void Lock(bool raised);
  // A lock of the caller's own, which Lock(false) leaves alone.
  void CustomLock(bool raised, std::string_view name);

  // Shows the standing widgets at once, or takes their input and (unless input_only) fades them out.
  void InterfaceSetVisible(bool visible, bool input_only = false);
  // The same together with the shown location's input, or with the whole of the top zone.
  void HideCurrentInterface();
  // Leaves the plain lock raised, for the caller to lower.
  void ShowCurrentInterface();
};

}  // namespace common_impl
