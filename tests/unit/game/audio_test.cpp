/*
 * Drives the level's audio and checks the result at the mixer, which lists running loops,
 * remembers the sounds played and holds the volume of each channel. The tests call Audio directly
 * and let time pass with Wait(), so track changes come from the game's own updates. Cue lengths
 * show up only in those waits.
 */
#include "shared/audio.h"

#include "fixtures/porch.h"
#include "platform/audio_mixer.h"

namespace {

using platform::Channel;
using testing::ElementsAre;
using enum AudioCategory;

class AudioTest : public PorchTest {
 protected:
  common_impl::Audio& audio() { return level().audio(); }
  platform::AudioMixer& mixer() { return platform().mixer(); }

  // Names of the running loops in the mixer's order, without folders. A path with no slash stays
  // whole, as npos + 1 wraps to 0.
  std::vector<std::string> Loops() {
    std::vector<std::string> names;
    for (const auto& sound : mixer().loops()) names.push_back(sound.path.substr(sound.path.rfind('/') + 1));
    return names;
  }
};

TEST_F(AudioTest, OnlyEffectsAreLoopedTwice) {
  for (int i = 0; i < 2; ++i) {
    audio().PlayAudio(Env, "wind", true);
    audio().PlayAudio(Sfx, "tick", true);
  }
  EXPECT_THAT(Loops(), ElementsAre("wind", "tick", "tick"));
  // One stop has to end both copies of the effect.
  audio().StopAudio(Sfx, "tick");
  EXPECT_THAT(Loops(), ElementsAre("wind"));
}

TEST_F(AudioTest, AmbienceIsSwappedAsASet) {
  audio().EnvPlay({"rain", "wind"});
  audio().EnvPlay({"owl", "rain"});
  // "rain" is in both sets, so it keeps its place and is not started again; "wind" goes and "owl"
  // joins behind.
  EXPECT_THAT(Loops(), ElementsAre("rain", "owl"));
  EXPECT_EQ(TimesPlayed("rain"), 1);
}

TEST_F(AudioTest, ANamedTrackRepeatsOrGivesWayToTheRotation) {
  audio().PlayMusEnv("common/audio/aud_danger_moment1_mus", true);
  // Plays at 0, L and 2L make three by 27 s for a track length L above 9 s and up to 13.5 s.
  Wait(27);
  EXPECT_EQ(TimesPlayed("common/audio/aud_danger_moment1_mus"), 3);

  audio().PlayMusEnv("common/audio/aud_danger_moment4_mus");
  Wait(14.9);
  EXPECT_THAT(mixer().played().back().path, testing::EndsWith("aud_danger_moment4_mus"));
  // The two waits place the change to the rotation between 14.9 s and 15.1 s after the call.
  Wait(0.2);
  EXPECT_THAT(mixer().played().back().path, testing::EndsWith("_mus_env"));
  EXPECT_FALSE(audio().CheckSoundPlaying(MusEnv, "common/audio/aud_danger_moment4_mus"));
}

TEST_F(AudioTest, TheRotationNeverRepeatsATrackAndEndsWhenMusicStarts) {
  mixer().ForgetPlayed();
  for (int i = 0; i < 100; ++i) audio().PlayMusEnv();
  // The projection compares neighbours by path alone; reaching the end means that no track
  // followed itself.
  EXPECT_EQ(std::ranges::adjacent_find(mixer().played(), {}, &platform::Sound::path), mixer().played().end());

  audio().PlayMusEnv("common/audio/aud_danger_moment1_mus");
  audio().PlayAudio(Mus, "common/audio/aud_maintheme_mus", true);
  Wait(14);
  EXPECT_EQ(mixer().played().back().path, "assets/levels/common/audio/aud_maintheme_mus");
}

TEST_F(AudioTest, DuckingDependsOnThePlayersVolumesAndRestoresThem) {
  using Volumes = std::array<double, 3>;
  constexpr std::array CHANNELS{Channel::Voice, Channel::Soundtrack, Channel::Env};
  const auto volumes = [&] {
    return Volumes{mixer().volume(CHANNELS[0]), mixer().volume(CHANNELS[1]), mixer().volume(CHANNELS[2])};
  };
  // Each row holds the player's volumes and the ducked ones, as voice, soundtrack, environment.
  // Ducking is no plain scaling: an environment of 0.5 rises to 0.6, one of 0.05 stays, and a
  // soundtrack at 0.1 leaves all three alone.
  const std::pair<Volumes, Volumes> cases[] = {{{1, 0.8, 0.9}, {0.7, 0.2, 0.6}},
                                               {{1, 0.5, 0.5}, {0.8, 0.3, 0.6}},
                                               {{1, 0.5, 0.05}, {0.8, 0.3, 0.05}},
                                               {{1, 0.1, 0.9}, {1, 0.1, 0.9}}};
  for (const auto& [own, ducked] : cases) {
    for (size_t i = 0; i < own.size(); ++i) mixer().SetVolume(CHANNELS[i], own[i]);
    audio().VolumeFadingOn();
    // A second call must not take the ducked volumes for the player's own, or fading off would
    // restore 0.7 instead of 1 in the first row.
    audio().VolumeFadingOn();
    EXPECT_EQ(volumes(), ducked);
    audio().VolumeFadingOff();
    EXPECT_EQ(volumes(), own);
  }
}

}  // namespace
