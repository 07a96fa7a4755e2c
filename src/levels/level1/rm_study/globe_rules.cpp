/*
 * Holds the globe's rules apart from its pictures: the shape of the slider's arc, and the board's
 * answers about stars, pricks and valid values. The ends of the arc table bound both PoseOnArc and
 * Valid, so moving them also changes which boards count as valid.
 */
#include "levels/level1/rm_study/globe_rules.h"

#include <algorithm>
#include <utility>

namespace level1 {
namespace {

// The slopes are those of the segment that starts at the point, per unit of x away from the arc's top.
struct ArcPoint {
  ArcPose pose;
  double y_slope;
  double ang_slope;
};

// Must stay sorted by x, because PoseOnArc takes the first point at or beyond the given x. The
// point at 0 must stay too, as the slopes are measured from opposite ends on its two sides.
constexpr std::array<ArcPoint, 15> ARC = {{
    {{-273, -79, 1.17}, 2.45, 0.01},
    {{-253, -128, 0.97}, 1.55, 0.006},
    {{-226, -170, 0.81}, 1, 0.00487},
    {{-187, -209, 0.62}, 0.72, 0.003},
    {{-144, -240, 0.48}, 0.44, 0.0046},
    {{-94, -262, 0.25}, 0.22, 0.0028},
    {{-44, -273, 0.11}, 0.04, 0.0022},
    {{0, -275, 0}, 0.1, -0.004},
    {{61, -269, -0.22}, 0.22, -0.0028},
    {{110, -258, -0.36}, 0.54, -0.003},
    {{156, -233, -0.51}, 0.76, -0.0054},
    {{195, -203, -0.72}, 1.43, -0.00536},
    {{223, -163, -0.87}, 2, -0.0068},
    {{254, -121, -1.08}, 3.62, -0.0146},
    {{267, -74, -1.27}, 0, 0},
}};

}  // namespace

ArcPose PoseOnArc(double x) {
  x = std::clamp(x, ARC.front().pose.x, ARC.back().pose.x);
  const auto right = std::ranges::find_if(ARC, [x](const ArcPoint& point) { return point.pose.x >= x; });
  // Also catches the left end, so `right - 1` below cannot step before the table.
  if (right->pose.x == x) return right->pose;

  const ArcPoint& segment = *(right - 1);
  // The slopes come from the segment's left point, but the distance is counted from its end nearer
  // the top. For x = -50 that is the point at -44, 6 away: y is -273 + 6 * 0.22 = -271.68. For x =
  // 71 it is the one at 61: y is -269 + 10 * 0.22 = -266.8.
  const ArcPose& nearer_top = x < 0 ? right->pose : segment.pose;
  const double distance = x < 0 ? nearer_top.x - x : x - nearer_top.x;
  return {x, nearer_top.y + distance * segment.y_slope, nearer_top.ang + distance * segment.ang_slope};
}

std::span<const int> GlobeBoard::StarsOn(int side) {
  // Static, so the returned span stays valid. `side` is not checked and must be 1 to 4.
  static constexpr int SIDE_1[] = {1, 3}, SIDE_2[] = {1, 2, 3}, SIDE_3[] = {2, 3}, SIDE_4[] = {1, 2};
  static constexpr std::span<const int> ALL[] = {SIDE_1, SIDE_2, SIDE_3, SIDE_4};
  return ALL[side - 1];
}

std::optional<int> GlobeBoard::Prick() {
  for (const Window& window : WINDOWS) {
    const bool under_pin = window.side == side && slider_x > window.from && slider_x < window.to;
    // The exchange marks the star and tells whether it was gone already, in which case the search
    // goes on. On side 2 with the slider at 130 the first prick returns 1, and a second returns
    // nothing.
    if (under_pin && !std::exchange(removed[window.star - 1], true)) return window.star;
  }
  return std::nullopt;
}

int GlobeBoard::StarsLeft() const { return static_cast<int>(std::ranges::count(removed, false)); }

bool GlobeBoard::Valid() const {
  return side >= 1 && side <= SIDES && slider_x >= ARC.front().pose.x && slider_x <= ARC.back().pose.x;
}

}  // namespace level1
