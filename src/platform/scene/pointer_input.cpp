#include "platform/pointer_input.h"

#include <utility>

#include "platform/display.h"
#include "platform/message_bus.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/scene/hit_test.h"
#include "platform/scene/pinch_zoom.h"
#include "platform/scene/scene_core.h"
#include "platform/scene_graph.h"

namespace platform {
namespace {

constexpr double DRAG_THRESHOLD = 5;  // a hand that moves less than this is still only pressing

// How an object stood when the pointer took hold of it.
struct Grab {
  Obj object;
  Obj parent;
  Vec2 offset;  // from the pointer to the object, on screen
};

struct Drag {
  Grab grab;
  Vec2 start;                    // of the pointer
  Vec2 home;                     // of the object, in its parent
  bool stepping = false;         // the pointer has passed the threshold
  bool flown = false;            // the transporter moves the object
  bool moved = false;            // the drag has moved it
  bool ends_at_release = false;  // set once a tap has picked it up
};

}  // namespace

struct PointerInput::State {
  explicit State(Platform& platform) : platform(platform), scene(platform.scene().core()) {}

  Rect Screen() const { return Rect::Around(FIELD_CENTRE, platform.display().size()); }
  Obj ObjectAt(Vec2 point) const { return HandleOf(NodeAt(*scene.layers().root.node(), point)); }
  Grab TakeHold(const Obj& object) const { return {object, object.parent(), object.ScreenPos() - position}; }

  // What is under the pointer stays the same for the whole of a drag.
  void UpdateHover() {
    if (drag && !drag->grab.object.Exists()) drag.reset();
    if (drag || !placed || ObjectAt(position) == hovered) return;
    scene.Fire(std::exchange(hovered, {}), Trigger::Leave);
    hovered = ObjectAt(position);  // the handler may have changed the scene
    scene.Fire(hovered, Trigger::Enter);
  }

  void BeginDrag(const Grab& grab) {
    drag = Drag{.grab = grab, .start = position, .home = grab.object.pos()};
    scene.Fire(grab.object, Trigger::DragStart);
    // An object that a handler has moved to another parent is brought back under the pointer.
    if (drag && drag->grab.object == grab.object && grab.object.parent() != grab.parent) Follow();
  }

  void Follow() {
    const Obj& object = drag->grab.object;
    drag->flown |= object.Exists() && object.node()->IsWithin(scene.layers().flights.node());
    if (drag->flown) return;
    object.SetPos(object.parent().ToLocal(position + drag->grab.offset));
    drag->moved = true;
  }

  void StepDrag() {
    drag->stepping |= Distance(position, drag->start) >= DRAG_THRESHOLD;
    if (!drag->stepping) return;
    Follow();
    scene.Fire(drag->grab.object, Trigger::DragStep);
  }

  // The drag is over at once; its drop waits for the callback that may be running.
  void EndDrag() {
    if (!drag) return;
    scene.Defer([ended = *std::exchange(drag, std::nullopt)] { Drop(ended); });
  }

  static void Drop(const Drag& ended) {
    const Obj& object = ended.grab.object;
    if (!object.Exists()) return;
    const unsigned placements = object.node()->placements;
    object.handler(Trigger::Drop)(object);
    const Node* node = object.node();
    if (node && ended.moved && !node->realdrag && node->placements == placements) object.SetPos(ended.home);
  }

  bool TapPicksUp() const {
    return drag_on_tap && platform.info().IsPhoneOrTablet() && !drag->stepping && !drag->ends_at_release &&
           !drag->grab.object.handler(Trigger::DragStep);
  }

  Obj ZoomTargetAt(Vec2 point) const {
    for (const Node* node = ObjectAt(point).node(); node; node = node->parent) {
      if (node->zoomable) return HandleOf(node);
    }
    return level_zoom_allowed ? scene.layers().level : Obj();
  }

  Platform& platform;
  SceneCore& scene;
  Vec2 position = FIELD_CENTRE;
  bool placed = false;  // the back end has said where the pointer is
  bool down = false;
  Obj hovered;
  Grab pressed;
  std::optional<Drag> drag;

  bool drag_on_tap = true;
  bool multi_touch = false;
  bool level_zoom_allowed = false;
  PinchZoom zoom;
  Subscription allow_zoom = platform.bus().Subscribe<AllowLevelZoom>(
      [this](const AllowLevelZoom& command) { level_zoom_allowed = command.zoom; });
  Subscription reset_zoom = platform.bus().Subscribe<ResetLevelZoom>([this](const ResetLevelZoom&) { zoom.Reset(); });
};

PointerInput::PointerInput(Platform& platform) : state_(std::make_unique<State>(platform)) {}
PointerInput::~PointerInput() = default;

Vec2 PointerInput::position() const { return state_->position; }
Vec2 PointerInput::zoomed_position() const { return state_->scene.layers().level.ToLocal(state_->position); }
Obj PointerInput::dragged() const { return state_->drag ? state_->drag->grab.object : Obj(); }
void PointerInput::SetDragOnTap(bool on) { state_->drag_on_tap = on; }
void PointerInput::SetMultiTouch(bool on) { state_->multi_touch = on; }

void PointerInput::StartDrag(const Obj& object) {
  const Grab grab = object == state_->pressed.object ? state_->pressed : state_->TakeHold(object);
  if (!object.Exists() || object == dragged()) return;
  state_->EndDrag();
  state_->BeginDrag(grab);
}

void PointerInput::StopDrag() { state_->EndDrag(); }

void PointerInput::DropAtRelease() {
  if (state_->drag) state_->drag->ends_at_release = true;
}

void PointerInput::Move(Vec2 point) {
  State& state = *state_;
  const Vec2 step = point - std::exchange(state.position, point);
  state.placed = true;
  if (state.drag) {
    if (step != Vec2{}) state.StepDrag();
  } else if (state.down && state.multi_touch) {
    state.zoom.Pan(step, state.Screen());
  }
  state.UpdateHover();
}

void PointerInput::Press() {
  State& state = *state_;
  if (std::exchange(state.down, true)) return;
  state.placed = true;
  state.UpdateHover();
  if (state.drag) return;  // the object was picked up without a held button; this press's release drops it

  const Obj object = state.ObjectAt(state.position);
  state.pressed = state.TakeHold(object);
  if (object.kind() == Kind::TextEdit) object.SetFocus(true);
  state.scene.Fire(object, Trigger::Press);
  if (!state.drag && object.drag()) StartDrag(object);
}

void PointerInput::Release() {
  State& state = *state_;
  if (!std::exchange(state.down, false)) return;
  const Obj object = std::exchange(state.pressed, {}).object;
  if (state.drag && state.TapPicksUp()) {
    state.drag->ends_at_release = true;
  } else {
    state.EndDrag();
    state.scene.RunDeferred();
  }
  state.scene.Fire(object, Trigger::Release);
  state.UpdateHover();
}

void PointerInput::Pinch(Vec2 centre, double factor) {
  if (!state_->multi_touch || state_->drag) return;
  const Obj target = state_->ZoomTargetAt(centre);
  if (target.Exists()) state_->zoom.Pinch(target, centre, factor, state_->Screen());
}

Obj PointerInput::ObjectAt(Vec2 point) const { return state_->ObjectAt(point); }

std::optional<Vec2> PointerInput::ReachablePoint(const Obj& object) const {
  return object.Exists() ? FindReachablePoint(*object.node(), state_->Screen()) : std::nullopt;
}

bool PointerInput::IsOver(const Obj& object) const {
  const Node* node = object.node();
  if (!state_->placed || !node || !TakesInput(*node)) return false;
  // What holds it may crop it away or shrink it to nothing there, as a hit from the root would find.
  for (const Node* holder = node->parent; holder; holder = holder->parent) {
    const Transform to_screen = holder->ScreenTransform();
    if (to_screen.determinant() == 0) return false;
    if (holder->crop && !holder->crop->Contains(to_screen.Unapply(state_->position))) return false;
  }
  const Vec2 point = node->parent ? node->parent->ScreenTransform().Unapply(state_->position) : state_->position;
  return NodeAt(*node, point) != nullptr;
}

void PointerInput::Update() { state_->UpdateHover(); }

void PointerInput::Clear() {
  auto fresh = std::make_unique<State>(state_->platform);
  fresh->position = state_->position;
  fresh->placed = state_->placed;
  state_ = std::move(fresh);
}

}  // namespace platform
