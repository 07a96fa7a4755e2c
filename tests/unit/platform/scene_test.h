/*
 * Gives the scene tests a fixture that loads a scene from an XML string, moves time on in fixed
 * ticks and records callbacks by name. Show starts a fresh platform and an empty list, while Load
 * adds to the running one and attaches nothing.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/module_loader.h"
#include "platform/pointer_input.h"
#include "platform/scene_graph.h"
#include "unit/platform/services_test.h"

namespace platform {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

inline void PrintTo(Vec2 point, std::ostream* out) { *out << "(" << point.x << ", " << point.y << ")"; }
MATCHER_P2(IsAt, x, y, "") { return Distance(arg, Vec2(x, y)) < 1e-6; }

// A scene written in the test, and a list of the callbacks that it has made.
class SceneTest : public ServicesTest {
 protected:
  static constexpr double TICK = 1.0 / 60;

  // A test that provokes a fault on purpose has to remove it with TakeFaults, or it fails here.
  void TearDown() override { EXPECT_THAT(platform().faults(), IsEmpty()); }

  SceneGraph& scene() { return platform().scene(); }
  PointerInput& pointer() { return platform().pointer(); }
  Obj obj(std::string_view name) { return scene()[name]; }

  Obj Load(const std::string& objects, const TreeOptions& options = {}) {
    Write("assets/room/mod_room.xml", "<scene>" + objects + "</scene>");
    return platform().loader().LoadTree("assets/room/mod_room", options);
  }
  // Starts afresh with the objects on screen, in a group named "room".
  void Show(const std::string& objects, PlatformInfo info = {}) {
    Restart(std::move(info));
    calls_.clear();
    Load("<group name='room'>" + objects + "</group>").AttachTo(scene().level_layer());
  }

  void Tick(int ticks = 1) {
    for (int i = 0; i < ticks; ++i) platform().Advance(TICK);
  }
  // Rounds to the nearest tick, since the division may fall just short of a whole number and a
  // plain cast would then lose a tick.
  void Wait(double seconds) { Tick(static_cast<int>(std::lround(seconds / TICK))); }

  // The callback holds a pointer to the fixture and its own copy of the name.
  Callback Note(std::string what) {
    return [this, what] { calls_.push_back(what); };
  }
  std::vector<std::string> TakeCalls() { return std::exchange(calls_, {}); }

 private:
  std::vector<std::string> calls_;
};

}  // namespace platform
