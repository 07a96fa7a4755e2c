#include "shared/zone_stack.h"

#include <algorithm>
#include <ranges>

#include "platform/cursor_manager.h"
#include "shared/audio.h"
#include "shared/interface/interface.h"
#include "shared/locks.h"
#include "shared/navigation.h"
#include "shared/room_switcher.h"

namespace common {

namespace {

constexpr double ANIM_TIME = 0.5;
constexpr double BACKDROP_ALPHA = 0.8;
constexpr Vec2 OVERSHOOT{1.1, 1.1};
constexpr Vec2 FRAMELESS_CLOSE_BUTTON{162, -160};
constexpr std::string_view BLACK = "spr_subroom_black_screen";

Vec2 PictureSize(const Obj& zone) {
  if (zone.size() != Vec2{}) return zone.size();
  if (const auto rect = zone.input_rect()) return {rect->w, rect->h};
  const std::vector<Obj> children = zone.children();
  return children.empty() ? Vec2{} : children.front().size();
}

}  // namespace

void ZoneStack::Init() {
  obj("subroom").AttachTo(scene().level_layer());
  obj("subroom_input")
      .OnPress([this] { navigation().CloseSubRoom(); })
      .OnHover([this] { platform().cursors().Set(platform::Cursor::Down); },
               [this] { platform().cursors().Set(platform::Cursor::Default); });
}

std::vector<ZoneStack::Shown>::iterator ZoneStack::Find(std::string_view zone) {
  return std::ranges::find(stack_, zone, &Shown::zone);
}

void ZoneStack::Open(const std::string& zone, const ZoneOptions& options) {
  if (Find(zone) != stack_.end()) EndClosing(zone);  // opened again while it was shrinking away

  const Vec2 from = options.from.value_or(options.to);
  stack_.push_back({zone, from});
  obj(room().shown()).SetEnabled(false);
  // The catcher shares the zone's depth: attached later, the zone lies above it and above the zones below.
  obj("subroom_input").SetPosZ(std::ssize(stack_));
  const Obj picture = obj(zone).SetInput(false).AttachTo(obj("subroom"));
  Restack();

  picture.SetAlp(0).FadeTo(1, ANIM_TIME, {}, Ease::In);
  picture.SetPos(from).MoveTo(options.to, ANIM_TIME, {}, Ease::In);
  picture.SetScale(0).Animate(
      PropXy::Scale, {{0, {0, 0}}, {ANIM_TIME * 0.8, OVERSHOOT, Ease::InOut}, {ANIM_TIME, {1, 1}, Ease::InOut}});
  obj(BLACK).FadeTo(BACKDROP_ALPHA, ANIM_TIME);
  AfterAnimation(zone, [this, zone] { EndOpening(zone); });
  audio().PlaySfx("common/audio/aud_open_zz");

  BuildFrame(zone, options);
  RunHook(zone, &ZoneHooks::PreOpen);
}

void ZoneStack::BuildFrame(const std::string& zone, const ZoneOptions& options) {
  const Vec2 size = PictureSize(obj(zone));
  obj(zone).SetInputRect(Rect::Around({}, size));
  std::optional<Vec2> close_button = options.close_button;
  if (!close_button && options.frame == FrameKind::None) close_button = FRAMELESS_CLOSE_BUTTON;
  ui().ShowFrameSubroom(zone, options.frame);
  ui().ConstructFrameSubroom(size, close_button);
}

void ZoneStack::EndOpening(const std::string& zone) {
  Find(zone)->state = State::Open;
  Restack();
  obj(zone).SetInput(true);
  RunHook(zone, &ZoneHooks::Open);
}

void ZoneStack::Close(const std::string& zone) {
  const auto shown = Find(zone);
  if (shown == stack_.end() || shown->state == State::Closing) return;
  shown->state = State::Closing;
  const Vec2 to = shown->from;
  const Obj picture = obj(zone).SetInput(false);
  Restack();

  picture.FadeTo(0, ANIM_TIME).MoveTo(to, ANIM_TIME);
  picture.Animate(PropXy::Scale,
                  {{0, picture.scale()}, {ANIM_TIME * 0.2, OVERSHOOT, Ease::InOut}, {ANIM_TIME, {0, 0}, Ease::InOut}});
  if (std::ranges::count(stack_, State::Closing, &Shown::state) == std::ssize(stack_)) obj(BLACK).FadeTo(0, ANIM_TIME);
  AfterAnimation(zone, [this, zone] { EndClosing(zone); });
  audio().PlaySfx("common/audio/aud_close_zz");
  RunHook(zone, &ZoneHooks::PreClose);
}

void ZoneStack::EndClosing(const std::string& zone) {
  ui().HideFrameSubroom(zone);
  stack_.erase(Find(zone));
  obj("subroom_input").SetPosZ(std::ssize(stack_) - 1);  // under the zone that is now on top
  Restack();
  obj(zone).Detach();
  if (platform().info().IsPhoneOrTablet()) {
    scene().ReleasePictures(obj(zone));
    scene().ReleaseUnusedPictures();
  }
  RunHook(zone, &ZoneHooks::Close);
  if (stack_.empty() && !room().switching()) obj(room().shown()).SetEnabled(true);
}

// Brings the zones' depths, their close buttons, the layer and the input lock in line with the stack. A zone under one
// that is opening or open shows no close button of its own: the press would reach the catcher and close the top zone.
void ZoneStack::Restack() {
  double depth = 0;
  bool covered = false;
  for (const Shown& shown : std::views::reverse(stack_)) {
    ui().CoverFrameSubroom(shown.zone, covered);
    covered = covered || shown.state != State::Closing;
  }
  for (const Shown& shown : stack_) obj(shown.zone).SetPosZ(++depth);
  obj("subroom").SetLive(!stack_.empty());
  locks().CustomLock(std::ranges::count(stack_, State::Open, &Shown::state) != std::ssize(stack_), "subroom");
}

// On a timer of its own, so that nothing that a room does to its zone can leave the input locked.
void ZoneStack::AfterAnimation(const std::string& zone, Callback on_end) {
  const std::string timer = "tmr_subroom_" + zone;
  if (!scene().Exists(timer)) scene().Create(Kind::Timer, timer, obj("subroom"));
  obj(timer).StartTimer(ANIM_TIME, std::move(on_end));
}

void ZoneStack::RunHook(const std::string& zone, Callback ZoneHooks::*hook) {
  const auto found = hooks_.find(zone);
  if (found == hooks_.end()) return;
  if (const Callback call = found->second.*hook) platform().Guarded(call);
}

}  // namespace common
