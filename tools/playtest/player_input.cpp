// The player's hands: pointer and keyboard.
#include <algorithm>
#include <cmath>

#include "platform/keyboard.h"
#include "platform/pointer_input.h"
#include "playtest/player.h"
#include "playtest/reach.h"

namespace playtest {

namespace {

constexpr double MOVE_STEP = 24;
// Searching a covered object for a free point is dear, so the looks get rarer as the wait gets longer.
constexpr double LOOK_INTERVAL_SHARE = 0.1;
// An item from a bar has to catch up with the pointer before it can be dropped.
constexpr double LONGEST_CATCH_UP = 1;

struct Bar {
  const char* slot_prefix;
  const char* left_arrow;
  const char* right_arrow;
  const char* handle;  // a press on it brings the bar back when it has hidden itself
};

constexpr Bar BARS[] = {
    {"hub_int_inventory_", "obj_int_inventory_btn_left", "obj_int_inventory_btn_right", "spr_int_inventory"},
    {"hub_int_itempanel_", "obj_int_itempanel_btn_left", "obj_int_itempanel_btn_right", ""},
};

const Bar* BarHolding(const Obj& object) {
  for (Obj link = object; link.Exists(); link = link.parent()) {
    for (const Bar& bar : BARS) {
      if (link.name().starts_with(bar.slot_prefix)) return &bar;
    }
  }
  return nullptr;
}

}  // namespace

bool Player::CanReach(std::string_view name) {
  return platform().scene().Exists(name) && platform().pointer().ReachablePoint(obj(name));
}

Vec2 Player::AwaitReach(std::string_view name) {
  const double start = app().platform().now();
  for (;;) {
    const Obj object = obj(name);  // anew each time: the level may have switched
    if (object.Exists()) {
      if (const auto point = platform().pointer().ReachablePoint(object)) return *point;
    }
    const double waited = platform().now() - start;
    if (waited > PATIENCE) {
      throw PlayError(Join("expected to reach ", name, ", but ", WhyUnreachable(platform(), object)));
    }
    BringIntoView(object);
    Wait(std::max(TICK, waited * LOOK_INTERVAL_SHARE));
  }
}

void Player::BringIntoView(const Obj& object) {
  const Bar* bar = BarHolding(object);
  if (!bar || !object.input()) return;
  const double middle = (CentreOf(obj(bar->left_arrow)).x + CentreOf(obj(bar->right_arrow)).x) / 2;
  const Obj arrow = obj(CentreOf(object).x < middle ? bar->left_arrow : bar->right_arrow);
  const Obj button = CentreOf(arrow).y > platform::FIELD_HEIGHT ? obj(bar->handle) : arrow;
  if (const auto point = platform().pointer().ReachablePoint(button)) {
    PressAt(*point);  // at once: a tick later a sliding item may lie there
    Release();
  }
}

void Player::Hover(std::string_view name) { Hover(AwaitReach(name)); }

void Player::Hover(Vec2 point) {
  platform().pointer().Move(point);
  Tick();
}

void Player::Press(std::string_view name) {
  Hover(name);
  Vec2 point = AwaitReach(name);  // a hover can move or cover things
  if (options_.before_press) {
    const double told = platform().now();
    options_.before_press(name);
    if (platform().now() != told) point = AwaitReach(name);
  }
  PressAt(point);
}

void Player::Press(Vec2 point) {
  Hover(point);
  if (options_.before_press) options_.before_press("");
  PressAt(point);
}

void Player::PressAt(Vec2 point) {
  platform().pointer().Move(point);
  platform().pointer().Press();
  Tick();
}

void Player::Release() {
  platform().pointer().Release();
  Tick();
}

void Player::Click(std::string_view name) {
  Press(name);
  Release();
}

void Player::Click(Vec2 point) {
  Press(point);
  Release();
}

void Player::MoveTo(Vec2 point) {
  const Vec2 from = platform().pointer().position();
  const int steps = std::max(2, static_cast<int>(std::ceil(Distance(from, point) / MOVE_STEP)));
  for (int step = 1; step < steps; ++step) Hover(from + (point - from) * (static_cast<double>(step) / steps));
  Hover(point);
}

// Moves the held pointer, and waits there until the object has come to rest.
void Player::Carry(std::string_view name, Vec2 to) {
  MoveTo(to);
  const Obj object = obj(name);
  const double deadline = platform().now() + LONGEST_CATCH_UP;
  while (object.Exists() && platform().now() < deadline) {
    const Vec2 before = object.ScreenPos();
    Tick();
    if (object.Exists() && object.input() && object.ScreenPos() == before) break;
  }
}

void Player::Grab(std::string_view name) {
  Press(name);
  if (platform().pointer().dragged().Exists()) return;
  Release();
  throw PlayError(Join("expected to drag ", name, ", but pressing it starts no drag"));
}

void Player::Drag(std::string_view name, std::string_view target) {
  Grab(name);
  if (!obj(target).Exists()) {
    throw PlayError(Join("expected to drop ", name, " on ", target, ", but there is no such object"));
  }
  const Vec2 goal = CentreOf(obj(target));
  Carry(name, goal);
  // It may hang beside the pointer, by where it was grabbed.
  if (obj(name).Exists() && Distance(CentreOf(obj(name)), goal) > 1) Carry(name, goal + (goal - CentreOf(obj(name))));
  Release();
}

void Player::Drag(std::string_view name, Vec2 by) {
  Grab(name);
  Carry(name, platform().pointer().position() + by);
  Release();
}

void Player::Key(std::string_view name) {
  const auto stroke = platform::KeyFromName(name);
  if (!stroke) throw PlayError(Join("there is no key \"", name, "\""));
  platform().keyboard().Press(*stroke);
  Tick();
}

void Player::Type(std::string_view text) {
  WaitUntil("a text field with the focus", [this] { return platform().keyboard().IsTyping(); });
  platform().keyboard().Type(text);
  Tick();
}

}  // namespace playtest
