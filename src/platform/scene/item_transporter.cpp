/*
 * Flies objects across the screen over a set time: from the scene to the inventory or the task
 * panel, and between an inventory slot and the pointer. The Fly methods each describe a Flight,
 * and Start moves its object into the flight layer and adds it to the shared list. Advance then
 * has Step move the flights on, and Land carries out what is due on arrival. Marking a flight as
 * over ends it, and the next Advance takes it out of the list.
 */
#include "platform/item_transporter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/module_loader.h"
#include "platform/platform.h"
#include "platform/pointer_input.h"
#include "platform/scene/scene_core.h"
#include "platform/scene_graph.h"

namespace platform {
namespace {

struct Course {
  double seconds;
  double arc;  // how far the path bows upwards, as a share of its length
};

constexpr Course FROM_SCENE{0.7, 0.2};
constexpr Course TO_CURSOR{0.12, 0};
constexpr Course BACK_TO_SLOT{0.3, 0};
constexpr double INVENTORY_ARRIVAL_SCALE = 0.64;
constexpr double TASK_PANEL_ARRIVAL_SCALE = 0.3;

// Stay and RevealTarget leave the object in the flight layer where it landed. FollowCursor keeps
// its flight going after arrival, with the object held at the pointer.
enum class Arrival { Stay, RevealTarget, AttachToTarget, FollowCursor };

struct Flight {
  Obj object;
  Obj target;
  Course course;
  Arrival arrival;
  std::optional<double> end_scale;
  Callback on_end;

  Vec2 from, to, start_scale;
  double elapsed = 0;
  bool arrived = false;
  bool over = false;
};

}  // namespace

struct ItemTransporter::State {
  explicit State(Platform& platform) : platform(platform), scene(platform.scene().core()) {}

  // False once the object has been deleted, made anew or attached somewhere else; its flight then goes on without it.
  bool Carries(const Flight& flight) const {
    return flight.object.Exists() && flight.object.parent() == scene.layers().flights;
  }

  // Moves the object into the flight layer without changing how it looks.
  void Lift(const Obj& object) const {
    const Node* parent = object.parent().node();
    const Transform outer = parent ? parent->ScreenTransform() : Transform{};
    object.StopAnimation(PropXy::Pos).SetPos(object.ScreenPos()).SetAng(object.ScreenAng());
    // The lengths of the parent's axes give its scale on screen: a scale of 0.5 under an axis 2
    // long becomes 1. All of this is worked out before AttachTo, while the object still has its
    // old parent.
    object.SetScale({object.scale().x * Distance(outer.x_axis, {}), object.scale().y * Distance(outer.y_axis, {})});
    object.AttachTo(scene.layers().flights);
  }

  void Start(Flight flight) {
    const Obj& object = flight.object;
    // An earlier flight that still holds the object is ended, or both would move it. It is not
    // landed after that, so an on_end that was still due is not called.
    for (const auto& other : flights) other->over |= object.Exists() && other->object == object && Carries(*other);
    Lift(object);
    if (flight.end_scale) object.StopAnimation(PropXy::Scale);
    flight.from = object.pos();
    flight.start_scale = object.scale();
    flight.to = flight.target.ScreenPos();
    flights.push_back(std::make_shared<Flight>(std::move(flight)));
  }

  // True in the tick in which it arrives.
  bool Step(Flight& flight, double seconds) const {
    flight.elapsed += seconds;
    const bool there = flight.elapsed > flight.course.seconds - TIME_SLACK;
    // Eases in and out: after a quarter of the time the share is about 0.15, at half time it is
    // 0.5.
    const double share = there ? 1 : (1 - std::cos(PI * flight.elapsed / flight.course.seconds)) / 2;
    if (flight.arrival == Arrival::FollowCursor) {
      flight.to = platform.pointer().position();
    } else if (flight.target.Exists()) {
      flight.to = flight.target.ScreenPos();
    }
    if (Carries(flight)) {
      // Zero at both ends and highest half way: an arc of 0.2 over a distance of 500 gives 4 * 0.5
      // * 0.5 * 0.2 * 500 = 100, which is taken off y to go up.
      const double rise = 4 * share * (1 - share) * flight.course.arc * Distance(flight.from, flight.to);
      flight.object.SetPos(Lerp(flight.from, flight.to, share) - Vec2{0, rise});
      if (const auto scale = flight.end_scale)
        flight.object.SetScale(Lerp(flight.start_scale, {*scale, *scale}, share));
    } else if (flight.arrived) {
      // Before arrival a flight without its object runs on, so that on_end is still called; after
      // it, nothing is left to do.
      flight.over = true;
    }
    return there && !std::exchange(flight.arrived, true);
  }

  void Land(Flight& flight) const {
    flight.over = flight.arrival != Arrival::FollowCursor;
    if (flight.arrival == Arrival::RevealTarget) flight.target.SetScale(1);
    if (flight.arrival == Arrival::AttachToTarget && Carries(flight)) {
      if (flight.target.Exists()) {
        flight.object.AttachTo(flight.target).SetPos({});
      } else {
        flight.object.Delete();
      }
    }
    if (flight.on_end) scene.Call(flight.on_end);
  }

  Platform& platform;
  SceneCore& scene;
  std::vector<std::shared_ptr<Flight>> flights;  // in start order
  bool paused = false;
};

ItemTransporter::ItemTransporter(Platform& platform) : state_(std::make_unique<State>(platform)) {}
ItemTransporter::~ItemTransporter() = default;

void ItemTransporter::FlySceneToInventory(const Obj& object, const Obj& target, bool first_item, Callback on_end) {
  const Arrival arrival = first_item ? Arrival::RevealTarget : Arrival::Stay;
  state_->Start({object, target, FROM_SCENE, arrival, INVENTORY_ARRIVAL_SCALE, std::move(on_end)});
}

void ItemTransporter::FlySceneToTaskPanel(const Obj& object, const Obj& target, Callback on_end) {
  state_->Start({object, target, FROM_SCENE, Arrival::Stay, TASK_PANEL_ARRIVAL_SCALE, std::move(on_end)});
}

void ItemTransporter::FlyInventoryToCursor(const Obj& object, const Obj& slot, Callback on_end) {
  state_->Start({object, slot, TO_CURSOR, Arrival::FollowCursor, std::nullopt, std::move(on_end)});
}

void ItemTransporter::FlyCursorToInventory(const Obj& object, const Obj& target, double end_scale, Callback on_end) {
  state_->Start({object, target, BACK_TO_SLOT, Arrival::AttachToTarget, end_scale, std::move(on_end)});
}

void ItemTransporter::Stop(const Obj& object) {
  for (const auto& flight : state_->flights) {
    if (flight->over || flight->object != object || flight->arrival != Arrival::FollowCursor) continue;
    flight->over = true;
    // However quick the hand was, a drop is judged where the pointer is.
    if (state_->Carries(*flight)) object.SetPos(state_->platform.pointer().position());
  }
}

void ItemTransporter::SetPaused(bool paused) { state_->paused = paused; }
Obj ItemTransporter::layer() const { return state_->scene.layers().flights; }

bool ItemTransporter::IsFlying() const {
  // An object that has reached the pointer and follows it no longer counts as flying.
  return std::ranges::any_of(state_->flights, [](const auto& flight) { return !flight->over && !flight->arrived; });
}

void ItemTransporter::Advance(double seconds) {
  std::erase_if(state_->flights, [](const auto& flight) { return flight->over; });
  if (state_->paused || state_->platform.loader().IsLevelPaused()) return;
  // Landing calls on_end, which may start new flights and so change the list; arrivals are
  // therefore gathered first and landed after the walk.
  std::vector<std::shared_ptr<Flight>> arrivals;
  for (const auto& flight : state_->flights) {
    if (state_->Step(*flight, seconds)) arrivals.push_back(flight);
  }
  for (const auto& flight : arrivals) {
    if (!flight->over) state_->Land(*flight);
  }
}

void ItemTransporter::Clear() {
  // Nothing is landed: no on_end is called, and objects in flight are not moved or deleted here.
  state_->flights.clear();
  state_->paused = false;
}

}  // namespace platform
