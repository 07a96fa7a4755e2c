#include "desktop/speakers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "desktop/fonts.h"
#include "platform/platform.h"
#include "playtest/temp_dir.h"

namespace desktop {
namespace {

using platform::Channel;
using namespace std::chrono_literals;
using namespace std::string_view_literals;

constexpr int LEVEL = 0x2020;         // of every sample of the test's sound
constexpr int MUSIC_LEVEL = 0x0808;   // of its stand-in music
constexpr int CEILING_LEVEL = 29204;  // -1 dBFS, where the loudest stand-ins peak

// A steady level a second long for every effect, at the ceiling for "assets/loudest", and a steady piece of music for
// "assets/theme".
class SteadySource : public StandInSource {
 public:
  std::shared_ptr<const Clip> Render(const ClipCache::Key& key) override {
    const int level = key.path == "assets/loudest" ? CEILING_LEVEL : LEVEL;
    return ToClip(std::vector<float>(2 * 44100, level / 32767.0f));
  }
  std::unique_ptr<MusicSource> OpenMusic(const std::string& path, bool) override {
    return path == "assets/theme" ? std::make_unique<Piece>() : nullptr;
  }

 private:
  struct Piece : MusicSource {
    void Render(float* stereo, size_t frames) override { std::fill_n(stereo, 2 * frames, MUSIC_LEVEL / 32767.0f); }
    bool ended() const override { return false; }
  };
};

// SDL's "disk" driver writes what a sound card would play to a file.
class SpeakersTest : public testing::Test {
 protected:
  SpeakersTest() {
    setenv("SDL_AUDIODRIVER", "disk", true);
    setenv("SDL_DISKAUDIOFILE", output_.c_str(), true);
    // 44100 Hz, stereo, 16 bits, 4096 bytes.
    std::ofstream(folder_.path() / "hum.wav", std::ios::binary)
        << "RIFF\x24\x10\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x44\xac\0\0\x10\xb1\2\0\4\0\x10\0data\0\x10\0\0"sv
        << std::string(4096, LEVEL & 255);
    mixer().Connect(speakers_);
  }

  platform::AudioMixer& mixer() { return platform_.mixer(); }

  // The game ticks meanwhile, and starts what has become ready.
  bool ComesToPlay(int level) {
    for (int tries = 0; tries < 1000; ++tries, std::this_thread::sleep_for(10ms), platform_.Advance(0.01)) {
      int16_t latest = 0;
      std::ifstream file(output_, std::ios::binary);
      if (file.seekg(-2, std::ios::end).read(reinterpret_cast<char*>(&latest), 2) && latest == level) return true;
    }
    return false;
  }

  playtest::TempDir folder_;
  std::filesystem::path output_ = folder_.path() / "output";
  Fonts fonts_;
  platform::Platform platform_{
      {.asset_dirs = {folder_.path()}, .data_dir = folder_.path(), .config_dir = folder_.path()}, fonts_};
  Speakers speakers_{std::make_unique<SteadySource>()};
};

TEST_F(SpeakersTest, LoopsFollowTheVolumeThePauseAndTheStop) {
  for (const auto& [channel, voices] : {std::pair{Channel::Env, 2}, {Channel::Soundtrack, 1}}) {
    mixer().SetVolume(channel, 1);
    for (int i = 0; i < voices; ++i) mixer().Play(channel, "assets/hum", true);
    EXPECT_TRUE(ComesToPlay(voices * LEVEL));
    mixer().SetPaused(true);
    EXPECT_TRUE(ComesToPlay(0));
    mixer().SetVolume(channel, 0.5);
    mixer().SetPaused(false);
    EXPECT_TRUE(ComesToPlay(voices * LEVEL / 2));
    mixer().Stop("assets/hum", 0.05);
    EXPECT_TRUE(ComesToPlay(0));
  }
}

// The last stage holds down the sums of sounds, never one sound alone: one that peaks at the ceiling comes out as it
// was made at full volume, and the slider only scales it.
TEST_F(SpeakersTest, ASoundAtTheCeilingPlaysAsItWasMadeAndItsSliderScalesIt) {
  for (const auto& [volume, level] : {std::pair{1.0, CEILING_LEVEL}, {0.5, CEILING_LEVEL / 2}}) {
    mixer().SetVolume(Channel::Sfx, volume);
    mixer().Play(Channel::Sfx, "assets/loudest", true);
    EXPECT_TRUE(ComesToPlay(level)) << "at " << volume;
    mixer().Stop("assets/loudest");
    EXPECT_TRUE(ComesToPlay(0));
  }
}

TEST_F(SpeakersTest, StandInsPlayWhereNoFileIsAndAMusicFileTakesTurnsWithStandInMusic) {
  mixer().SetVolume(Channel::Env, 1);
  mixer().SetVolume(Channel::Soundtrack, 0.5);
  mixer().Play(Channel::Env, "assets/wind", true);
  EXPECT_TRUE(ComesToPlay(LEVEL));
  mixer().Play(Channel::Soundtrack, "assets/theme", true);
  EXPECT_TRUE(ComesToPlay(LEVEL + MUSIC_LEVEL / 2));
  mixer().Stop("assets/wind");
  EXPECT_TRUE(ComesToPlay(MUSIC_LEVEL / 2));

  mixer().Play(Channel::Soundtrack, "assets/hum", true);
  EXPECT_TRUE(ComesToPlay(LEVEL / 2));
  mixer().Play(Channel::Soundtrack, "assets/theme", true);
  EXPECT_TRUE(ComesToPlay(MUSIC_LEVEL / 2));
  mixer().SetPaused(true);
  EXPECT_TRUE(ComesToPlay(0));
  mixer().SetPaused(false);
  mixer().OverrideVolume(Channel::Soundtrack, 1);  // as a conversation's ducking does
  EXPECT_TRUE(ComesToPlay(MUSIC_LEVEL));
  mixer().Stop("assets/theme", 0.1);
  EXPECT_TRUE(ComesToPlay(0));
  EXPECT_THAT(platform_.faults(), testing::IsEmpty());
}

TEST_F(SpeakersTest, ReportsABrokenFile) {
  std::ofstream(folder_.path() / "broken.ogg") << "no sound";
  mixer().Play(Channel::Sfx, "assets/broken");
  EXPECT_THAT(platform_.faults(), testing::ElementsAre(testing::HasSubstr("cannot play")));
}

TEST_F(SpeakersTest, IsSilentWithoutADevice) {
  setenv("SDL_AUDIODRIVER", "none", true);
  mixer().Play(Channel::Soundtrack, "assets/hum", true);
  mixer().EndLevel();
  EXPECT_FALSE(mixer().HasDevice());
  EXPECT_THAT(platform_.faults(), testing::IsEmpty());
}

}  // namespace
}  // namespace desktop
