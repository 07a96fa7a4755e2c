#pragma once

#include <cmath>

#include "platform/geometry.h"

// Plane geometry. Where a formula divides by zero the answer is not finite.
namespace common_impl::math {

using platform::Vec2;

// The point of the line AB whose distances from A and from B are as k to 1.
inline Vec2 FindSegmentPoint(Vec2 a, Vec2 b, double k) { return (a + b * k) * (1 / (1 + k)); }

inline double FindSegmentLength(Vec2 a, Vec2 b) { return Distance(a, b); }

inline Vec2 FindLineIntersection(Vec2 a1, Vec2 b1, Vec2 a2, Vec2 b2) {
  const auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
  return a1 + (b1 - a1) * (cross(a2 - a1, b2 - a2) / cross(b1 - a1, b2 - a2));
}

// The angle at A, from 0 to pi.
inline double FindTriangleApexAng(Vec2 a, Vec2 b, Vec2 c) {
  const double bc = Distance(b, c), ac = Distance(a, c), ab = Distance(a, b);
  return std::acos((ac * ac + ab * ab - bc * bc) / (2 * ac * ab));
}

// Angle 0 is left of the centre, and angles grow counter-clockwise on screen.
inline Vec2 FindCirclePoint(Vec2 centre, double radius, double angle) {
  return centre + Vec2{-std::cos(angle), std::sin(angle)} * radius;
}

}  // namespace common_impl::math
