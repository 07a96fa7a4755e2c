#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace platform {

inline constexpr double PI = std::numbers::pi;

// The game field. Wider screens extend it equally to both sides, so x then runs from -171 to 1195.
inline constexpr double FIELD_WIDTH = 1024;
inline constexpr double FIELD_HEIGHT = 768;
inline constexpr double WIDEST_FIELD = 1366;

// A point, offset or size in field units. y grows downwards.
struct Vec2 {
  double x = 0;
  double y = 0;

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
};

inline constexpr Vec2 FIELD_CENTRE{FIELD_WIDTH / 2, FIELD_HEIGHT / 2};

inline double Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

inline Vec2 Lerp(Vec2 a, Vec2 b, double share) { return {std::lerp(a.x, b.x, share), std::lerp(a.y, b.y, share)}; }

// (x, y) is the top left corner.
struct Rect {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;

  friend constexpr bool operator==(Rect, Rect) = default;
  static constexpr Rect Around(Vec2 centre, Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
  }
  constexpr Vec2 centre() const { return {x + w / 2, y + h / 2}; }
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
};

// Each channel from 0 to 1.
struct Color {
  double r = 1;
  double g = 1;
  double b = 1;
  double a = 1;

  friend constexpr bool operator==(Color, Color) = default;
};

// Maps an object's own coordinates to those of its parent, or of the screen.
struct Transform {
  Vec2 x_axis{1, 0};
  Vec2 y_axis{0, 1};
  Vec2 origin;

  // Scales, turns counter-clockwise as seen on screen, then moves.
  static Transform Of(Vec2 pos, double ang, Vec2 scale) {
    const double cos = std::cos(ang), sin = std::sin(ang);
    return {Vec2{cos, -sin} * scale.x, Vec2{sin, cos} * scale.y, pos};
  }

  constexpr Vec2 Turn(Vec2 v) const { return x_axis * v.x + y_axis * v.y; }
  constexpr Vec2 Apply(Vec2 p) const { return Turn(p) + origin; }
  constexpr double determinant() const { return x_axis.x * y_axis.y - x_axis.y * y_axis.x; }

  // Needs a determinant other than 0.
  constexpr Vec2 Unapply(Vec2 p) const {
    const Vec2 v = p - origin;
    return Vec2{v.x * y_axis.y - v.y * y_axis.x, v.y * x_axis.x - v.x * x_axis.y} * (1 / determinant());
  }

  friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
    return {outer.Turn(inner.x_axis), outer.Turn(inner.y_axis), outer.Apply(inner.origin)};
  }
};

// Clockwise from the rectangle's top left.
inline std::array<Vec2, 4> Corners(Rect rect, const Transform& transform) {
  const double right = rect.x + rect.w, bottom = rect.y + rect.h;
  return {transform.Apply({rect.x, rect.y}), transform.Apply({right, rect.y}), transform.Apply({right, bottom}),
          transform.Apply({rect.x, bottom})};
}

// Needs at least one point.
inline Rect BoxAround(std::span<const Vec2> points) {
  const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
  const auto [top, bottom] = std::ranges::minmax(points, {}, &Vec2::y);
  return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

}  // namespace platform
