#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "levels/common/hint_record.h"

namespace common_impl {

// In a room wider than the screen, a hint at something out of view points at the panorama slider's arrow instead.
struct SliderHints {
  // Set by the slider widget: "left", "mid", "right", "up" or "down".
  std::function<std::string()> current_pos;
  // For a gate, the positions from which it is in view.
  std::map<std::string, std::vector<std::string>, std::less<>> position_slider;

  // What to mark for a gate: the gate itself, an arrow, or nothing when there is no slider to move.
  std::string CheckPositionZzHint(const std::string& gate) const;
  // The arrow towards a record's slider zone, whose name tells its side; empty when that side is in view.
  std::string CheckPositionSliderHint(const HintRecord& record) const;
};

}  // namespace common_impl
