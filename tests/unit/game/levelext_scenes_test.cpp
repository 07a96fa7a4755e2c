// What the bonus chapter's searches and minigames do that a script can neither set up nor see.
#include <cmath>
#include <numbers>

#include "levels/levelext/mg_final_4/rules.h"
#include "levels/levelext/mg_telescope/rules.h"
#include "levels/levels.h"
#include "shared/interface/interface.h"
#include "shared/level.h"
#include "shared/progress.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;

// How many of the lines, each given with the two objects that it joins, slope down to the right. Every line must lie
// along its ends and point into the same half turn, so that the two colours of its fill always face the same way.
int CheckLines(GameTest& test, const std::vector<std::array<std::string, 3>>& lines) {
  int falling = 0;
  for (const auto& [line, from, to] : lines) {
    const double angle = test.obj(line).ang();
    const Vec2 along = test.obj(to).pos() - test.obj(from).pos();
    // Positive angles turn counter-clockwise on screen, where y grows downwards.
    const double across = std::cos(angle) * along.y + std::sin(angle) * along.x;
    EXPECT_NEAR(across / std::hypot(along.x, along.y), 0, 0.001) << line;
    EXPECT_TRUE(angle > -0.001 && angle < std::numbers::pi) << line << " at " << angle;
    if (along.x * along.y > 0) ++falling;
  }
  return falling;
}

class BonusScenes : public GameTest {
 protected:
  BonusScenes() : GameTest(GameLevels()) {}

  std::vector<std::string> Hinted() {
    std::vector<std::string> objects;
    const auto subscription =
        platform().bus().Subscribe<Command_Effect_ShowHoHint>([&objects](const Command_Effect_ShowHoHint& command) {
          for (const HoHintPoint& point : command.hint) objects.push_back(point.obj_name);
        });
    Play("wait 60\nclick obj_int_button_hint_impl\nsettle");
    return objects;
  }

  void SaveDuelAsWon(const std::string& flag) {
    Settle();
    level().progress().Entry(flag).Store(levelext::DuelBoard{.count_win = levelext::DuelBoard::BLOCKS});
    Relaunch();
    Settle();
  }
};

TEST_F(BonusScenes, TheEvidenceHintShowsTheFolderAndThenWhatIsLeftInIt) {
  Play("jump levelext opn_evidence_4\ndismiss\ngoto ho_evidence_4");
  EXPECT_THAT(Hinted(), ElementsAre("obj_evidence_4_photo_1_clk"));
  Click("obj_evidence_4_photo_1_clk");
  for (const int object : {1, 2, 4, 5}) Click(Join("spr_evidence_4_photo_1_object_", object));
  EXPECT_THAT(Hinted(), ElementsAre("spr_evidence_4_photo_1_object_3"));
}

TEST_F(BonusScenes, TheStallsHintShowsAPairOrTheWaitingLidsPartner) {
  Play("jump levelext opn_commercial\ndismiss\ngoto ho_commercial");
  EXPECT_THAT(Hinted(), testing::SizeIs(2));
  Click("spr_commercial_over_objects_4_2");
  EXPECT_THAT(Hinted(), ElementsAre("spr_commercial_over_objects_4_1"));
}

TEST_F(BonusScenes, ADuelSavedWithBothBlocksWonIsWonAtTheNextOpening) {
  Play("jump levelext opn_final_4\ndismiss\ngoto mg_final_4");
  SaveDuelAsWon("win_final_4");
  Play("expect room = rm_hallofmindpower\nexpect state progress.ext.flags.win_final_4.done = 1");
}

TEST_F(BonusScenes, ItsReplayStartsAfresh) {
  Play("jump levelscr\ngoto mg_final_4_scr");
  SaveDuelAsWon("win_final_4_scr");
  Play("expect room = mg_final_4_scr\nexpect spr_final_4_scr_block_1_point_1 reachable = 1");
}

TEST_F(BonusScenes, TheLinesOfTheChartAndOfTheRoutesAllFaceOneWay) {
  Play("jump levelext win_telescope\ndismiss\ngoto mg_telescope");
  std::vector<std::array<std::string, 3>> lines;
  for (int page = 1; page <= levelext::TelescopeBoard::PAGES; ++page) {
    const int stars = levelext::TelescopeBoard::NUMBER_STARS[page - 1];
    const auto star = [page](int number) { return Join("obj_telescope_part_", page, "_star_", number); };
    const auto line = [page](int a, int b) { return Join("spr_telescope_part_", page, "_line_", a, "_", b); };
    for (int a = 1; a < stars; ++a) lines.push_back({line(a, a + 1), star(a), star(a + 1)});
    lines.push_back({line(1, stars), star(1), star(stars)});
  }
  EXPECT_GT(CheckLines(*this, lines), 0);

  // Routes are dealt at random, so a few of them are looked at.
  Play("jump levelscr\ngoto mg_final_4_scr\nsettle");
  int falling = 0;
  for (int deal = 0; deal < 5; ++deal) {
    lines.clear();
    for (int point = 1; point < 10; ++point) {
      lines.push_back({Join("spr_final_4_scr_band11_", point), Join("spr_final_4_scr_block_1_point_", point),
                       Join("spr_final_4_scr_block_1_point_", point + 1)});
    }
    falling += CheckLines(*this, lines);
    Play("click obj_int_button_reset_impl\nsettle");
  }
  EXPECT_GT(falling, 0);
}

// The replay's route sounds once for each of its points, as the story's does once in all.
TEST_F(BonusScenes, TheRouteShinesOnceInTheStoryAndForEveryPointInTheReplay) {
  const std::tuple<std::string, std::string, int> cases[] = {{"jump levelext opn_final_4\ndismiss", "mg_final_4", 1},
                                                             {"jump levelscr", "mg_final_4_scr", 10}};
  for (const auto& [start, puzzle, shines] : cases) {
    Play(start + "\nprint sounds");
    const std::string played = Play("goto " + puzzle + "\nsettle\nprint sounds");
    int count = 0;
    for (size_t at = played.find("aud_shine_example"); at != std::string::npos;
         at = played.find("aud_shine_example", at + 1)) {
      ++count;
    }
    EXPECT_EQ(count, shines) << puzzle;
  }
}

}  // namespace
