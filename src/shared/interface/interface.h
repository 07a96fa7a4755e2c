#pragma once

#include <map>
#include <memory>
#include <optional>

#include "shared/interface/widget.h"

// The one way into the widgets. An operation on a widget that the level did not add does nothing, and a query answers
// with its neutral value. The forwarding lives in facade_*.cpp, one file for each group below.
class Interface : public Module {
 public:
  using Module::Module;

  // Registry.
  void Init();
  void WidgetAdd(InterfaceWidget id, std::optional<double> pos_z = {});

  // The widget itself, for the few operations that the facade does not carry; null when the level did not add it.
  template <class W>
  W* Find(InterfaceWidget id = W::ID) const {
    const auto found = widgets_.find(id);
    return found == widgets_.end() ? nullptr : static_cast<W*>(found->second.get());
  }

  // Input locks.

  // Window stack.

  // Inventory bar.

  // Task list and item panel of a search.

  // Hint, skip and push buttons.

  // Popup, caption bar and tutorial box.

  // Text box and the character, story, video and scene-complete dialogs.

  // Slide-in notices and the phone overlay.

  // Zone frame, item close-up and small-search lists.

  // Key tasks.

  // Map, guide book, hint travel dialog and the other overlays.

 private:
  std::map<InterfaceWidget, std::unique_ptr<Widget>> widgets_;
};
