/*
 * Checks which awards a player earns from timed searches, quick finds and puzzles, driving the
 * stopwatches and then reading the achievement state. Tests set the progress record first, since
 * the stopwatches read its times and flags when a search or puzzle is won. Time passes only
 * through Wait, or is written straight into the record.
 */
#include "levels/common/achievements.h"

#include "fixtures/porch.h"
#include "levels/common/stopwatches.h"
#include "platform/picture.h"
#include "shared/progress.h"

namespace {

using common_impl::Achievements;
using testing::IsEmpty, testing::UnorderedElementsAre, testing::UnorderedElementsAreArray;

class AchievementTest : public PorchTest {
 protected:
  common_impl::Stopwatches& watches() { return logic().stopwatches(); }
  // Searches in "ho_crate" and the puzzle "crate" both keep their time and flags in this one
  // entry.
  ProgressEntry& record() { return level().progress().Entry("win_crate"); }

  // A name counts as earned by being present in `done`; its value is not looked at.
  std::vector<std::string> Earned() {
    std::vector<std::string> names;
    for (const auto& [name, done] : state().achievements.done) names.push_back(name);
    return names;
  }

  // Relies on PassingHoStart adding to the time already in the record, so a search of minutes is
  // won without waiting.
  void WinSearchAfter(double seconds) {
    record().time_passing = seconds;
    watches().PassingHoStart();
    watches().PassingHoWin();
  }
};

TEST_F(AchievementTest, EachHasItsOwnPictureAndBothTexts) {
  // Pictures are numbered from 1, so the last number equals the size of the list.
  for (int picture = 1; picture <= std::ssize(Achievements::List()); ++picture) {
    const auto name = Achievements::GetNameAchiev(picture);
    ASSERT_TRUE(name) << picture;
    EXPECT_TRUE(platform().pictures().Find(Achievements::Icon(picture))) << *name;
    // A text id without a text is a fault.
    obj("txt_int_dialog").SetText(Join("str_achievements_name_", *name));
    obj("txt_int_dialog").SetText(Join("str_achievements_description_", *name));
  }
}

TEST_F(AchievementTest, NoticesTakeTurnsButEveryAwardIsKeptAtOnce) {
  for (const char* name : {"ho_one_min", "mg_one_min", "ho_one_min", "ho_ten_min"}) {
    logic().achievements().GiveAchiev(name);
  }
  EXPECT_EQ(obj("txt_int_achievements_achiev_name").text(), "str_achievements_name_ho_one_min");
  // The repeated "ho_one_min" gets no second notice: four calls give three names and three sounds.
  Wait(0.6);
  EXPECT_EQ(obj("txt_int_achievements_achiev_name").text(), "str_achievements_name_mg_one_min");
  EXPECT_THAT(Earned(), UnorderedElementsAre("ho_one_min", "mg_one_min", "ho_ten_min"));
  Wait(5);
  EXPECT_EQ(TimesPlayed("common/audio/aud_achievement_show"), 3);
  EXPECT_FALSE(obj("obj_int_achievements").visible());
}

TEST_F(AchievementTest, TheTimeOfASearchDecidesItsAwards) {
  Goto("ho_crate");
  record().hint_clk = true;
  // The limits show at the edges: 59 earns but 60 does not, 601 earns but 600 does not, and 180
  // still counts towards three in a row while 181 breaks the run.
  const std::pair<std::vector<double>, std::vector<std::string>> cases[] = {{{59}, {"ho_one_min"}},
                                                                            {{60, 600}, {}},
                                                                            {{601}, {"ho_ten_min"}},
                                                                            {{180, 180, 180}, {"ho_three_1"}},
                                                                            {{90, 90, 181, 90}, {}}};
  for (const auto& [times, earned] : cases) {
    state().achievements = {};
    for (const double seconds : times) WinSearchAfter(seconds);
    EXPECT_THAT(Earned(), UnorderedElementsAreArray(earned)) << times.front();
  }
  // At 200 seconds no time award applies, so only the three wins without a hint can earn anything.
  record().hint_clk = false;
  for (int i = 0; i < 3; ++i) WinSearchAfter(200);
  EXPECT_THAT(Earned(), UnorderedElementsAre("not_skip_ho_1"));
}

TEST_F(AchievementTest, AStopwatchAddsUpTheVisitsOnly) {
  Goto("ho_crate");
  for (int visit = 0; visit < 2; ++visit) {
    watches().PassingHoStart();
    Wait(2);
    watches().PassingHoStop();
    Wait(5);
  }
  // Two visits of 2 seconds; the 5 seconds after each stop are left out.
  EXPECT_NEAR(record().time_passing, 4, 0.05);
}

TEST_F(AchievementTest, QuickFindsAreTimedFromTheStartAndThenFromTheFirstOfARun) {
  Goto("ho_crate");
  watches().PassingHoStart();
  // Finds at 3.5, 3.6 and 3.7 seconds: the third is over 3 seconds from the start, so nothing is
  // earned.
  for (const double pause : {3.5, 0.1, 0.1}) {
    Wait(pause);
    watches().PassingHoCheck();
  }
  EXPECT_THAT(Earned(), IsEmpty());
  // The fourth find, at 6.2, is 2.7 seconds after the first. The fifth, at 8.2, is too far from
  // the start for the award of five, but a sixth at once is 4.7 seconds after the first.
  for (const double pause : {2.5, 2.0}) {
    Wait(pause);
    watches().PassingHoCheck();
  }
  EXPECT_THAT(Earned(), UnorderedElementsAre("ho_three_obj_three"));
  watches().PassingHoCheck();
  EXPECT_THAT(Earned(), UnorderedElementsAre("ho_three_obj_three", "ho_five_obj_five"));
}

TEST_F(AchievementTest, ASkippedPuzzleCountsForNothingAndAReplayOnce) {
  // The skipped round goes first, because an award once earned would still be there in the next
  // round.
  for (const bool skipped : {true, false}) {
    record().skip_clk = skipped;
    watches().PassingMgStart("crate");
    watches().PassingMgWin("crate");
    watches().PassingMgWinScr("crate");
    watches().PassingMgWinScr("crate");
    EXPECT_EQ(logic().achievements().IsEarned("mg_one_min"), !skipped);
    EXPECT_EQ(state().achievements.count["win_mg"], skipped ? 0 : 1);
    EXPECT_EQ(state().achievements.count["win_secretroom"], skipped ? 0 : 1);
  }
}

}  // namespace
