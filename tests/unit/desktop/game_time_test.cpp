#include "desktop/game_time.h"

#include <gtest/gtest.h>

#include <vector>

namespace desktop {
namespace {

constexpr double SMOOTH = 1.0 / 60;

struct Played {
  double game = 0;         // seconds that the game went on by
  double longest = 0;      // of its ticks
  double during_last = 0;  // game seconds that the last frame was followed by
};

// The game's seconds after frames that began so many seconds after the one before.
Played Play(GameTime& time, const std::vector<double>& gaps) {
  Played played;
  for (const double gap : gaps) {
    const GameTime::Ticks ticks = time.After(gap);
    played.during_last = ticks.count * ticks.seconds;
    played.game += played.during_last;
    played.longest = std::max(played.longest, ticks.seconds);
  }
  return played;
}

std::vector<double> Frames(int count, double gap) { return std::vector<double>(count, gap); }

std::vector<double> operator+(std::vector<double> a, const std::vector<double>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(GameTime, SmoothFramesAreFollowedAsTheyCome) {
  GameTime time;
  const Played played = Play(time, Frames(600, SMOOTH));
  EXPECT_NEAR(played.game, 10, 1e-9);
}

TEST(GameTime, ALoneStallCostsTheGameOneTick) {
  // After a load, after a stall in the middle of smooth play, and after two stalls far apart.
  for (const std::vector<double>& gaps :
       {Frames(1, 4.0), Frames(120, SMOOTH) + Frames(1, 5.0),
        Frames(120, SMOOTH) + Frames(1, 3.0) + Frames(180, SMOOTH) + Frames(1, 0.7)}) {
    GameTime time;
    const Played played = Play(time, gaps);
    EXPECT_NEAR(played.during_last, GameTime::LONGEST_TICK, 1e-9) << gaps.size();
  }
}

// On a busy machine: frames of a second, or half a second every other frame. The game's second of animation that the
// player waits for must not take ten.
TEST(GameTime, SlowFramesKeepUpWithTheClock) {
  struct Case {
    std::vector<double> gaps;
    double wall;
  };
  std::vector<double> uneven;
  for (int i = 0; i < 20; ++i) uneven = uneven + std::vector{0.5, SMOOTH};
  for (const Case& slow : {Case{Frames(10, 1.0), 10}, Case{Frames(40, 0.25), 10}, Case{uneven, 20 * (0.5 + SMOOTH)}}) {
    GameTime time;
    const Played played = Play(time, Frames(60, SMOOTH) + slow.gaps);
    // All but the first slow frame, which may be a stall, are followed in full.
    EXPECT_GE(played.game - 1, slow.wall - GameTime::LONGEST_FRAME) << slow.gaps.size();
    EXPECT_LE(played.game - 1, slow.wall + 1e-9) << slow.gaps.size();
    EXPECT_LE(played.longest, GameTime::LONGEST_TICK + 1e-9) << slow.gaps.size();
  }
}

TEST(GameTime, ALongStallInASlowSpellIsFollowedForOneFrameAtMost) {
  GameTime time;
  const Played played = Play(time, Frames(5, 0.5) + Frames(1, 30.0));
  EXPECT_NEAR(played.during_last, GameTime::LONGEST_FRAME, 1e-9);
  EXPECT_LE(played.longest, GameTime::LONGEST_TICK + 1e-9);
}

TEST(GameTime, TimeThatRunsBackwardsMovesNothing) {
  GameTime time;
  EXPECT_EQ(Play(time, {-0.5}).game, 0);
}

}  // namespace
}  // namespace desktop
