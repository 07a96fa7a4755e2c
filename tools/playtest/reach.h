#pragma once

#include <string>

#include "platform/obj.h"
#include "platform/platform.h"

namespace playtest {

// The middle of the object's shape on screen, or its position when it has none.
platform::Vec2 CentreOf(const platform::Obj& object);

// What keeps a press from the object, as in "it is covered by obj_int_lock".
std::string WhyUnreachable(platform::Platform& platform, const platform::Obj& object);

}  // namespace playtest
