#include "platform/scene_file/borrowed_picture.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/node.h"

namespace platform {
namespace {

constexpr double FAINTEST = 0.5 / 255;  // an alpha below this changes no pixel
constexpr int DEEPEST_USE = 16;

Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Whether `text` is `pattern`, where each `*` of the pattern stands for any run of characters.
bool Fits(std::string_view pattern, std::string_view text) {
  const size_t star = pattern.find('*');
  if (star == std::string_view::npos) return pattern == text;
  if (!text.starts_with(pattern.substr(0, star))) return false;
  pattern.remove_prefix(star + 1);
  text.remove_prefix(star);
  for (size_t from = 0; from <= text.size(); ++from) {
    if (Fits(pattern, text.substr(from))) return true;
  }
  return false;
}

bool FitsAny(const std::vector<std::string>& patterns, std::string_view text) {
  return std::ranges::any_of(patterns, [text](const std::string& pattern) { return Fits(pattern, text); });
}

class TreeLayers {
 public:
  TreeLayers(PictureCatalog& pictures, std::vector<std::string>* undeclared, const LeftOut& left_out)
      : pictures_(pictures), undeclared_(undeclared), left_out_(left_out) {}

  std::vector<Layer> Take() { return std::move(layers_); }

  // A tree as a scene file gives it, or as it stands in the scene. `as_placed` is off for the root of a built tree:
  // a room is dimmed, hidden, zoomed or moved as a whole only while something is staged in it.
  template <typename Object>
  void Walk(const Object& object, const Transform& to_picture, Color tint, bool as_placed = true) {
    Transform placed = to_picture;
    if (as_placed) {
      if (object.mark || IsLeftOut(object)) return;
      tint = tint * object.color * Color{.a = std::clamp(object.alp, 0.0, 1.0)};
      // A hidden gate hides only its marks, which are left out here anyway, and still shows what it holds besides.
      if ((!object.visible && !object.gate) || object.scale.x == 0 || object.scale.y == 0) return;
      placed = placed * (object.ang == 0 ? Transform{{object.scale.x, 0}, {0, object.scale.y}, object.pos}
                                         : Transform::Of(object.pos, object.ang, object.scale));
    }
    if (tint.a < FAINTEST || object.crop || object.blend != Blend::Normal) return;

    const std::vector<const Object*> children = DrawOrder(object);
    auto child = children.begin();
    for (; child != children.end() && (*child)->pos_z < 0; ++child) Walk(**child, placed, tint);
    AddPictureOf(object, placed * Transform{.origin = object.drawoff}, tint);
    for (; child != children.end(); ++child) Walk(**child, placed, tint);
  }

 private:
  template <typename Object>
  bool IsLeftOut(const Object& object) const {
    if (FitsAny(left_out_.names, object.name)) return true;
    if (left_out_.pictures.empty() || object.res.empty()) return false;
    if (FitsAny(left_out_.pictures, object.res)) return true;
    const Picture* picture = pictures_.Find(object.res);
    if (picture) pictures_.Ready(*picture);  // what it is made of may not have been worked out yet
    return picture && !picture->layers.empty() && std::ranges::all_of(picture->layers, [this](const Layer& layer) {
             return layer.shape == Layer::Shape::Use && FitsAny(left_out_.pictures, layer.text);
           });
  }

  static std::vector<const Blueprint*> DrawOrder(const Blueprint& object) {
    std::vector<const Blueprint*> children;
    for (const Blueprint& child : object.children) children.push_back(&child);
    std::ranges::stable_sort(children, {}, &Blueprint::pos_z);
    return children;
  }

  static std::vector<const Node*> DrawOrder(const Node& object) {
    const std::vector<Node*>& children = object.ChildrenInDrawOrder();
    return {children.begin(), children.end()};
  }

  template <typename Object>
  void AddPictureOf(const Object& object, Transform place, Color tint) {
    const bool drawn = object.kind == Kind::Sprite || object.kind == Kind::FrameAnimation || object.kind == Kind::Video;
    if (!drawn || object.gate || object.text || !object.grid_points.empty()) return;
    std::string res = object.res;  // a copy: a pose's picture lives only as long as the pose
    if (object.clip && !object.clip->poses.empty()) {
      const Pose pose = object.clip->PoseAt(object.frame);
      if (!pose.res.empty()) res = pose.res;
      place = place * Transform::Of(pose.offset, pose.ang, pose.scale);
      tint.a *= pose.alp;
      if (tint.a < FAINTEST || pose.sweep < 1) return;
    }
    if (res.empty()) return;
    const Picture* picture = pictures_.Find(res);
    if (!picture) return Undeclared(object.name, res);
    if (std::string_view missing; !Whole(*picture, 0, missing)) {
      if (!missing.empty()) Undeclared(object.name, missing);
      return;
    }
    if (picture->size.x <= 0 || picture->size.y <= 0) return;

    // The picture's axes, taken apart into a turn, a size and a mirror.
    const bool flip = place.determinant() < 0;
    const Vec2 across = flip ? place.x_axis * -1 : place.x_axis;
    layers_.push_back({.shape = Layer::Shape::Use,
                       .at = place.origin,
                       .size = {picture->size.x * std::hypot(across.x, across.y),
                                picture->size.y * std::hypot(place.y_axis.x, place.y_axis.y)},
                       .ang = std::atan2(-across.y, across.x),
                       .flip = flip,
                       .fill = {tint},
                       .text = std::move(res)});
  }

  // Every picture that it draws in turn is declared; otherwise `missing` names the first that is not, or stays empty
  // for one that goes on using others without end, which is the painter's to report.
  bool Whole(const Picture& picture, int depth, std::string_view& missing) {
    if (depth > DEEPEST_USE) return false;
    return std::ranges::all_of(picture.layers, [&](const Layer& layer) {
      if (layer.shape != Layer::Shape::Use) return true;
      const Picture* used = pictures_.Find(layer.text);
      if (!used) missing = layer.text;
      return used && Whole(*used, depth + 1, missing);
    });
  }

  void Undeclared(std::string_view object, std::string_view res) {
    if (!undeclared_) return;
    std::string what = (object.empty() ? std::string("an object") : "'" + std::string(object) + "'") + " draws '" +
                       std::string(res) + "', which no file it reads declares";
    if (std::ranges::find(*undeclared_, what) == undeclared_->end()) undeclared_->push_back(std::move(what));
  }

  PictureCatalog& pictures_;
  std::vector<std::string>* undeclared_;
  const LeftOut& left_out_;
  std::vector<Layer> layers_;
};

template <typename Object>
std::vector<Layer> LayersOf(const Object& tree, Rect view, Vec2 size, PictureCatalog& pictures, bool as_placed,
                            std::vector<std::string>* undeclared, const LeftOut& left_out) {
  const double scale = std::min(size.x / view.w, size.y / view.h);
  const Vec2 centre = view.centre();
  TreeLayers layers(pictures, undeclared, left_out);
  layers.Walk(tree, {{scale, 0}, {0, scale}, centre * -scale}, Color{}, as_placed);
  return layers.Take();
}

}  // namespace

std::vector<Layer> LayersOfTree(const Blueprint& tree, Rect view, Vec2 size, PictureCatalog& pictures,
                                std::vector<std::string>* undeclared, const LeftOut& left_out) {
  return LayersOf(tree, view, size, pictures, true, undeclared, left_out);
}

std::vector<Layer> LayersOfTree(const Node& tree, Rect view, Vec2 size, PictureCatalog& pictures,
                                std::vector<std::string>* undeclared, const LeftOut& left_out) {
  return LayersOf(tree, view, size, pictures, false, undeclared, left_out);
}

}  // namespace platform
