// The commands that play by themselves are the proof of every chapter, so they must be able to fail.
#include <fstream>
#include <sstream>

#include "fixtures/lodge_chapter.h"
#include "playtest/auto/relaunch_check.h"
#include "playtest/script.h"
#include "shared/interface/interface.h"

namespace {

using playtest::PlayError;
using testing::AllOf, testing::HasSubstr, testing::ThrowsMessage;

// Opens the lodge chapter before each test body, so a test may delete or alter its objects at once
// and only then set a command going.
class SelfPlay : public LodgeTest {
 protected:
  SelfPlay() { Jump("lodge"); }

  // The one check goes to the runner, which uses it during the script, and is finished here after
  // the last line. Either call may throw, so callers wrap the whole of this method when they
  // expect a PlayError.
  void PlayWithRelaunches(const std::string& script, const playtest::Stretch& stretch = {}) {
    playtest::RelaunchCheck check(*this, stretch);
    std::istringstream lines(script);
    std::ostringstream out;
    playtest::ScriptRunner(*this, out, {.relaunch_check = &check}).Run(lines, "script");
    check.Finish();
  }
};

TEST_F(SelfPlay, RoamFindsItsWayThroughNestedZonesAndCloseUps) {
  obj("gho_lodge_chest").Delete();  // the lodge's searches and its puzzle have no solvers
  obj("gmg_lodge_dial").Delete();
  obj("gzz_lodge_sofa").Delete();
  Play("roam use_pin");
  EXPECT_TRUE(Done("use_pin"));
}

TEST_F(SelfPlay, FollowingHintsTravelsSkipsAndSearches) {
  Play("follow-hints win_chest");
  EXPECT_TRUE(Done("clk_bell"));
  EXPECT_THAT(calls_, testing::Contains("Skip win_dial 1"));
}

TEST_F(SelfPlay, ADeadEndIsReportedWithWhatIsLeft) {
  // With these four objects gone get_pin can't be reached by either command, and the message must
  // name it as what is left. The second command starts in the level where the first has just
  // thrown.
  for (const char* gate : {"gho_lodge_chest", "gmg_lodge_dial", "gzz_lodge_sofa", "gzz_bureau_pigeonhole"}) {
    obj(gate).Delete();
  }
  for (const char* command : {"roam get_pin", "follow-hints get_pin"}) {
    EXPECT_THAT([&] { Play(command); },
                ThrowsMessage<PlayError>(AllOf(HasSubstr("is stuck"), HasSubstr("): get_pin"))));
  }
}

TEST_F(SelfPlay, TheRelaunchCheckNoticesAnItemThatIsNotSaved) {
  // The item is put straight into the bar with no progress behind it, so a relaunch has nothing to
  // bring it back from.
  level().ui().InventoryItemAdd("inv_casket");
  EXPECT_THAT([&] { PlayWithRelaunches("settle"); }, ThrowsMessage<PlayError>(HasSubstr("lost: inv_casket")));
}

// The pin's flag brings the pin and then the casket; a save whose row has them the other way round shows in the bar.
TEST_F(SelfPlay, TheRelaunchCheckNoticesABarThatComesBackInAnotherOrder) {
  Play("click gzz_lodge_bureau\nclick gzz_bureau_pigeonhole\nclick spr_pigeonhole_pin\nsettle");
  ASSERT_THAT(level().ui().InventoryItems(), testing::ElementsAre("inv_pin", "inv_casket"));
  // Only the saved row is turned round. The bar on screen still has the pin first, so both sides
  // hold the same items and differ in order alone.
  state().current_slot().common.inventory = {{"inv_casket", "inv_pin"}};
  EXPECT_THAT([&] { PlayWithRelaunches("settle"); },
              ThrowsMessage<PlayError>(HasSubstr("expected the same order of the inventory after a relaunch")));
}

TEST_F(SelfPlay, TheRelaunchCheckNoticesAZoneThatComesBackDifferent) {
  // The input is switched off on the live object alone, so the relaunched zone has one reachable
  // object more. The second line opens that zone, hence script:2.
  obj("spr_pigeonhole_pin").SetInput(false);
  EXPECT_THAT([&] { PlayWithRelaunches("click gzz_lodge_bureau\nclick gzz_bureau_pigeonhole"); },
              ThrowsMessage<PlayError>(AllOf(HasSubstr("script:2"), HasSubstr("gained: spr_pigeonhole_pin"))));
}

TEST_F(SelfPlay, TheRelaunchCheckComparesOnlyInItsStretch) {
  const auto first = data_dir() / "first.play", second = data_dir() / "second.play",
             unused = data_dir() / "unused.play";
  std::ofstream(first) << "settle\n";
  std::ofstream(second) << "settle\n";
  const std::string script = "include " + first.string() + "\ninclude " + second.string();
  // The script doesn't include unused.play, so a stretch can neither begin nor end there. These
  // cases run while the bar is still sound, so no lost item can be the cause of the failure.
  for (const auto& [stretch, failure] : std::initializer_list<std::pair<playtest::Stretch, std::string>>{
           {{.from = unused}, "the run never came to " + unused.string()},
           {{.until = unused}, "never came to " + unused.string() + " after the relaunches began"},
           {{.from = first, .until = first}, "ends where it begins"},
       }) {
    EXPECT_THAT([&] { PlayWithRelaunches(script, stretch); }, ThrowsMessage<PlayError>(HasSubstr(failure))) << failure;
  }

  level().ui().InventoryItemAdd("inv_casket");  // lost by every relaunch from here on
  // A stretch that ends before anything is compared is no proof.
  EXPECT_THAT([&] { PlayWithRelaunches(script, {.until = first}); },
              ThrowsMessage<PlayError>(HasSubstr("nothing was compared after a relaunch")));
  // Starting at the second file leaves the first one's settle uncompared, though the casket is
  // already in the bar; the failure must therefore name second.play.
  EXPECT_THAT(
      [&] { PlayWithRelaunches(script, {.from = second}); },
      ThrowsMessage<PlayError>(HasSubstr("second.play:1: settle\nexpected the same inventory after a relaunch")));
  EXPECT_THAT([&] { PlayWithRelaunches(script, {.from = first, .until = second}); },
              ThrowsMessage<PlayError>(HasSubstr("first.play:1: settle\nexpected the same inventory")));
}

}  // namespace
