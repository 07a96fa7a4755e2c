// The moments in chapter 3's searches and minigames that a script cannot time.
#include "levels/levels.h"
#include "shared/interface/interface.h"
#include "support/game_test.h"

namespace {

class Level3InPlay : public GameTest {
 protected:
  Level3InPlay() : GameTest(GameLevels()) {}

  // Sets out from the start while the first searchlight lies on it, and gives how far the walker gets. No light sweeps
  // the start on the board, so the first one is moved to where its spot does.
  double WalkIntoTheLight(const std::string& stem) {
    const Obj walker = obj(Join("spr_", stem, "_footprints"));
    const Obj light = obj(Join("spr_", stem, "_searchlight_1"));
    const Obj beam = obj(Join("spr_", stem, "_searchlight_backlight_circle_1"));
    const Vec2 start = walker.ScreenPos();
    light.SetPos(light.parent().ToLocal(start) - Vec2{beam.pos().x, 0});
    Hover(Join("spr_", stem, "_backlight_3"));
    WaitUntil("the beam on the walker", [&] { return platform::Distance(beam.ScreenPos(), start) < 10; });
    Click(obj(Join("spr_", stem, "_backlight_3")).ScreenPos());

    const double halted_at = light.ang();
    Wait(0.8);
    const double way = platform::Distance(walker.ScreenPos(), start);
    EXPECT_EQ(light.ang(), halted_at);
    EXPECT_TRUE(level().ui().IsInputLocked());

    Wait(0.5);
    EXPECT_EQ(platform::Distance(walker.ScreenPos(), start), 0);
    EXPECT_EQ(walker.alp(), 1);
    EXPECT_NE(light.ang(), halted_at);
    return way;
  }
};

TEST_F(Level3InPlay, ACaughtWalkerStartsOver) {
  Jump("level3", "win_stealth");
  Goto("mg_stealth");
  EXPECT_EQ(WalkIntoTheLight("stealth"), 0);
  Play("solve\ndismiss\nexpect room = rm_yard_3");
}

TEST_F(Level3InPlay, InTheReplayACaughtWalkerStillTakesOneStep) {
  Jump("levelscr");
  Goto("mg_stealth_scr");
  EXPECT_NEAR(WalkIntoTheLight("stealth_scr"), 88, 1);
  Play("solve\nsettle\nexpect room = rm_mysteryroom");
}

TEST_F(Level3InPlay, AChipInTheHandIsNotLostByQuitting) {
  Jump("level3", "win_safes");
  Goto("mg_safes");
  Drag("spr_safes_chip_1", "obj_safes_field_1");
  Press("spr_safes_chip_1");
  MoveTo({512, 340});
  Relaunch();
  Play("expect spr_safes_chip_1 parent = obj_safes_field_1");
}

// A loose piece in a search is tried only where the hand has carried it: a press, or a hand that trembles less than
// a drag needs, leaves it lying and says nothing.
TEST_F(Level3InPlay, ALoosePieceIsTriedOnlyWhereItIsCarried) {
  Jump("level3", "opn_body");
  Goto("ho_body");
  const Obj button = obj("spr_body_button_1");
  const Vec2 lies = button.ScreenPos();
  const double depth = button.pos_z();
  const Vec2 place = obj("obj_body_use_button").ScreenPos();
  const auto last_refusal = [this] {  // the wrong-use caption's variant, which each refusal changes
    const auto& shown = read_state().wrongapply;
    const auto last = shown.find("bbt_wrongapply");
    return last == shown.end() ? 0 : last->second;
  };
  const struct {
    const char* what;
    std::vector<Vec2> path;  // of the pointer after a press on the piece
    bool refused;
    bool placed;
  } cases[] = {
      {"a press", {}, false, false},
      {"a hand that trembles", {lies + Vec2{3, 2}, lies + Vec2{-2, -1}, lies + Vec2{1, 0}}, false, false},
      {"a drag to an empty spot", {lies + Vec2{0, 200}}, true, false},
      {"a drag that comes back", {lies + Vec2{0, 60}, lies + Vec2{0, 1}}, true, false},
      {"a drag onto its place", {place}, false, true},
  };
  for (const auto& [what, path, refused, placed] : cases) {
    const int refusal = last_refusal();
    Press(lies);
    for (const Vec2 point : path) MoveTo(point);
    Release();
    Settle();
    EXPECT_EQ(last_refusal() != refusal, refused) << what;
    EXPECT_EQ(obj("obj_body_use_button").Exists(), !placed) << what;
    if (!placed) {
      EXPECT_EQ(button.ScreenPos(), lies) << what;
      EXPECT_EQ(button.pos_z(), depth) << what;
      EXPECT_TRUE(CanReach("spr_body_button_1")) << what;
    }
  }
}

TEST_F(Level3InPlay, TheBodysLastTaskShowsAtEveryEntry) {
  Jump("level3", "opn_body");
  Goto("ho_body");
  Drag("spr_body_button_1", "obj_body_use_button");
  Drag("spr_body_syringe_1", "obj_body_use_syringe");
  for (const char* thing : {"battery", "beaker", "compass", "eye", "inkwell", "jowl", "magnifier", "notebook", "patch",
                            "scissors", "tourniquet"}) {
    Click(Join("spr_body_", thing));
  }
  Settle();
  Goto("rm_yard_3");
  Play("dismiss");
  Goto("ho_body");
  Play("expect obj_body_taskpanel parent = obj_int_taskpanel_impl\nexpect spr_body_key_task alp = 1");
}

// A piece that an action hands to the bag flies off by itself; a press that reaches for it as it goes finds nothing
// beneath: not the wire's remark at the fence, nor, once the valve's close-up has closed, the fence's gate in the room.
TEST_F(Level3InPlay, APressAfterAPieceOnItsWayToTheBagFindsNothing) {
  const auto reach_for = [&](const std::string& piece) {
    WaitUntil("the piece on show", [&] { return obj(piece).alp() == 1; });
    const Vec2 at = obj(piece).ScreenPos();
    WaitUntil("the piece in the bag", [&] { return !obj(piece).Exists() && !level().ui().IsInputLocked(); });
    Click(at);
    Settle();
  };
  Jump("level3", "use_magnet_3");
  Play("click gzz_infrontoflaboratory_fence_3\nsettle\ndrag inv_magnet_3 obj_fence_3_use_magnet_3");
  reach_for("spr_fence_3_drawerpart_3_2");
  EXPECT_EQ(Play("print txt_int_blackbartext shown_text"), "txt_int_blackbartext shown_text = \n");

  Jump("level3", "use_wrench_3");
  Play("click gzz_infrontoflaboratory_pipe_3\nsettle\nclick spr_pipe_3_collect_2\ndismiss");
  Play("drag inv_wrench_3 obj_pipe_3_use_wrench_3");
  reach_for("spr_pipe_3_faucet");
  EXPECT_EQ(Play("print zones"), "zones = \n");
}

}  // namespace
