#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/obj.h"
#include "platform/picture.h"
#include "platform/text_layout.h"

namespace platform {

class Motion;

// How the picture of a frame animation or video stands at one frame. Frames between two poses are interpolated.
struct Pose {
  double frame = 0;
  Vec2 offset;
  double ang = 0;
  Vec2 scale{1, 1};
  double alp = 1;
  double sweep = 1;  // the share of the picture that is drawn, clockwise from twelve o'clock
  std::string res;   // replaces the object's picture from this frame on
};

struct SubtitleSpan {
  double from = 0;
  double to = 0;
  std::string text_id;
};

struct Sequence {
  std::string name;
  int first = 0;
  int last = 0;
};

// The authored course of a frame animation or video, shared by its clones.
struct Clip {
  int frames = 30;  // it runs from frame 0 to this one
  double fps = 30;
  std::vector<Pose> poses;
  std::vector<Sequence> sequences;
  std::vector<SubtitleSpan> subtitles;

  Pose PoseAt(double frame) const;
};

struct TextState {
  std::string text;
  bool raw = false;
  std::array<std::string, 5> params;
  TextStyle style;
  int max_length = 0;  // characters that a text-edit field accepts; 0 for any number
  bool focused = false;
  std::shared_ptr<const LaidText> layout;  // replaced whenever the shown text or its style changes
};

// One speck, drawn with the picture of its particle system and in that object's coordinates.
struct Particle {
  Vec2 pos;
  double scale = 1;
  double alp = 1;
  Vec2 velocity;
  double age = 0;
};

struct Emitter {
  double rate = 20;  // specks a second
  double life = 1;
  double speed = 30;
  Vec2 spread;
};

// Everything about an object that a clone copies and the renderer reads.
struct Properties {
  Vec2 pos;
  double pos_z = 0;
  double ang = 0;
  Vec2 scale{1, 1};
  double alp = 1;
  Color color;
  Vec2 drawoff;
  Blend blend = Blend::Normal;

  bool visible = true;
  bool active = true;
  bool input = true;
  bool gate = false;  // `visible` then hides only the mark, and the object still takes presses
  bool mark = false;  // a sign for the player, as a gate's arrow is: the room's borrowed pictures leave it out
  bool drag = false;
  bool realdrag = false;
  bool zoomable = false;

  std::string res;
  const Picture* picture = nullptr;  // the stand-in for `res`, which also gives the size; null draws nothing
  std::optional<Rect> crop;
  std::optional<Rect> input_rect;

  std::shared_ptr<const Clip> clip;
  double frame = 0;
  std::optional<TextState> text;
  std::vector<Vec2> grid_points;  // 16 once a grid has been laid out
  Emitter emitter;
  double time = 0;  // of a timer
  bool counts_up = false;
};

using Handlers = std::vector<std::pair<Trigger, Handler>>;

// A scene object. The game reaches it through Obj; back ends read it to draw.
struct Node : Properties {
  std::string name;
  Kind kind = Kind::Group;
  Node* parent = nullptr;
  std::vector<Node*> children;  // in authored and attach order
  std::vector<Particle> particles;

  // Lowest first. Those with a negative pos_z draw behind this node's own picture.
  const std::vector<Node*>& ChildrenInDrawOrder() const;
  Transform LocalTransform() const;
  Transform ScreenTransform() const;
  // The box around its picture, text or grid, in its own coordinates.
  std::optional<Rect> PictureBounds() const;
  // What takes presses and drops: the input rectangle, or else the picture's bounds.
  std::optional<Rect> Shape() const { return input_rect ? input_rect : PictureBounds(); }
  bool IsWithin(const Node* ancestor) const;  // a node is within itself

  double Get(Prop prop) const;
  void Set(Prop prop, double value);

  // The scene's own bookkeeping.
  std::shared_ptr<ObjSlot> slot;
  size_t index = 0;  // in the scene's list of nodes
  Handlers handlers;
  std::vector<Motion*> motions;
  unsigned placements = 0;                // counts the writes of its position
  mutable std::vector<Node*> draw_order;  // emptied whenever it may be out of date
};

}  // namespace platform
