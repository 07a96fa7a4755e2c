#pragma once

#include "platform/module_loader.h"
#include "shared/interface/widget.h"

// The loading picture. It is no part of the registry: whoever makes one calls Init and hangs its root where it is
// wanted.
class LoadingShell : public Widget {
 public:
  explicit LoadingShell(Level& level) : Widget(level, "int_loading") {}

  void Init() override {
    platform().loader().LoadTree("assets/interface/int_loading_impl").AttachTo(scene().Create(Kind::Group, name()));
  }
};
