#pragma once

#include <functional>
#include <span>
#include <vector>

#include "desktop/bitmap.h"

namespace desktop {

// An area bounded by closed contours. Contours that run the same way unite; one that runs the other way cuts a hole.
class Outline {
 public:
  // Receives the pixels [from, to) of row y that are covered alike; the weight is at most FULL_WEIGHT.
  using RunSink = std::function<void(int y, int from, int to, uint32_t weight)>;

  // Contours are given in the coordinates that `to_pixels` maps.
  explicit Outline(const Transform& to_pixels) : to_pixels_(to_pixels) {}

  void AddPolygon(std::span<const Vec2> points);
  // Centred on the origin. With radii of half the size it is an ellipse.
  void AddRoundedBox(Vec2 size, Vec2 radii);
  void CutRoundedBox(Vec2 size, Vec2 radii);
  // A line with round ends and joints.
  void AddStroke(std::span<const Vec2> points, double width, bool closed);

  // Anti-aliased.
  void Rasterise(PixelBox clip, const RunSink& sink) const;

 private:
  struct Edge {
    Vec2 from;
    Vec2 to;
  };

  std::vector<Vec2> RoundedBox(Vec2 centre, Vec2 size, Vec2 radii) const;

  Transform to_pixels_;
  std::vector<Edge> edges_;
};

}  // namespace desktop
