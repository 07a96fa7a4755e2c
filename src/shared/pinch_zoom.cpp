/*
 * Tells the pointer and the level alike whether two-finger zoom is allowed: "ho_drawer" passes
 * when enabled, "rm_hill_4" never does.
 */
#include "shared/pinch_zoom.h"

#include "platform/messages.h"
#include "platform/pointer_input.h"
#include "shared/navigation.h"

namespace common_impl {

void PinchZoom::Scale(bool enable, std::string_view location) {
  const bool allowed = enable && GetObjectPrefix(location.empty() ? navigation().last_played() : location) == "ho";
  platform().pointer().SetMultiTouch(allowed);
  platform().bus().Send(platform::AllowLevelZoom{allowed});
}

}  // namespace common_impl
