/*
 * Works out a frame's size from its text, then spreads sixteen grid points and up to nine anchor
 * points around the frame's origin. The size from GetParamsForGrid is not final: FrameGridSet
 * raises it to what the corners and middle need, even beyond the maximum.
 */
#include "shared/interface/frame_grid.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct AnchorPoint {
  std::string_view name;
  Vec2 side;
};

constexpr AnchorPoint ANCHOR_POINTS[] = {
    {"_lft_top", {-1, -1}}, {"_top", {0, -1}},     {"_rgt_top", {1, -1}}, {"_lft", {-1, 0}},    {"_mid", {0, 0}},
    {"_rgt", {1, 0}},       {"_lft_bot", {-1, 1}}, {"_bot", {0, 1}},      {"_rgt_bot", {1, 1}},
};

// The outer strips keep the corner's size and the middle takes the rest: size 101 with corner 20
// gives -50, -30, 30, 50.
std::array<double, 4> GridLines(double size, double corner) {
  const double edge = std::floor(size / 2);
  return {-edge, corner - edge, edge - corner, edge};
}

}  // namespace

Vec2 GetParamsForGrid(const GridSizing& sizing, Vec2 text_size) {
  const auto fit = [&](double Vec2::*axis) {
    // A fixed size ignores the text, the border and both limits. Otherwise text 300 with border 40
    // and maximum 320 gives 320.
    if (sizing.fixed.*axis > 0) return sizing.fixed.*axis;
    double size = text_size.*axis + sizing.border.*axis;
    if (sizing.min.*axis > 0) size = std::max(size, sizing.min.*axis);
    if (sizing.max.*axis > 0) size = std::min(size, sizing.max.*axis);
    return size;
  };
  return {fit(&Vec2::x), fit(&Vec2::y)};
}

void FrameGridSet(platform::SceneGraph& scene, std::string_view name, Vec2 size, const GridSizing& sizing,
                  std::string_view clone_suffix) {
  const Vec2 least = sizing.corner * 2 + sizing.mid;
  size = {std::max(size.x, least.x), std::max(size.y, least.y)};

  const auto columns = GridLines(size.x, sizing.corner.x);
  const auto rows = GridLines(size.y, sizing.corner.y);
  std::array<Vec2, 16> points;
  // Row by row from the top left: point 6 is column 2, row 1.
  for (size_t i = 0; i < points.size(); ++i) points[i] = {columns[i % 4], rows[i / 4]};
  scene[Join("grd_", name, clone_suffix)].SetGridPoints(points).SetInputRect(Rect::Around({}, size));

  for (const auto& [anchor, side] : ANCHOR_POINTS) {
    const Obj point = scene[Join("pnt_", name, anchor, clone_suffix)];
    if (point.Exists()) point.SetPos({side.x * size.x / 2, side.y * size.y / 2});
  }
}
