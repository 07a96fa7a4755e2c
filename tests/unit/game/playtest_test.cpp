// The scripted player itself: a check that cannot fail would make every other test worthless.
#include <fstream>

#include "levels/kit/chapter_start.h"
#include "platform/audio_mixer.h"
#include "playtest/auto/contact_sheet.h"
#include "playtest/reach.h"
#include "shared/interface/interface.h"
#include "shared/locks.h"
#include "shared/navigation.h"
#include "support/game_test.h"

namespace {

using playtest::PlayError;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A chapter with two plain rooms and three flags in a fixed order. The order matters: a jump to
// clk_second marks clk_first done and leaves clk_second itself still to do.
void StartDrill(Level& level, const std::optional<std::string>& parameter) {
  const auto room = [](std::string name) {
    // The factory keeps its own copy of the name, as the parameter is gone once room has returned.
    return [name = std::move(name)](Level& owner) { return std::make_unique<Location>(owner, name); };
  };
  StartChapter(level,
               {.level = "drill",
                .start_room = "rm_drill",
                .rooms = {room("rm_drill"), room("rm_annex")},
                .progress_names_room = {{"clk_first"}, {"clk_second"}, {"clk_third"}}},
               parameter);
}

class Playtest : public GameTest {
 protected:
  Playtest() : GameTest({{"drill", StartDrill}}) {}

  // Passes only if the script throws a PlayError whose text contains the message. A script that
  // runs through, or throws something else, fails the test, and the script is printed with it.
  void ExpectFailure(const std::string& script, const std::string& message) {
    EXPECT_THAT([&] { Play(script); }, ThrowsMessage<PlayError>(HasSubstr(message))) << script;
  }
  // Starts its own timer again from the timer's callback, so from the first call on there is
  // always something pending. Tests use it to show that waiting does not depend on everything
  // having stopped.
  void Blink() {
    obj("tmr_drill_blink").StartTimer(0.2, [this] { Blink(); });
  }
};

TEST_F(Playtest, AJumpSetsUpTheStoryAndARelaunchContinuesIt) {
  options().mode = GameMode::Custom;
  // Play returns what the script printed, so this one comparison shows that the script ran to its
  // last line and that the room entered by goto was kept over the relaunch.
  EXPECT_EQ(Play(R"(
    jump drill clk_second   # a comment
    expect state gamemode_custom.hint = 0
    goto rm_annex
    relaunch
    expect state progress.std.flags.clk_first.done = 1
    expect state progress.std.flags.clk_second.done = 0
    expect zones =
    print room
  )"),
            "room = rm_annex\n");
}

TEST_F(Playtest, AFailureSaysWhereAndWhy) {
  // Has to come before the jump, which launches the game and so removes the condition tested here.
  ExpectFailure("settle", "has not been launched");
  Jump("drill");
  const std::pair<const char*, const char*> cases[] = {
      {"\nexpect room = rm_annex", "script:2: expect room = rm_annex\nexpected \"rm_annex\", but found \"rm_drill\""},
      {"expect spr_drill_button pos_x = 200.1", "found \"200\""},
      {"expect spr_drill_typo alp = 1", "there is no object spr_drill_typo"},
      {"print state progress.std.typo", "the state has no \"typo\""},
      {"click spr_drill_buried", "covered by spr_drill_lid"},
      {"click spr_drill_unseen", "obj_drill_hidden is invisible"},
      {"click spr_drill_distant", "off the screen"},
      {"click inv_peg1", "parked under drill_inv_hub"},
      {"drag spr_drill_button 10 10", "starts no drag"},
      {"drag spr_drill_plank", "usage: drag NAME TARGET, or drag NAME DX DY"},
      {"wait soon", "expected a number"},
      {"dance", "no command"},
      {"goto rm_typo", "no room"},
      {"include tests/typo.play", "cannot read"},
      {"jump drill clk_typo", "no flag"},
  };
  for (const auto& [script, message] : cases) ExpectFailure(script, message);
}

TEST_F(Playtest, AFaultOrALockThatStaysFailsTheRun) {
  Jump("drill");
  // The fault arises inside the game's own press handler, not in a command of the script, and
  // still has to fail the click that set it off.
  obj("spr_drill_button").OnPress([this] { obj("spr_drill_typo").SetAlp(0); });
  ExpectFailure("click spr_drill_button", "spr_drill_typo");

  // Nothing releases this lock, so settle cannot succeed. The message has to name the lock by the
  // text given here, which tells a maintainer which one was left behind.
  level().locks().CustomLock(true, "forgotten");
  ExpectFailure("settle", "stays locked by obj_int_lock_forgotten");
}

TEST_F(Playtest, ASoundWithNeitherAFileNorAStandInFailsTheRun) {
  Jump("drill");
  platform::AudioMixer& mixer = platform().mixer();
  // These four have to pass without a failure. Without them, the two failures expected below could
  // come from a check that rejects every sound.
  mixer.Play(platform::Channel::Sfx, "assets/levels/common/audio/aud_click_menu");
  mixer.Play(platform::Channel::Voice, "assets/levels/common/audio/level2/aud_mother_1_voc");
  mixer.Play(platform::Channel::Soundtrack, "assets/levels/common/audio/aud_maintheme_mus", true);
  mixer.Play(platform::Channel::Soundtrack, "assets/levels/common/audio/mus_env/aud_track7_mus_env");
  EXPECT_NO_THROW(Wait(0.1));
  // Each is reported at the tick after it is played, and the run could go on from there.
  const struct {
    platform::Channel channel;
    std::string path;
    std::string channel_name;
  } unserved[] = {
      {platform::Channel::Env, "assets/levels/common/audio/level1/aud_humdrum_env", "env"},
      {platform::Channel::Soundtrack, "assets/levels/common/audio/aud_humdrum_mus", "soundtrack"},
  };
  for (const auto& [channel, path, channel_name] : unserved) {
    mixer.Play(channel, path, true);
    EXPECT_THAT([&] { Wait(0.1); }, ThrowsMessage<PlayError>(HasSubstr("the sound \"" + path + "\" on " + channel_name +
                                                                       " has neither a file nor a stand-in")));
  }
}

TEST_F(Playtest, AScriptThatIncludesItselfFails) {
  const auto file = data_dir() / "loop.play";
  // The stream is a temporary, closed at the end of this statement, so the line is on disk before
  // the script is read. The file includes itself by its full path, and only the limit on nesting
  // ends that.
  std::ofstream(file) << "include " << file.string();
  ExpectFailure("include " + file.string(), "nested too deeply");
}

TEST_F(Playtest, SettlingWaitsForAnActionButNotForLoopsOrLongTimers) {
  Jump("drill");
  bool action_over = false, long_timer_over = false;
  Blink();
  platform().scene().Delay(30, [&] { long_timer_over = true; });
  // The action is a chain: a fade of 8 under a lock, then a delay of 1 that starts only after the
  // lock is released. Settling must last through both, about 9 in all, and so cannot go by locks
  // alone, yet it must not wait for the timer of 30 or for the blinking.
  obj("spr_drill_button").OnPress([&] {
    level().locks().Lock(true);
    obj("spr_drill_lid").FadeTo(0, 8, [&] {
      level().locks().Lock(false);
      platform().scene().Delay(1, [&] { action_over = true; });
    });
  });

  Play("click spr_drill_button\nsettle");
  EXPECT_TRUE(action_over);
  EXPECT_FALSE(long_timer_over);
}

// The contact sheet looks on as a script runs, and names the pictures it saved.
class ContactSheetTest : public Playtest {
 protected:
  std::vector<std::string> Pictures(const std::string& script) {
    // Each call gets a folder of its own, so the second call in a test neither lists the pictures
    // of the first nor continues their numbers.
    const std::filesystem::path folder = data_dir() / Join("sheet", ++sheets_);
    playtest::ContactSheet sheet(*this, folder);
    options().after_tick = [&sheet] { sheet.Look(); };
    // A press at a point arrives with an empty name, and that is how the sheet is told which of
    // the two kinds of press is coming.
    options().before_press = [&sheet](std::string_view name) { sheet.BeforePress(!name.empty()); };
    Play(script);
    // Both hooks refer to the local sheet, so they are taken off before the pictures are listed.
    options().after_tick = nullptr;
    options().before_press = nullptr;
    std::vector<std::string> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) pictures.push_back(entry.path().filename());
    // A directory is listed in no particular order. The names start with a number padded with
    // zeros, so sorting them restores the order in which they were taken.
    std::ranges::sort(pictures);
    return pictures;
  }

 private:
  int sheets_ = 0;
};

// A place is pictured standing still even when the script presses in it at once, by a name or at a point, and the
// press leads away: the press waits for it, or at a point, where waiting could miss a moving thing, it is pictured as
// it is.
TEST_F(ContactSheetTest, PicturesAPlaceThatTheScriptLeavesAtOnce) {
  Jump("drill");
  Blink();  // something always moves, so the player never merely waits
  double pressed_at = 0;
  obj("spr_drill_button").OnPress([this, &pressed_at] {
    pressed_at = platform().now();
    level().navigation().GotoRoom("rm_annex");
  });
  const double entered_at = platform().now();
  EXPECT_THAT(Pictures("click spr_drill_button\nwait 2"),
              testing::ElementsAre("0001_rm_drill.png", "0002_rm_annex.png"));
  // The press was the script's first command, so a gap of over 0.5 shows that it was held back
  // until the room had been pictured.
  EXPECT_GT(pressed_at - entered_at, 0.5);

  Goto("rm_drill");
  const Vec2 button = playtest::CentreOf(obj("spr_drill_button"));
  EXPECT_THAT(Pictures(Join("click ", static_cast<int>(button.x), " ", static_cast<int>(button.y), "\nwait 2")),
              testing::ElementsAre("0001_rm_drill.png", "0002_rm_annex.png"));
}

// A notice or a side button caught sliding in as the script presses is waited for; a puzzle's buttons that come in
// after its first picture, as with its first step, give it another.
TEST_F(ContactSheetTest, PicturesAPlaceWithItsNoticesAndButtonsAtRest) {
  Jump("drill");
  Wait(1);
  obj("spr_drill_button").OnPress([this] {
    level().ui().ButtonInfoShow();
    level().ui().ButtonResetShow();
  });
  obj("spr_drill_plank").OnPress([this] { level().navigation().GotoRoom("rm_annex"); });
  // The suffix -2 marks the second picture of the same room, taken once the notice and the button
  // are in and before the press on the plank leads away.
  EXPECT_THAT(Pictures("click spr_drill_button\nclick spr_drill_plank\nwait 2"),
              testing::ElementsAre("0001_rm_drill.png", "0002_rm_drill-2.png", "0003_rm_annex.png"));
}

TEST_F(Playtest, ADragPutsCentreOnCentreWhereverItGrabs) {
  // The first drag names a target, and the plank ends up on its centre at (700, 400). The second
  // gives a distance from there: 700 - 50 = 650 and 400 + 25 = 425.
  Play(R"(
    jump drill
    drag spr_drill_plank obj_drill_place
    expect spr_drill_plank pos_x = 700
    expect spr_drill_plank pos_y = 400
    drag spr_drill_plank -50 25
    expect spr_drill_plank pos_x = 650
    expect spr_drill_plank pos_y = 425
  )");
}

TEST_F(Playtest, ADragFetchesItsItemFromEitherEndOfAHiddenBar) {
  Jump("drill", "", [](ProfileState& fresh) { fresh.inventory_autohide = true; });
  std::string dropped;
  for (int i = 1; i <= 10; ++i) {
    const Obj peg = obj(Join("inv_peg", i));
    // The handler holds its own copy of peg, because the loop variable is gone by the time of the
    // drop. A drop beside the place adds "missed", so the comparison at the end also catches a
    // drag that ends off its target.
    peg.On(Trigger::Drop, [&, peg] { dropped += peg.DropsOn(obj("obj_drill_place")) ? peg.name() + " " : "missed "; });
    level().ui().InventoryItemAdd(peg.name());
  }
  // The order goes from the first item to the last and back to the second, so the bar has to be
  // moved both ways. The wait before each drag gives it time to hide again.
  for (const char* peg : {"inv_peg1", "inv_peg10", "inv_peg2"}) {
    Wait(15);
    Drag(peg, "obj_drill_place");
  }
  EXPECT_EQ(dropped, "inv_peg1 inv_peg10 inv_peg2 ");
}

}  // namespace
