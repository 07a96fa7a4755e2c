#include <gmock/gmock.h>

#include <cmath>

#include "sound/catalogue.h"
#include "sound/measure.h"
#include "sound/music_stream.h"
#include "sound/score.h"
#include "sounds/used_sounds.h"

namespace sound {
namespace {

using ::testing::AllOf;
using ::testing::Gt;
using ::testing::Lt;

// Half the game's rate renders the soundtrack twice as fast, and measures its levels within half a decibel.
constexpr int RATE = 22050;

const SoundFont& Font() {
  static const std::shared_ptr<const SoundFont> font = SoundFont::Load(FindSoundFont());
  return *font;
}

double Decibels(double amplitude) { return amplitude > 0 ? 20 * std::log10(amplitude) : -200; }

double Peak(const std::vector<float>& stereo, size_t from = 0, size_t to = SIZE_MAX) {
  double peak = 0;
  for (size_t i = from; i < std::min(to, stereo.size()); ++i) peak = std::max(peak, double(std::fabs(stereo[i])));
  return Decibels(peak);
}

// The RMS of the loudest stretch of that many seconds.
double Loudness(const std::vector<float>& stereo, double seconds = 0.4) {
  size_t window = static_cast<size_t>(seconds * RATE) * 2;
  double sum = 0, loudest = 0;
  for (size_t i = 0; i < stereo.size(); ++i) {
    sum += double(stereo[i]) * stereo[i];
    if (i >= window) sum -= double(stereo[i - window]) * stereo[i - window];
    loudest = std::max(loudest, sum);
  }
  return Decibels(std::sqrt(loudest / double(window)));
}

std::vector<float> Play(MusicStream& stream, double seconds) {
  std::vector<float> stereo(static_cast<size_t>(seconds * RATE) * 2);
  // Blocks of an odd size, as an audio thread may ask for.
  for (size_t at = 0; at < stereo.size(); at += 2 * 700)
    stream.Render(stereo.data() + at, std::min<size_t>(700, (stereo.size() - at) / 2));
  return stereo;
}

Score Fixture(std::string_view body) {
  return ReadScore("tempo 120\npart p program 49 reverb 60 chorus 0\npart q program 1 chorus 0\n" + std::string(body),
                   "fixture.score", "fixture");
}

struct Track {
  std::string_view path;
  double length;          // seconds, as the game schedules the next one; 0 when it does not
  bool loops;             // looped by the game, or started again at its length
  bool restarts = false;  // started again at its length, from its first bar
};

void PrintTo(const Track& track, std::ostream* out) { *out << track.path; }

constexpr Track SOUNDTRACK[] = {
    {"common/audio/aud_psychologistsstudy_mus", 67, false},
    {"common/audio/aud_danger1_mus", 48, false},
    {"common/audio/aud_tention1_mus", 37, false},
    {"common/audio/aud_danger_moment1_mus", 13, false},
    {"common/audio/aud_adventure2_mus", 77.7, false},
    {"common/audio/aud_adventure1_mus", 88, false},
    {"common/audio/aud_danger_moment2_mus", 38, false},
    {"common/audio/aud_danger2_mus", 43, false},
    {"common/audio/aud_danger_moment3_mus", 30, false},
    {"common/audio/aud_danger3_mus", 70, false},
    {"common/audio/aud_credits_mus", 66, true},
    {"common/audio/aud_danger_moment4_mus", 15, false},
    {"common/audio/aud_mg_mus", 53.33, true, true},
    {"common/audio/aud_ho_mus", 78.33, true, true},
    {"common/audio/aud_maintheme_mus", 0, true},
    {"common/audio/mus_env/aud_track1_mus_env", 76.7, false},
    {"common/audio/mus_env/aud_track2_mus_env", 81, false},
    {"common/audio/mus_env/aud_track3_mus_env", 92.5, false},
    {"common/audio/mus_env/aud_track4_mus_env", 78, false},
    {"common/audio/mus_env/aud_track5_mus_env", 57, false},
    {"common/audio/mus_env/aud_track6_mus_env", 173, false},
    {"common/audio/mus_env/aud_track7_mus_env", 119, false},
    {"common/audio/mus_env/aud_track8_mus_env", 150, false},
    {"common/audio/mus_env/aud_track9_mus_env", 106, false},
    {"common/audio/mus_env/aud_track10_mus_env", 82, false},
    {"common/audio/mus_env/aud_track11_mus_env", 71.5, false},
    {"common/audio/mus_env/aud_track12_mus_env", 21, false},
    {"common/audio/mus_env/aud_track13_mus_env", 150, false},
    {"common/audio/mus_env/aud_track14_mus_env", 93, false},
    {"common/audio/mus_env/aud_track15_mus_env", 156, false},
};

// A channel's tier in the mix sheet.
const Tier& TierOf(platform::Channel channel) {
  static const Catalogue catalogue = Catalogue::Load({"assets"});
  const Tier* tier = catalogue.TierOf(channel);
  return tier ? *tier : throw std::runtime_error("the mix sheet gives a channel no tier");
}

const Scores& Soundtrack() {
  static const Scores scores = Scores::Load("assets/sounds/music");
  return scores;
}

class Piece : public ::testing::TestWithParam<Track> {};

TEST_P(Piece, LastsItsLengthAndPlaysAtTheMusicsLevelUnclipped) {
  const Track& track = GetParam();
  const Score* score = Soundtrack().Find(track.path);
  ASSERT_NE(score, nullptr) << "no score for " << track.path;
  // The game starts what follows, or the piece again, at that time: a piece that ends sooner leaves a gap, and one
  // that lasts longer is cut.
  if (track.length) {
    EXPECT_NEAR(score->length, track.length, 0.05);
  }
  EXPECT_EQ(score->loops, track.loops) << "a piece that the game loops is written to loop";
  if (track.restarts) {
    EXPECT_EQ(score->loop_start, 0) << "started again or looped, it goes round the same way";
  }

  std::vector<float> whole = RenderWhole(*score, Font(), RATE);
  EXPECT_GE(static_cast<double>(whole.size()) / 2 / RATE, score->length);
  EXPECT_LE(static_cast<double>(whole.size()) / 2 / RATE, score->length + 10) << "rings out";
  const auto level = Meter(whole.data(), whole.size() / 2, 2, RATE);
  EXPECT_THAT(level.true_peak, Lt(PEAK_LIMIT)) << "clipped or too near it";
  const Tier& music = TierOf(platform::Channel::Soundtrack);
  EXPECT_THAT(level.integrated, AllOf(Gt(music.integrated - music.below), Lt(music.integrated + music.above)));
  EXPECT_THAT(std::max(level.dc, level.drift), Lt(1e-3)) << "what lies below hearing is taken out";
  // Music all the way, not a few notes and silence.
  EXPECT_THAT(Loudness(std::vector<float>(whole.begin(), whole.begin() + long(score->length * RATE)), score->length),
              Gt(-36));
}

TEST_P(Piece, GoesOnFromItsLoopPointWithoutAGap) {
  const Track& track = GetParam();
  if (!track.loops) GTEST_SKIP() << "played once";
  const Score* score = Soundtrack().Find(track.path);
  ASSERT_NE(score, nullptr);
  MusicStream stream(*score, Font(), RATE, true);
  std::vector<float> played = Play(stream, score->length + 1);
  auto seam = static_cast<size_t>(std::llround(score->length * RATE)) * 2;
  // Every 20 ms around the seam is heard, and the step across it is no larger than the steps just before.
  for (size_t at = seam - RATE; at < seam + RATE; at += RATE / 50 * 2)
    EXPECT_THAT(Peak(played, at, at + RATE / 50 * 2), Gt(-50))
        << "a gap at " << static_cast<double>(at) / 2 / RATE << " s";
  double before = 0;
  for (size_t i = seam - RATE / 100 * 2; i < seam; ++i)
    before = std::max(before, double(std::fabs(played[i] - played[i - 2])));
  EXPECT_LE(std::fabs(played[seam] - played[seam - 2]), 2 * before);
  EXPECT_FALSE(stream.ended());
}

INSTANTIATE_TEST_SUITE_P(Soundtrack, Piece, ::testing::ValuesIn(SOUNDTRACK), [](const auto& info) {
  return std::string(info.param.path.substr(info.param.path.rfind('/') + 1));
});

TEST(Soundtrack, EveryPieceThatTheGameNamesIsWritten) {
  int named = 0;
  for (const sounds::UsedSound& used : sounds::UsedSounds(".")) {
    if (used.channel != platform::Channel::Soundtrack) continue;
    EXPECT_NE(Soundtrack().Find(used.path), nullptr) << used.path;
    ++named;
  }
  EXPECT_GE(named, 14) << "the game's music was not found in its code";
  // The names that the code puts together as it runs: the music slider's sample and the pieces of the extras.
  for (std::string_view path :
       {"common/ad_temp_mus", "menu/rm_extra/layers/music/track_1", "menu/rm_extra/layers/music/track_2",
        "menu/rm_extra/layers/music/track_3", "menu/rm_extra/layers/music/track_4"})
    EXPECT_NE(Soundtrack().Find(path), nullptr) << path;
}

TEST(Soundtrack, EveryPieceIsItsOwn) {
  // Each piece differs from each other in key, tempo or the set of its instruments.
  const auto& all = Soundtrack().all();
  auto programs = [](const Score& score) {
    std::set<int> set;
    for (auto& part : score.parts) set.insert(part.drums ? -1 : part.program);
    return set;
  };
  for (size_t a = 0; a < all.size(); ++a)
    for (size_t b = a + 1; b < all.size(); ++b)
      EXPECT_TRUE(!all[a].same_as.empty() || !all[b].same_as.empty() ||  // the same piece, played by another name
                  all[a].key != all[b].key || std::fabs(all[a].tempo - all[b].tempo) > 4 ||
                  programs(all[a]) != programs(all[b]))
          << all[a].path << " and " << all[b].path << " sound alike";
  EXPECT_GE(all.size(), std::size(SOUNDTRACK));
}

// The menu starts its theme with its ambience, so the theme's first bars are heard over that bed however the piece
// is levelled on the whole: no second of them is more than 2 LU under the beds' tier.
TEST(Soundtrack, TheMenusThemeOpensOverTheMenusBed) {
  const Score* score = Soundtrack().Find("common/audio/aud_maintheme_mus");
  ASSERT_NE(score, nullptr);
  const std::vector<float> whole = RenderWhole(*score, Font(), RATE);
  for (size_t second = 0; second < 12; ++second) {
    const auto from = whole.begin() + static_cast<long>(second * 2 * RATE);
    EXPECT_THAT(Meter(&*from, RATE, 2, RATE).integrated, Gt(TierOf(platform::Channel::Env).integrated - 2))
        << "at " << second << " s";
  }
}

double Energy(const std::vector<float>& stereo, size_t from, size_t samples) {
  double sum = 0;
  for (size_t i = from; i < from + samples; ++i) sum += double(stereo[i]) * stereo[i];
  return 10 * std::log10(sum);
}

// What rings at the end of a looping piece goes on under its loop point, which starts on the frame where the form
// ends: the stream is the piece played once, with the loop point's music laid over its end.
TEST(MusicStream, LoopsCarryWhatRingsIntoTheLoopPoint) {
  Score score = Fixture(
      "loop B\n"
      "section intro\np: c8 r8 r4 r2 | R | R |\n"
      "section B\np: [c e g]1 | [d f a]1 |\nq: c'4 e' g' c'' | r2 g'2 |\n"
      "form intro B\n");
  std::vector<float> once = RenderWhole(score, Font(), RATE);
  MusicStream stream(score, Font(), RATE, true);
  std::vector<float> looped = Play(stream, score.length + 1);

  const size_t end = size_t(score.length * RATE) * 2, loop = size_t(score.loop_start * RATE) * 2;
  const size_t half_second = RATE;
  ASSERT_GE(once.size(), end + half_second) << "the last chord rings past the end";
  EXPECT_TRUE(std::equal(looped.begin(), looped.begin() + long(end), once.begin())) << "the first pass is the piece";
  std::vector<float> added(half_second);
  for (size_t i = 0; i < half_second; ++i) added[i] = looped[end + i] - once[end + i];
  // The ringing goes on untouched until the loop point's notes come in, within a block of the synthesizer.
  auto onset = std::find_if(added.begin(), added.end(), [](float s) { return std::fabs(s) > 1e-3f; }) - added.begin();
  EXPECT_LT(onset, RATE / 100 * 2) << "the loop point's notes come in late";
  EXPECT_THAT(Peak(once, end, end + 200), Gt(-40)) << "the last chord still rings at the seam";
  EXPECT_NEAR(Energy(added, 0, half_second), Energy(once, loop, half_second), 1.5) << "the loop point's music";
}

TEST(MusicStream, EndsAfterItsTailAndThenIsSilent) {
  Score score = Fixture("section A\np: [c e g]1 |\nform A\n");
  MusicStream stream(score, Font(), RATE, false);
  std::vector<float> sound = Play(stream, score.length + 0.05);
  EXPECT_FALSE(stream.ended()) << "still ringing just after the end";
  EXPECT_THAT(Peak(sound, sound.size() - 200), Gt(-40));
  std::vector<float> rest = Play(stream, 12);
  EXPECT_TRUE(stream.ended());
  EXPECT_THAT(Peak(rest, rest.size() - RATE * 2), Lt(-190)) << "silence once it has ended";
}

// The rotation fades one track out while the next comes in: each sounds as it does alone, though both play the same
// instruments of the one font, and what the first lets go of when it is freed stays for the second.
TEST(MusicStream, TwoPlayAtOnceWithoutTouchingEachOther) {
  Score first = Fixture("section A\np: [c e g]2 [d f a] |\nq: c'4 d' e' f' |\nform A*2\n");
  Score second = Fixture("key e minor\nsection A\nq: e8 f g a b c' d' e' |\nform A*2\n");
  MusicStream a_alone(first, Font(), RATE, true), b_alone(second, Font(), RATE, false);
  std::vector<float> a_expected = Play(a_alone, 3), b_expected = Play(b_alone, 3);

  auto a = std::make_unique<MusicStream>(first, Font(), RATE, true);
  MusicStream b(second, Font(), RATE, false);
  std::vector<float> a_played(a_expected.size()), b_played(b_expected.size());
  const size_t a_freed = a_played.size() / 2;
  for (size_t at = 0; at < a_played.size(); at += 2 * 512) {
    size_t frames = std::min<size_t>(512, (a_played.size() - at) / 2);
    b.Render(b_played.data() + at, frames);
    if (at >= a_freed) {
      a.reset();
    } else {
      a->Render(a_played.data() + at, frames);
    }
  }
  EXPECT_TRUE(std::equal(a_played.begin(), a_played.begin() + long(a_freed), a_expected.begin()));
  EXPECT_EQ(b_played, b_expected);
  EXPECT_THAT(Loudness(a_played), Gt(-40));
  EXPECT_THAT(Loudness(std::vector<float>(b_played.begin() + long(a_freed), b_played.end())), Gt(-40));
}

TEST(SoundFont, AMissingOrWrongFileIsRefused) {
  EXPECT_THROW(SoundFont::Load("missing.sf2"), std::runtime_error);
  EXPECT_THROW(SoundFont::Load("docs/music.md"), std::runtime_error);
}

}  // namespace
}  // namespace sound
