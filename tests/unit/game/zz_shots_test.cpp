/*
 * Presses random objects of a running game for many steps and checks now and then that its
 * interface is still in a consistent state. The test parameter seeds the random numbers and also
 * picks the device and the way in, so a failing run can be repeated by its number. Faults are
 * gathered in a set along the way and reported at the end, while a broken state stops the run at
 * once.
 */
#include "fixtures/fixture_levels.h"
#include "levels/common/bonus_rooms.h"
#include "platform/module_loader.h"
#include "platform/pointer_input.h"
#include "platform/random.h"
#include "shared/chapter_loader.h"
#include "shared/interface/interface.h"
#include "shared/interface/window_stack.h"
#include "shared/navigation.h"
#include "shared/room_switcher.h"
#include "shared/zone_stack.h"
#include "support/game_test.h"
struct Pg : Location {
  using Location::Location;
  Obj LoadTree(std::string_view) override {
    return scene().Create(Kind::Group, name()).SetInputRect(Rect{-50, -50, 200, 200}).OnPress([this] { HidePage(); });
  }
  void HidePage() override { navigation().GotoRoom(navigation().last_played()); }
  void Close() override { bonus_rooms().ExitBonusRm(); }
};
struct Mash : GameTest, testing::WithParamInterface<int> {
  Mash()
      : GameTest(FixtureLevels([](ChapterTables& t, ChapterOptions&) {
          for (std::string n : {"rm_achievements", "rm_collectibles", "rm_collectibles2"})
            t.menu_rooms.push_back([n](Level& l) { return std::make_unique<Pg>(l, n); });
        })) {}
};
TEST_P(Mash, All) {
  platform::Random r(GetParam());
  bool droid = GetParam() % 2;
  if (droid) options().info.device = platform::Device::Android;
  // Lets a run go on past a fault, since the faults are collected here instead.
  options().fail_on_faults = false;
  std::set<std::string> faults;
  // Seeds 0, 1, 4, 5, 8 and 9 launch normally; the others jump straight to the fixture level.
  if (GetParam() % 4 < 2)
    Launch();
  else
    Jump("fixture");
  std::function<void(const Obj&, std::vector<Obj>&)> all = [&](const Obj& o, auto& v) {
    // Returning here skips the children too, so nothing below an object without input is pressed.
    if (!o.input()) return;
    if (o.handler(Trigger::Press) || o.drag()) v.push_back(o);
    for (auto& c : o.children()) all(c, v);
  };
  for (int i = 0; i < 2500; i++) {
    std::vector<Obj> v;
    all(platform().scene().root(), v);
    int k = r.Int(0, 200);
    if (k == 0) {
      for (auto& f : platform().TakeFaults()) faults.insert(f);
      Relaunch();
    } else if (k < 20 && droid) {
      Key("back");
    } else if (!v.empty()) {
      Obj o = v[r.Int(0, v.size() - 1)];
      auto& p = platform().pointer();
      p.Move(o.ScreenPos());
      if (getenv("V")) std::cout << "\npress " << p.ObjectAt(o.ScreenPos()).name();
      p.Press();
      // Turns some presses into drags, with a release at a random point.
      if (k % 5 == 0) {
        Wait(0.05);
        p.Move({r.Real(0, 1024), r.Real(0, 768)});
      }
      p.Release();
    }
    Wait(r.Real(0, 0.5));
    if (getenv("V"))
      std::cout << "  paused " << platform().loader().IsLevelPaused() << " lock " << level().ui().IsInputLocked() << " "
                << level().room().shown();
    if (i % 50 == 0) {
      Settle();
      bool win = level().ui().Find<WindowStack>()->IsAnyOpen();
      ASSERT_EQ(level().navigation().IsInSubRoom(), level().subroom().IsAnyShown());
      if (!win) {
        ASSERT_FALSE(platform().loader().IsLevelPaused());
        ASSERT_TRUE(obj(level().room().shown()).input() || level().navigation().IsInSubRoom());
      } else {
        int n = 0;
        for (auto& c : obj("int_window_hub").children()) n += c.input();
        ASSERT_EQ(n, 2);
      }
      // Leaves the credits, so that the remaining steps are spent in other rooms.
      if (!win && level().room().shown() == "rm_credits") Goto(level().chapter().current() ? "rm_porch" : "rm_menu");
    }
  }
  for (auto& f : platform().TakeFaults()) faults.insert(f);
  for (auto& f : faults) ADD_FAILURE() << f;
}
INSTANTIATE_TEST_SUITE_P(S, Mash, testing::Range(0, 12));
