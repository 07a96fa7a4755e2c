/*
 * A diverted line reaches neither sink nor list; otherwise the 501st line pushes out the oldest.
 */
#include "platform/debug_log.h"

namespace platform {

void DebugLog::Write(std::string_view line) {
  constexpr size_t REMEMBERED_LINES = 500;
  if (diversion_) return diversion_(line);
  if (sink_) sink_(line);
  lines_.emplace_back(line);
  if (lines_.size() > REMEMBERED_LINES) lines_.pop_front();
}

}  // namespace platform
