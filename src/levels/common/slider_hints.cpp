/*
 * Decides what a hint marks when its target may lie outside the visible part of a wide room. Both
 * checks compare the slider's position with the positions that show the target, and leave the
 * choice of arrow to ArrowTowards.
 */
#include "levels/common/slider_hints.h"

#include <algorithm>

#include "shared/names.h"

namespace common_impl {
namespace {

bool Mentions(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

// The arrow that leads from the slider's position to the side that `wanted` mentions.
std::string ArrowTowards(std::string_view wanted, std::string_view from) {
  struct Side {
    std::string_view name;
    std::string_view opposite;
  };
  constexpr Side SIDES[] = {{"left", "right"}, {"right", "left"}, {"up", "down"}, {"down", "up"}};
  for (const Side& side : SIDES) {
    // "mid" names no side, so the arrow points away from where the slider is: from "left" it is
    // the right arrow. Otherwise the first side in the table that `wanted` mentions wins.
    if (wanted == "mid" ? from == side.opposite : Mentions(wanted, side.name))
      return Join("spr_focus_arrow_", side.name);
  }
  return {};
}

}  // namespace

std::string SliderHints::CheckPositionZzHint(const std::string& gate) const {
  const auto row = position_slider.find(gate);
  // A gate without a row is taken to be in view from everywhere.
  if (row == position_slider.end()) return gate;
  if (!current_pos) return {};
  if (std::ranges::count(row->second, current_pos()) > 0) return gate;
  // Joining is enough, as ArrowTowards only searches the text: "mid" and "right" become
  // "midright", which gives the right arrow.
  std::string wanted;
  for (const std::string& position : row->second) wanted += position;
  return ArrowTowards(wanted, current_pos());
}

std::string SliderHints::CheckPositionSliderHint(const HintRecord& record) const {
  if (!current_pos || Mentions(record.zz, current_pos())) return {};
  // ArrowTowards tests for exactly "mid", so a longer zone name that contains it is reduced to
  // that.
  return ArrowTowards(Mentions(record.zz, "mid") ? "mid" : GetObjectName(record.zz), current_pos());
}

}  // namespace common_impl
