/*
 * Works out where a node stands, what box its picture fills and what its animated properties hold.
 * Get and Set reach a field through one switch, and Set adds the side effects that other code
 * counts on: the placement count, the parent's draw order, the frame limits and the first crop.
 * Transforms and bounds are worked out afresh on each call; only the draw order is kept.
 */
#include "platform/node.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// The one list of which field a Prop stands for. The crop rectangle is the caller's, since a node may have none.
auto& Field(auto& node, auto& crop, Prop prop) {
  switch (prop) {
    case Prop::PosX:
      return node.pos.x;
    case Prop::PosY:
      return node.pos.y;
    case Prop::PosZ:
      return node.pos_z;
    case Prop::Ang:
      return node.ang;
    case Prop::ScaleX:
      return node.scale.x;
    case Prop::ScaleY:
      return node.scale.y;
    case Prop::Alp:
      return node.alp;
    case Prop::ColorR:
      return node.color.r;
    case Prop::ColorG:
      return node.color.g;
    case Prop::ColorB:
      return node.color.b;
    case Prop::DrawOffX:
      return node.drawoff.x;
    case Prop::DrawOffY:
      return node.drawoff.y;
    case Prop::CropX:
      return crop->x;
    case Prop::CropY:
      return crop->y;
    case Prop::CropW:
      return crop->w;
    case Prop::CropH:
      return crop->h;
    case Prop::Frame:
      break;
  }
  return node.frame;
}

// Relies on the four crop values standing side by side in the enum.
bool IsCrop(Prop prop) { return prop >= Prop::CropX && prop <= Prop::CropH; }

}  // namespace

// The poses must be sorted by frame. With poses at frames 0 and 10, frame 4 blends them with a
// share of 0.4. After the last pose that pose holds. Of several poses at one frame the last
// counts, and the next one lies strictly later, so the division never meets zero.
Pose Clip::PoseAt(double frame) const {
  const auto next = std::ranges::upper_bound(poses, frame, {}, &Pose::frame);
  Pose pose = next == poses.begin() ? Pose{} : next[-1];
  if (next != poses.end() && frame > pose.frame) {
    const double share = (frame - pose.frame) / (next->frame - pose.frame);
    pose.offset = Lerp(pose.offset, next->offset, share);
    pose.ang = std::lerp(pose.ang, next->ang, share);
    pose.scale = Lerp(pose.scale, next->scale, share);
    pose.alp = std::lerp(pose.alp, next->alp, share);
    pose.sweep = std::lerp(pose.sweep, next->sweep, share);
  }
  pose.frame = frame;
  return pose;
}

const std::vector<Node*>& Node::ChildrenInDrawOrder() const {
  // Only a change in the number of children is noticed here, so whatever else alters the order
  // must clear the list, as Set does for PosZ. Children of equal depth keep their order in the
  // tree.
  if (draw_order.size() != children.size()) {
    draw_order = children;
    std::ranges::stable_sort(draw_order, {}, &Node::pos_z);
  }
  return draw_order;
}

Transform Node::LocalTransform() const {
  return ang == 0 ? Transform{{scale.x, 0}, {0, scale.y}, pos} : Transform::Of(pos, ang, scale);
}

Transform Node::ScreenTransform() const {
  return parent ? parent->ScreenTransform() * LocalTransform() : LocalTransform();
}

std::optional<Rect> Node::PictureBounds() const {
  std::optional<Rect> bounds;
  if (text) {
    // A text without a layout has no bounds, even if the node also has a picture.
    if (text->layout) bounds = text->layout->get().bounds;
  } else if (!grid_points.empty()) {
    bounds = BoxAround(grid_points);
  } else if (picture && clip && !clip->poses.empty()) {
    const Pose pose = clip->PoseAt(frame);
    bounds = BoxAround(Corners(Rect::Around({}, picture->size), Transform::Of(pose.offset, pose.ang, pose.scale)));
  } else if (picture) {
    bounds = Rect::Around({}, picture->size);
  }
  if (bounds) bounds = Rect{bounds->x + drawoff.x, bounds->y + drawoff.y, bounds->w, bounds->h};
  return bounds;
}

bool Node::IsWithin(const Node* ancestor) const { return this == ancestor || (parent && parent->IsWithin(ancestor)); }

double Node::Get(Prop prop) const {
  // Reading a crop that is not set answers with the picture's bounds but does not store them.
  const std::optional<Rect> window = IsCrop(prop) && !crop ? PictureBounds().value_or(Rect{}) : crop;
  return Field(*this, window, prop);
}

void Node::Set(Prop prop, double value) {
  if (prop == Prop::PosX || prop == Prop::PosY) {
    // Counts even when the value stays the same; a drop compares the count to learn whether its
    // handler has placed the object.
    ++placements;
  } else if (prop == Prop::PosZ) {
    if (parent && value != pos_z) parent->draw_order.clear();
  } else if (prop == Prop::Frame) {
    if (clip) value = std::clamp<double>(value, 0, clip->frames);
  } else if (IsCrop(prop) && !crop) {
    // The first write to one side needs the other three, so they start out from the picture's
    // bounds.
    crop = PictureBounds().value_or(Rect{});
  }
  Field(*this, crop, prop) = value;
}

}  // namespace platform
