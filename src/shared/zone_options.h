#pragma once

#include <array>
#include <optional>

#include "platform/geometry.h"

// Whether a zone's frame is drawn above its picture, below it, or is only a cross.
enum class FrameKind { Over, Under, None };
constexpr auto EnumNames(FrameKind) { return std::array{"over_frame", "under_frame", "not_frame"}; }

// How a zoom zone opens.
struct ZoneOptions {
  FrameKind frame = FrameKind::Over;
  std::optional<platform::Vec2> from;  // the pointer, unless given
  platform::Vec2 to = platform::FIELD_CENTRE;
  std::optional<platform::Vec2> close_button;  // from the zone's centre; its top right corner, unless given
};
