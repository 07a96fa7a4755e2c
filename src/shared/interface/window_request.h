#pragma once

#include <string>

#include "platform/obj.h"

// A modal window, whose object tree its owner has loaded. It flies in from `pos_beg`, and back there when it closes.
struct WindowRequest {
  std::string window_name;
  platform::Vec2 pos_beg = platform::FIELD_CENTRE;
  platform::Vec2 pos_end = platform::FIELD_CENTRE;
  platform::Callback on_back;  // what the device's back key does, if not simply hiding the window
};
