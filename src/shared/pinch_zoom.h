#pragma once

#include <string_view>

#include "shared/module.h"

namespace common_impl {

// Zooming with two fingers is for hidden-object scenes only.
class PinchZoom : public CoreModule {
 public:
  using CoreModule::CoreModule;

  // Left out, the location is the one last played.
  void Scale(bool enable, std::string_view location = {});
};

}  // namespace common_impl
