#include "shared/interface/widget_table.h"

// Bars and input lock.
#include "interface/input_lock.h"
#include "shared/interface/effects.h"

// Window stack.

// Buttons, frames and overlays.

// Dialogs and notices.

// Each row names the widget's class and its root object. Twins share a class and pass it what tells them apart.
std::unique_ptr<Widget> MakeWidget(Level& level, InterfaceWidget id) {
  using std::make_unique;
  // clang-format off
  switch (id) {
    // Bars and input lock.
    case InterfaceWidget::Lock: return make_unique<InputLock>(level, "int_lock");
    case InterfaceWidget::Effects: return make_unique<Effects>(level, "int_effects");

    // Window stack.

    // Buttons, frames and overlays.

    // Dialogs and notices.

    default: return nullptr;
  }
  // clang-format on
}
