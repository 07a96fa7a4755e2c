#include "platform/scene/hit_test.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/scene_core.h"

namespace platform {
namespace {

using Quad = std::array<Vec2, 4>;

const Node* RootOf(const Node& node) { return SceneOf(node).layers().root.node(); }

// The node's shape on screen. A group without one is as large as the things in it.
void CollectQuads(const Node& node, const Transform& to_screen, std::vector<Quad>& quads) {
  if (to_screen.determinant() == 0) return;
  if (const auto shape = node.Shape()) {
    if (shape->w > 0 && shape->h > 0) quads.push_back(Corners(*shape, to_screen));
    return;
  }
  for (const Node* child : node.children) CollectQuads(*child, to_screen * child->LocalTransform(), quads);
}

std::vector<Quad> QuadsOf(const Node& node) {
  std::vector<Quad> quads;
  CollectQuads(node, node.ScreenTransform(), quads);
  return quads;
}

// Two parallelograms are apart exactly when a gap shows across one of their edges.
bool GapAcrossEdges(const Quad& a, const Quad& b) {
  for (const Vec2 edge : {a[1] - a[0], a[3] - a[0]}) {
    const auto across = [edge](Vec2 corner) { return corner.x * edge.y - corner.y * edge.x; };
    const auto [a_low, a_high] = std::ranges::minmax(a, {}, across);
    const auto [b_low, b_high] = std::ranges::minmax(b, {}, across);
    if (across(a_high) <= across(b_low) || across(b_high) <= across(a_low)) return true;
  }
  return false;
}

bool IsCropped(const Node& node) { return node.crop || (node.parent && IsCropped(*node.parent)); }

bool IsFinite(Rect rect) {
  return std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.w) && std::isfinite(rect.h);
}

bool IsFinite(const Transform& transform) {
  const double parts[] = {transform.x_axis.x, transform.x_axis.y, transform.y_axis.x,
                          transform.y_axis.y, transform.origin.x, transform.origin.y};
  return std::ranges::all_of(parts, [](double part) { return std::isfinite(part); });
}

// What lay over the last point usually lies over the next one too, which spares a walk through the whole tree.
class LastCover {
 public:
  void Note(const Node* cover) {
    shape_ = cover && !IsCropped(*cover) ? cover->Shape() : std::nullopt;
    if (shape_) to_screen_ = cover->ScreenTransform();
  }
  bool Covers(Vec2 point) const { return shape_ && shape_->Contains(to_screen_.Unapply(point)); }
  // It neither turns nor shears, so each coordinate within follows the same one on screen alone.
  bool IsUpright() const {
    return shape_ && IsFinite(*shape_) && IsFinite(to_screen_) && to_screen_.x_axis.y == 0 && to_screen_.y_axis.x == 0;
  }

 private:
  std::optional<Rect> shape_;
  Transform to_screen_;
};

}  // namespace

bool IsOnShow(const Node& node) {
  return node.visible && (node.parent ? IsOnShow(*node.parent) : &node == RootOf(node));
}

bool TakesInput(const Node& node) {
  for (const Node* step = &node; step; step = step->parent) {
    if (!step->input) return false;
  }
  return node.gate && node.parent ? IsOnShow(*node.parent) : IsOnShow(node);
}

const Node* NodeAt(const Node& tree, Vec2 point) {
  if (!tree.input || !(tree.visible || tree.gate) || tree.scale.x == 0 || tree.scale.y == 0) return nullptr;
  const Vec2 local = tree.LocalTransform().Unapply(point);
  if (tree.crop && !tree.crop->Contains(local)) return nullptr;

  const auto shape = tree.Shape();
  const Node* self = shape && shape->Contains(local) ? &tree : nullptr;
  if (!tree.visible) return self;
  const std::vector<Node*>& children = tree.ChildrenInDrawOrder();
  for (size_t i = children.size(); i-- > 0;) {
    if (self && children[i]->pos_z < 0) break;
    if (const Node* hit = NodeAt(*children[i], local)) return hit;
  }
  return self;
}

std::optional<Vec2> FindReachablePoint(const Node& node, Rect screen) {
  if (!TakesInput(node)) return std::nullopt;
  const auto shape = node.Shape();
  if (!shape) {
    for (const Node* child : node.children) {
      if (const auto point = FindReachablePoint(*child, screen)) return point;
    }
    return std::nullopt;
  }
  // The centre first, then the centres of ever finer cells.
  const Transform to_screen = node.ScreenTransform();
  const bool finite = IsFinite(*shape) && IsFinite(to_screen);
  const bool cropped = IsCropped(node);  // what is hit in its stead may then lie below it
  LastCover cover;
  for (const int cells : {1, 3, 9, 27}) {
    const auto centre = [&](int row, int column) {
      return to_screen.Apply({shape->x + shape->w * (column + 0.5) / cells, shape->y + shape->h * (row + 0.5) / cells});
    };
    // An upright cover takes a point when its x on screen lies in one range and its y in another. Each of them is
    // worked out from the cell's column and row by rounded products and sums, each of which keeps the order of the
    // columns and that of the rows: so the lowest and highest of them are at corner cells, and when the cover takes the
    // four corners, it takes every cell between them.
    const int last = cells - 1;
    if (finite && cover.IsUpright() && cover.Covers(centre(0, 0)) && cover.Covers(centre(0, last)) &&
        cover.Covers(centre(last, 0)) && cover.Covers(centre(last, last))) {
      continue;
    }
    for (int cell = 0; cell < cells * cells; ++cell) {
      const Vec2 point = centre(cell / cells, cell % cells);
      if (!screen.Contains(point) || cover.Covers(point)) continue;
      const Node* hit = NodeAt(*RootOf(node), point);
      if (hit == &node) return point;
      if (!cropped) cover.Note(hit);
    }
  }
  return std::nullopt;
}

Vec2 Obj::ScreenPos() const { return Resolve() ? node()->ScreenTransform().origin : Vec2{}; }

double Obj::ScreenAng() const {
  double sum = 0;
  for (const Node* node = Resolve(); node; node = node->parent) sum += node->ang;
  return sum;
}

Vec2 Obj::PosIn(const Obj& other) const {
  // Within the other's own tree the answer does not depend on how that is scaled, even to 0.
  const Node* node = Resolve();
  const Node* frame = other.Resolve();
  if (!node || !frame || !node->IsWithin(frame)) return other.ToLocal(ScreenPos());
  Vec2 point;
  for (; node != frame; node = node->parent) point = node->LocalTransform().Apply(point);
  return point;
}

Vec2 Obj::ToLocal(Vec2 screen_point) const {
  const Transform to_screen = Resolve() ? node()->ScreenTransform() : Transform{};
  return to_screen.determinant() == 0 ? screen_point - to_screen.origin : to_screen.Unapply(screen_point);
}

std::optional<Rect> Obj::ScreenBounds() const {
  const auto shape = Resolve() ? node()->Shape() : std::nullopt;
  if (!shape) return std::nullopt;
  return BoxAround(Corners(*shape, node()->ScreenTransform()));
}

bool Obj::Overlaps(const Obj& other) const {
  const Node* node = Resolve();
  const Node* other_node = other.Resolve();
  if (!node || !other_node) return false;
  const std::vector<Quad> others = QuadsOf(*other_node);
  return std::ranges::any_of(QuadsOf(*node), [&](const Quad& a) {
    return std::ranges::any_of(others, [&](const Quad& b) { return !GapAcrossEdges(a, b) && !GapAcrossEdges(b, a); });
  });
}

bool Obj::DropsOn(const Obj& target) const { return Overlaps(target) && TakesInput(*target.node()); }

}  // namespace platform
