#include "desktop/outline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>

namespace desktop {
namespace {

// Each row of pixels is scanned along this many lines; along a line the coverage is exact.
constexpr int LINES_PER_ROW = 8;
constexpr int LINE_WEIGHT = FULL_WEIGHT / LINES_PER_ROW;

struct Crossing {
  float x;
  int winding;
};

// The lists of a line are short and come almost in order, which an insertion sort is quickest at.
template <typename Item, typename Key>
void SortFew(std::span<Item> items, Key key) {
  constexpr size_t FEW = 16;
  if (items.size() > FEW) {
    std::ranges::sort(items, {}, key);
    return;
  }
  for (size_t i = 1; i < items.size(); ++i) {
    const Item item = items[i];
    size_t at = i;
    for (; at > 0 && std::invoke(key, items[at - 1]) > std::invoke(key, item); --at) items[at] = items[at - 1];
    items[at] = item;
  }
}

// The changes of coverage along a row, kept by pixel: the lines of a row mostly cross an edge within a few pixels of
// each other, so there are far fewer pixels where the coverage changes than there are crossings.
class RowChanges {
 public:
  // The pixels from `left` to `right` may change, and the one after them.
  RowChanges(int left, int right)
      : left_(left), changes_(right - left + 2), marked_(right - left + 2), touched_(right - left + 2) {}

  // From pixel x onwards, the row's coverage differs by this much.
  void Add(int x, int change) {
    const int at = x - left_;
    if (!marked_[at]) {
      marked_[at] = true;
      touched_[touched_count_++] = at;
    }
    changes_[at] += change;
  }

  // `lines` is negative where the outline is left.
  void AddEdge(float x, int lines) {
    const int pixel = static_cast<int>(std::floor(x));
    const int in_pixel = static_cast<int>((pixel + 1 - x) * LINE_WEIGHT + 0.5f);
    Add(pixel, lines * in_pixel);
    Add(pixel + 1, lines * (LINE_WEIGHT - in_pixel));
  }

  // Gives the runs of like coverage, and clears the row for the next.
  void Finish(int y, const Outline::RunSink& sink) {
    const std::span touched(touched_.data(), touched_count_);
    SortFew(touched, std::identity{});
    int weight = 0;
    for (size_t i = 0; i < touched.size(); ++i) {
      const int at = touched[i];
      weight += changes_[at];
      changes_[at] = 0;
      marked_[at] = false;
      if (weight > 0 && i + 1 < touched.size()) sink(y, at + left_, touched[i + 1] + left_, weight);
    }
    touched_count_ = 0;
  }

 private:
  int left_;
  std::vector<int> changes_;
  std::vector<uint8_t> marked_;
  std::vector<int> touched_;  // each pixel at most once, so it never needs more room
  size_t touched_count_ = 0;
};

}  // namespace

void Outline::AddPolygon(std::span<const Vec2> points) {
  for (size_t i = 0; i < points.size(); ++i) {
    edges_.push_back({to_pixels_.Apply(points[i]), to_pixels_.Apply(points[(i + 1) % points.size()])});
  }
}

std::vector<Vec2> Outline::RoundedBox(Vec2 centre, Vec2 size, Vec2 radii) const {
  if (size.x <= 0 || size.y <= 0) return {};
  radii = {std::clamp(radii.x, 0.0, size.x / 2), std::clamp(radii.y, 0.0, size.y / 2)};
  // Enough chords to stay within a tenth of a pixel of the arc.
  const double radius_in_pixels = std::max(radii.x, radii.y) * std::sqrt(std::abs(to_pixels_.determinant()));
  const int chords = std::clamp(1.8 * std::sqrt(radius_in_pixels) + 1, 1.0, 128.0);

  constexpr std::array<Vec2, 4> CORNERS{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
  std::vector<Vec2> points;
  for (size_t quarter = 0; quarter < CORNERS.size(); ++quarter) {
    const Vec2 pivot =
        centre + Vec2{CORNERS[quarter].x * (size.x / 2 - radii.x), CORNERS[quarter].y * (size.y / 2 - radii.y)};
    for (int i = 0; i <= chords; ++i) {
      const double angle = (quarter + static_cast<double>(i) / chords) * platform::PI / 2;
      points.push_back(pivot + Vec2{radii.x * std::cos(angle), radii.y * std::sin(angle)});
    }
  }
  return points;
}

void Outline::AddRoundedBox(Vec2 size, Vec2 radii) { AddPolygon(RoundedBox({}, size, radii)); }

void Outline::CutRoundedBox(Vec2 size, Vec2 radii) {
  std::vector<Vec2> points = RoundedBox({}, size, radii);
  std::ranges::reverse(points);
  AddPolygon(points);
}

void Outline::AddStroke(std::span<const Vec2> points, double width, bool closed) {
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2 from = points[i], to = points[(i + 1) % points.size()];
    AddPolygon(RoundedBox(from, {width, width}, {width, width}));
    if (from == to || (!closed && i + 1 == points.size())) continue;
    const Vec2 side = Vec2{from.y - to.y, to.x - from.x} * (width / 2 / Distance(from, to));
    AddPolygon(std::array{from - side, to - side, to + side, from + side});
  }
}

void Outline::Rasterise(PixelBox clip, const RunSink& sink) const {
  if (clip.empty()) return;
  const auto line_at = [&](double y) {
    return static_cast<int>(std::ceil(std::fmin(std::fmax(y, clip.top), clip.bottom) * LINES_PER_ROW - 0.5));
  };
  // Only the rows that the outline reaches are looked at.
  int top = clip.bottom, bottom = clip.top;
  double left = clip.right, right = clip.left;
  for (const auto& [from, to] : edges_) {
    left = std::min({left, from.x, to.x});
    right = std::max({right, from.x, to.x});
    top = std::min(top, line_at(std::min(from.y, to.y)) / LINES_PER_ROW);
    bottom = std::max(bottom, (line_at(std::max(from.y, to.y)) + LINES_PER_ROW - 1) / LINES_PER_ROW);
  }
  if (top >= bottom) return;
  const int top_line = top * LINES_PER_ROW;
  const auto lines_of = [&](const Edge& edge) {
    return std::pair(line_at(std::min(edge.from.y, edge.to.y)) - top_line,
                     line_at(std::max(edge.from.y, edge.to.y)) - top_line);
  };

  // The crossings are counted by line first, so that they can be laid out by line in one array without sorting.
  std::vector<int> starts((bottom - top) * LINES_PER_ROW + 1);
  for (const Edge& edge : edges_) {
    const auto [first, end] = lines_of(edge);
    for (int line = first; line < end; ++line) ++starts[line + 1];
  }
  std::partial_sum(starts.begin(), starts.end(), starts.begin());
  // Every crossing is written below, so the array is not cleared first.
  const auto crossings = std::make_unique_for_overwrite<Crossing[]>(starts.back());
  std::vector<int> filled(starts.begin(), starts.end() - 1);
  for (const Edge& edge : edges_) {
    const auto [first, end] = lines_of(edge);
    const auto& [from, to] = edge;
    const double slope = first < end ? (to.x - from.x) / (to.y - from.y) : 0;
    const int winding = to.y > from.y ? 1 : -1;
    if (slope == 0) {
      const Crossing upright{static_cast<float>(std::clamp<double>(from.x, clip.left, clip.right)), winding};
      for (int line = first; line < end; ++line) crossings[filled[line]++] = upright;
      continue;
    }
    for (int line = first; line < end; ++line) {
      const double x = from.x + ((top_line + line + 0.5) / LINES_PER_ROW - from.y) * slope;
      crossings[filled[line]++] = {static_cast<float>(std::clamp<double>(x, clip.left, clip.right)), winding};
    }
  }

  // Crossings are kept within the clip and the outline's extent, give or take a rounding, and so are their pixels.
  const auto pixel_at = [&](double x) {
    return static_cast<int>(std::floor(std::clamp<double>(x, clip.left, clip.right)));
  };
  RowChanges row(pixel_at(left) - 1, pixel_at(right) + 1);
  for (int y = top; y < bottom; ++y) {
    const int first_line = (y - top) * LINES_PER_ROW;
    if (starts[first_line] == starts[first_line + LINES_PER_ROW]) continue;
    // Lines that cross the same edges at the same places, as they do between upright edges, are counted once.
    std::span<const Crossing> previous;
    int alike = 0;
    const auto add = [&row](std::span<const Crossing> on_line, int lines) {
      int winding = 0;
      for (const Crossing& crossing : on_line) {
        if (winding == 0) row.AddEdge(crossing.x, lines);
        winding += crossing.winding;
        if (winding == 0) row.AddEdge(crossing.x, -lines);
      }
    };
    for (int line = first_line; line < first_line + LINES_PER_ROW; ++line) {
      const auto on_line = std::span(crossings.get() + starts[line], starts[line + 1] - starts[line]);
      SortFew(on_line, &Crossing::x);
      if (alike > 0 && std::ranges::equal(on_line, previous, [](const Crossing& a, const Crossing& b) {
            return a.x == b.x && a.winding == b.winding;
          })) {
        ++alike;
        continue;
      }
      if (alike > 0) add(previous, alike);
      previous = on_line;
      alike = 1;
    }
    add(previous, alike);
    row.Finish(y, sink);
  }
}

}  // namespace desktop
