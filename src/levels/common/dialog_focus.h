#pragma once

#include "shared/module.h"

namespace common_impl {

// Hover effects of the dialogs' buttons, labels and check boxes.
class DialogFocus : public Module {
 public:
  using Module::Module;
};

}  // namespace common_impl
