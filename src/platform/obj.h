#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace platform {

class Obj;
struct Node;
struct ObjSlot;
struct Properties;
struct TextState;

using Callback = std::function<void()>;

enum class Kind { Group, Sprite, FrameAnimation, Video, Text, TextEdit, Grid, Particles, Timer };
enum class Blend { Normal, Multiply, Add };
enum class Align { Left, Centre, Right };

// The numbers of an object that can be animated.
enum class Prop {
  PosX,
  PosY,
  PosZ,
  Ang,
  ScaleX,
  ScaleY,
  Alp,
  ColorR,
  ColorG,
  ColorB,
  DrawOffX,
  DrawOffY,
  CropX,  // the fields of the crop rectangle, so x and y are its top left corner;
  CropY,  // an object without a crop starts from its picture's bounds
  CropW,
  CropH,
  Frame
};

// Pairs that are animated as one track.
enum class PropXy { Pos, Scale };

// The shape of the segment that ends at a key. The order is the interpolation kinds' numbering, 0 to 3.
enum class Ease { Linear, In, Out, InOut };

struct Key {
  double time;
  double value;
  Ease ease = Ease::Linear;
};

struct KeyXy {
  double time;
  Vec2 value;
  Ease ease = Ease::Linear;
};

// The handler slots of an object. Edited and Entered (the return key) belong to text-edit fields.
enum class Trigger { Press, Release, Enter, Leave, DragStart, DragStep, Drop, TimerEnd, Edited, Entered };

// Fills a handler slot. The function may take the object that it was called for, which matters to clones.
class Handler {
 public:
  Handler() = default;
  template <std::invocable<const Obj&> F>
  requires(!std::same_as<F, Handler>) Handler(F call) : call_(std::move(call)) {}
  template <std::invocable<> F>
  Handler(F call) {
    if constexpr (std::same_as<F, Callback>) {
      if (!call) return;
    }
    call_ = [call = std::move(call)](const Obj&) mutable { call(); };
  }

  explicit operator bool() const { return static_cast<bool>(call_); }
  void operator()(const Obj& sender) const {
    if (call_) call_(sender);
  }

 private:
  std::function<void(const Obj&)> call_;
};

// Stands for whichever scene object bears a name: cheap to copy, and safe to keep when the object is deleted or loaded
// again. While there is no such object, setters do nothing and getters give a new object's values, with every
// switch off; if there has never been one in this level, the scene graph also notes the name as a fault. Exists() is
// the way to probe on purpose. Setters chain: scene["spr_key"].SetAlp(1).SetInput(true).
class Obj {
 public:
  Obj() = default;  // stands for nothing, and is never a fault
  explicit Obj(std::shared_ptr<ObjSlot> slot) : slot_(std::move(slot)) {}
  friend bool operator==(const Obj&, const Obj&) = default;

  bool Exists() const;
  const std::string& name() const;
  Kind kind() const;
  Node* node() const;  // for the platform and its back ends; null while there is no object

  // Tree. Attaching keeps the local position and angle; a detached object stays findable and keeps ticking.
  Obj parent() const;
  std::vector<Obj> children() const;
  const Obj& AttachTo(const Obj& parent) const;
  const Obj& Detach() const;
  void Delete() const;
  // The copy and each copied descendant are named after their source plus the suffix. Without a parent it is detached.
  Obj Clone(std::string_view suffix, const Obj& parent = {}) const;
  Obj CloneWithoutChildren(std::string_view suffix, const Obj& parent = {}) const;
  // Takes over every property of the source, but not its name, handlers or place in the tree.
  const Obj& CopyPropertiesFrom(const Obj& source) const;

  // Transform and tint. Getters give the object's own value, not the inherited one.
  double Get(Prop prop) const;
  const Obj& Set(Prop prop, double value) const;
  Vec2 pos() const;
  double pos_z() const;
  double ang() const;
  Vec2 scale() const;
  double alp() const;
  Color color() const;
  Vec2 drawoff() const;
  const Obj& SetPos(Vec2 pos) const;
  const Obj& SetPosX(double x) const;
  const Obj& SetPosY(double y) const;
  const Obj& SetPosZ(double z) const;
  const Obj& SetAng(double ang) const;
  const Obj& SetScale(double scale) const;
  const Obj& SetScale(Vec2 scale) const;
  const Obj& SetAlp(double alp) const;
  const Obj& SetColor(Color color) const;
  const Obj& SetDrawOff(Vec2 offset) const;  // shifts the picture and its hit area, not the children
  const Obj& SetBlend(Blend blend) const;

  // Switches; each holds for the whole subtree.
  bool visible() const;
  bool active() const;
  bool input() const;
  const Obj& SetVisible(bool on) const;
  const Obj& SetActive(bool on) const;
  const Obj& SetInput(bool on) const;
  const Obj& SetShown(bool on) const;    // visible and active
  const Obj& SetEnabled(bool on) const;  // input and active
  const Obj& SetLive(bool on) const;     // all three

  // Picture. Rectangles are in the object's own coordinates, where the picture is centred on drawoff().
  const std::string& res() const;
  Vec2 size() const;  // of the picture, or of the text as drawn; unscaled
  std::optional<Rect> crop() const;
  std::optional<Rect> input_rect() const;
  const Obj& SetRes(std::string_view res) const;
  const Obj& SetCrop(std::optional<Rect> crop) const;
  const Obj& SetInputRect(std::optional<Rect> rect) const;
  const Obj& SetGridPoints(const std::array<Vec2, 16>& points) const;  // row by row from the top left

  // Text. SetText takes a string-table id ("" shows nothing), SetRawText shows what it is given.
  const std::string& text() const;  // the id or raw text as set; for a text-edit field, what has been typed
  std::string shown_text() const;   // looked up, with the parameters filled in
  double font_size() const;
  Color font_color() const;
  const Obj& SetText(std::string_view text_id) const;
  const Obj& SetRawText(std::string_view text) const;
  const Obj& SetParam(int index, std::string_view text) const;  // raw text for "#0#" to "#4#"
  const Obj& SetFontSize(double size) const;
  const Obj& SetFontColor(Color color) const;
  const Obj& SetAlign(Align align) const;
  const Obj& SetWrapWidth(double width) const;
  const Obj& SetFocus(bool on) const;  // gives a text-edit field the keyboard

  // Pointer.
  Handler handler(Trigger trigger) const;
  const Obj& On(Trigger trigger, Handler handler) const;
  const Obj& OnPress(Handler handler) const;
  const Obj& OnHover(Handler enter, Handler leave) const;
  bool drag() const;
  const Obj& SetDrag(bool on) const;
  const Obj& SetRealDrag(bool on) const;  // the object stays where it is dropped
  const Obj& SetZoomable(bool on) const;  // pinch zoom and panning on touch screens

  // Where it is. Screen coordinates are those of the game field.
  Vec2 ScreenPos() const;
  double ScreenAng() const;
  Vec2 PosIn(const Obj& other) const;        // this object's origin in the other's coordinates
  Vec2 ToLocal(Vec2 screen_point) const;     // a screen point in this object's coordinates
  std::optional<Rect> ScreenBounds() const;  // the box around its own shape, if it has one
  bool Overlaps(const Obj& other) const;     // geometry alone
  bool DropsOn(const Obj& target) const;     // overlaps a target that is on screen and takes input

  // Keyframes. A property has one track; a track that is replaced, stopped or deleted never calls back. The
  // value at time 0 is written at once. A track of one half of a pair leaves the pair's track its other half.
  const Obj& Animate(Prop prop, const std::vector<Key>& keys, Callback on_end = {}) const;
  const Obj& Animate(PropXy prop, std::vector<KeyXy> keys, Callback on_end = {}) const;
  const Obj& AnimateLooped(Prop prop, const std::vector<Key>& keys) const;
  const Obj& AnimateLooped(PropXy prop, std::vector<KeyXy> keys) const;
  const Obj& StopAnimation(Prop prop) const;
  const Obj& StopAnimation(PropXy prop) const;
  // Two-key tracks that start from the present value.
  const Obj& AnimateTo(Prop prop, double value, double seconds, Callback on_end = {}, Ease ease = Ease::Linear) const;
  const Obj& FadeTo(double alp, double seconds, Callback on_end = {}, Ease ease = Ease::Linear) const;
  const Obj& MoveTo(Vec2 to, double seconds, Callback on_end = {}, Ease ease = Ease::Linear) const;
  const Obj& ScaleTo(double to, double seconds, Callback on_end = {}, Ease ease = Ease::Linear) const;

  // Frame animations and videos. Play starts from the first frame and holds the last.
  int frame() const;
  bool playing() const;
  const Obj& Play(Callback on_end = {}) const;
  const Obj& PlaySequence(std::string_view sequence, Callback on_end = {}) const;
  const Obj& SetPlaying(bool on) const;     // loops without a callback; also resumes or halts a timer or particles
  const Obj& SetPaused(bool paused) const;  // keeps the end callback
  const Obj& SetFrame(int frame) const;
  const Obj& Stop() const;  // never calls back; a timer keeps its remaining time

  // Timers. A named timer survives firing and can be re-armed, also from its own callback.
  double time() const;  // remaining, or elapsed when counting up
  const Obj& StartTimer(double seconds, Callback on_end) const;
  const Obj& StartStopwatch(double from_seconds) const;
  const Obj& SetTime(double seconds) const;

  // Particles. Without a shape they rise from the object's own position.
  const Obj& StartParticles(const Obj& emission_shape = {}) const;

 private:
  friend class SceneGraph;

  // Like node(), but a name that has never existed is noted as a fault.
  Node* Resolve() const;
  // The same; here any missing object is a fault when someone is about to wait for it.
  Node* ResolveAwaited(const Callback& on_end) const;
  const Properties& Read() const;
  template <class T>
  const Obj& Write(T Properties::*field, T value) const;
  // Lays the text out again when `change` says that it changed something.
  const Obj& ChangeText(const std::function<bool(TextState&)>& change) const;

  std::shared_ptr<ObjSlot> slot_;
};

}  // namespace platform
