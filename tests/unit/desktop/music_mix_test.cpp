#include "desktop/music_mix.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace desktop {
namespace {

constexpr int RATE = 1000;  // frames a second, so that a frame is a millisecond

// A steady level on one side only, so that two pieces can be told apart in the mix. Counts the frames it has played.
class Level : public MusicSource {
 public:
  Level(int side, size_t length = SIZE_MAX) : side_(side), length_(length) {}

  void Render(float* stereo, size_t frames) override {
    for (size_t frame = 0; frame < frames; ++frame, ++played_) {
      stereo[2 * frame + side_] = played_ < length_ ? 1.0f : 0.0f;
      stereo[2 * frame + 1 - side_] = 0;
    }
  }
  bool ended() const override { return played_ >= length_; }

 private:
  int side_;
  size_t length_;
  size_t played_ = 0;
};

constexpr int LEFT = 0, RIGHT = 1;

// The mix's two sides at the last frame of each block of `frames`.
std::vector<std::pair<float, float>> Sides(MusicMix& mix, size_t blocks, size_t frames) {
  std::vector<std::pair<float, float>> sides;
  std::vector<float> stereo(2 * frames);
  for (size_t block = 0; block < blocks; ++block) {
    mix.Mix(stereo.data(), frames);
    sides.emplace_back(stereo[2 * frames - 2], stereo[2 * frames - 1]);
  }
  return sides;
}

MATCHER_P2(Near, left, right, "") { return std::abs(arg.first - left) < 0.002 && std::abs(arg.second - right) < 0.002; }

TEST(MusicMix, ATrackFadesOutWhileTheNextFadesInAndTheOldOneLeaves) {
  MusicMix mix(RATE);
  mix.Start("old", std::make_unique<Level>(LEFT), 0);
  EXPECT_THAT(Sides(mix, 1, 100), testing::ElementsAre(Near(1, 0)));

  // The rotation's change: out over two seconds, in over half a second.
  mix.Stop("old", 2);
  mix.Start("new", std::make_unique<Level>(RIGHT), 0.5);
  EXPECT_THAT(Sides(mix, 5, 500),
              testing::ElementsAre(Near(0.75, 1), Near(0.5, 1), Near(0.25, 1), Near(0, 1), Near(0, 1)));
  EXPECT_EQ(mix.TakeFinished().size(), 1u);
  EXPECT_FALSE(mix.fading());

  // A stop during a fade-in fades out from where the fade had come to.
  mix.Start("third", std::make_unique<Level>(LEFT), 1);
  Sides(mix, 1, 400);
  mix.Stop("third", 0.4);
  EXPECT_THAT(Sides(mix, 2, 200), testing::ElementsAre(Near(0.2, 1), Near(0, 1)));
  EXPECT_EQ(mix.TakeFinished().size(), 1u);
}

TEST(MusicMix, AStopEndsEveryPieceOfThePathAtOnceWhenItHasNoFade) {
  MusicMix mix(RATE);
  mix.Start("theme", std::make_unique<Level>(LEFT), 0);
  mix.Start("theme", std::make_unique<Level>(RIGHT), 0);
  mix.Start("other", std::make_unique<Level>(RIGHT), 0);
  Sides(mix, 1, 10);
  mix.Stop("theme", 0);
  EXPECT_THAT(Sides(mix, 1, 10), testing::ElementsAre(Near(0, 1)));
  EXPECT_EQ(mix.TakeFinished().size(), 2u);
}

TEST(MusicMix, MusicChangedFasterThanItFadesEndsThePieceThatHasFadedFurthest) {
  MusicMix mix(RATE);
  for (const char* path : {"first", "second", "third"}) {
    mix.Start(path, std::make_unique<Level>(LEFT), 0);
    Sides(mix, 1, 100);
    mix.Stop(path, 2);
  }
  mix.Start("fourth", std::make_unique<Level>(RIGHT), 0);
  EXPECT_EQ(mix.TakeFinished().size(), 1u);
  // What is left: the second and the third on their way out, and the fourth.
  EXPECT_THAT(Sides(mix, 1, 100), testing::ElementsAre(Near(0.9 + 0.95, 1)));
  mix.Start("fifth", std::make_unique<Level>(RIGHT), 0);
  mix.Start("sixth", std::make_unique<Level>(RIGHT), 0);
  EXPECT_EQ(mix.TakeFinished().size(), 2u);
  mix.Start("seventh", std::make_unique<Level>(RIGHT), 0);  // the oldest goes when none is on its way out
  EXPECT_EQ(mix.TakeFinished().size(), 1u);
  EXPECT_THAT(Sides(mix, 1, 100), testing::ElementsAre(Near(0, 3)));
}

TEST(MusicMix, MakingRoomEndsWhatTheNextStartWouldEndAndNothingWhileThereIsRoom) {
  MusicMix mix(RATE);
  for (const char* path : {"first", "second", "third"}) {
    mix.Start(path, std::make_unique<Level>(LEFT), 0);
    Sides(mix, 1, 100);
    if (path != std::string_view("third")) mix.Stop(path, 2);
  }
  mix.MakeRoom();
  EXPECT_EQ(mix.TakeFinished().size(), 1u);
  // The first, which had faded furthest, has gone; the second fades on beside the third.
  EXPECT_THAT(Sides(mix, 1, 100), testing::ElementsAre(Near(0.9 + 1, 0)));
  mix.MakeRoom();
  EXPECT_TRUE(mix.TakeFinished().empty());
}

TEST(MusicMix, APausedPieceHoldsItsPlaceAndTheVolumeActsOnAll) {
  MusicMix mix(RATE);
  mix.Start("once", std::make_unique<Level>(LEFT, 300), 0);
  Sides(mix, 1, 200);
  mix.SetPaused(true);
  mix.Start("during the pause", std::make_unique<Level>(RIGHT), 0);
  EXPECT_THAT(Sides(mix, 3, 200), testing::Each(Near(0, 1)));
  EXPECT_TRUE(mix.TakeFinished().empty());

  mix.SetVolume(0.5);
  Sides(mix, 1, 200);
  mix.SetPaused(false);
  std::vector<float> stereo(2 * 200);
  mix.Mix(stereo.data(), 200);
  EXPECT_NEAR(stereo[2 * 99], 0.5, 0.01);  // the rest of the piece that was held
  EXPECT_EQ(stereo[2 * 100], 0);
  EXPECT_NEAR(stereo[2 * 199 + 1], 0.5, 0.01);
  EXPECT_EQ(mix.TakeFinished().size(), 1u);  // it has ended
}

TEST(MusicPlayer, CommandsFromAnotherThreadTakeEffectInOrderBeforeTheNextBlock) {
  MusicPlayer player(RATE);
  std::vector<int16_t> stereo(2 * 10);
  player.SetVolume(0.25);
  player.Start("theme", std::make_unique<Level>(LEFT), 0);
  player.Stop("theme", 0);
  player.Start("theme", std::make_unique<Level>(RIGHT), 0);
  player.Fill(stereo.data(), 10);
  player.Fill(stereo.data(), 10);
  EXPECT_EQ(stereo[18], 0);
  EXPECT_NEAR(stereo[19], 32767.0 / 4, 1);
  EXPECT_EQ(player.TakeFinished().size(), 1u);
  player.Clear();
  EXPECT_EQ(player.TakeFinished().size(), 1u);
}

}  // namespace
}  // namespace desktop
