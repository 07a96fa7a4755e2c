// Every sound that the game's code and data name, and every written recipe, renders to something a player can hear.
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>
#include <numbers>

#include "sound/catalogue.h"
#include "sound/master.h"
#include "sound/measure.h"
#include "sound/render.h"
#include "sounds/used_sounds.h"

namespace sound {
namespace {

using platform::Channel;

const std::filesystem::path ROOT = PROJECT_ROOT;

const Catalogue& TheCatalogue() {
  static const Catalogue catalogue = Catalogue::Load({ROOT / "assets"});
  return catalogue;
}

struct Named {
  std::string path;
  Channel channel;
  bool loop = false;
};
void PrintTo(const Named& named, std::ostream* out) { *out << named.path; }

std::vector<Named> EverySound() {
  std::vector<Named> sounds;
  const auto add = [&](const std::string& path, Channel channel, bool loop) {
    if (channel == Channel::Soundtrack) return;  // music has pieces of its own
    if (std::ranges::none_of(sounds, [&](const Named& known) { return known.path == path; })) {
      sounds.push_back({path, channel, loop});
    }
  };
  for (const auto& written : TheCatalogue().written()) add(written.path, written.channel, false);
  for (const auto& used : sounds::UsedSounds(ROOT)) add(used.path, used.channel, used.loop);
  return sounds;
}

// Lengths that make sense: a click is not a minute long, and a loop is long enough not to be heard going round.
struct Span {
  double shortest, longest;
};
Span SpanOf(Channel channel, bool loop) {
  if (loop) return {4, 30};
  return channel == Channel::Voice ? Span{0.8, 40} : Span{0.05, 30};
}

// The energy of a sound's mono sum through a low-pass at `high` Hz after a high-pass at `low` Hz (0: none), each of
// two Butterworth sections, so that a hum an octave off the edge counts for little.
double EnergyBetween(const Pcm& pcm, double low, double high) {
  struct Section {
    double b0, b1, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double Tick(double x) {
      const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
      x2 = x1, x1 = x, y2 = y1, y1 = y;
      return y;
    }
  };
  const auto section = [](double cutoff, bool high_pass) {
    const double w = 2 * std::numbers::pi * cutoff / SAMPLE_RATE, c = std::cos(w), alpha = std::sin(w) / std::sqrt(2.0);
    const double a0 = 1 + alpha, sign = high_pass ? -1 : 1;
    const double b0 = (1 - sign * c) / 2 / a0;
    return Section{b0, sign * 2 * b0, b0, -2 * c / a0, (1 - alpha) / a0};
  };
  std::vector<Section> chain;
  for (int i = 0; i < 2; ++i) {
    if (low > 0) chain.push_back(section(low, true));
    chain.push_back(section(high, false));
  }
  double energy = 0;
  for (size_t frame = 0; frame < pcm.frames(); ++frame) {
    double x = 0.5 * (pcm.samples[2 * frame] + pcm.samples[2 * frame + 1]);
    for (Section& each : chain) x = each.Tick(x);
    energy += x * x;
  }
  return energy;
}

// How each render came out, printed as a table at the end of the run, the worst last.
struct Row {
  std::string path, tier;
  Loudness reading;
  double target = 0;
};
struct Table {
  std::mutex lock;
  std::vector<Row> rows;
};
Table& Rows() {
  static Table table;
  return table;
}

class PrintRows : public testing::Environment {
 public:
  void TearDown() override {
    auto& rows = Rows().rows;
    if (rows.empty()) return;
    std::ranges::sort(rows, {}, [](const Row& row) { return row.reading.true_peak; });
    std::printf("%-60s %-6s %7s %7s %7s %7s %9s\n", "sound", "tier", "target", "M max", "I", "dBTP", "DC");
    for (const Row& row : rows) {
      const Loudness& r = row.reading;
      std::printf("%-60s %-6s %7.1f %7.1f %7.1f %7.2f %9.6f\n", row.path.c_str(), row.tier.c_str(), row.target,
                  r.momentary, r.integrated, r.true_peak, std::max(r.dc, r.drift));
    }
    const auto count = [&](auto over) { return std::ranges::count_if(rows, over); };
    std::printf("%zu renders: %td over %.0f dBTP, %td with DC over %g of full scale\n", rows.size(),
                count([](const Row& row) { return row.reading.true_peak > TRUE_PEAK_CEILING; }), TRUE_PEAK_CEILING,
                count([](const Row& row) { return std::max(row.reading.dc, row.reading.drift) > MOST_DC; }), MOST_DC);
  }
  static constexpr double MOST_DC = 1e-3;
};
const auto* const PRINTED = testing::AddGlobalTestEnvironment(new PrintRows);

// The menu's click, which every big event is heard well over.
double ClickLoudness() {
  static const double loudness = [] {
    const auto click = TheCatalogue().Find("common/audio/aud_click_menu", Channel::Sfx);
    return click ? Meter(Render(*click)).momentary : 0.0;
  }();
  return loudness;
}

class EverySoundTest : public testing::TestWithParam<Named> {};

TEST_P(EverySoundTest, IsHeardAtItsChannelsLevelForASensibleTimeWithoutASeam) {
  const auto& [path, channel, loop] = GetParam();
  const auto recipe = TheCatalogue().Find(path, channel, loop);
  ASSERT_TRUE(recipe) << "nothing serves " << path;
  const Pcm pcm = Render(*recipe);
  const Measures measures = Measure(pcm);
  SCOPED_TRACE(recipe->served_by);

  const Span span = SpanOf(channel, recipe->loop);
  EXPECT_GE(pcm.seconds(), span.shortest);
  EXPECT_LE(pcm.seconds(), span.longest);
  EXPECT_LE(measures.peak, PEAK_LIMIT + 0.01);
  // Mastered: no crest between samples over the ceiling, nothing below hearing, and as loud as its tier.
  const Loudness reading = Meter(pcm, {.loop = recipe->loop});
  EXPECT_LE(reading.true_peak, TRUE_PEAK_CEILING);
  EXPECT_LE(reading.dc, PrintRows::MOST_DC);
  EXPECT_LE(reading.drift, PrintRows::MOST_DC);
  ASSERT_TRUE(recipe->tier) << "no tier";
  const auto target = TargetOf(*recipe, pcm.seconds());
  ASSERT_TRUE(target);
  const double heard = ReadingOf(reading, *target);
  EXPECT_GE(heard, target->lufs - target->below) << "under its tier " << recipe->tier->name;
  EXPECT_LE(heard, target->lufs + target->above) << "over its tier " << recipe->tier->name;
  if (recipe->tier->name == "big") {
    EXPECT_GE(reading.momentary, ClickLoudness() + 3) << "a big event no louder than the menu's click";
  }
  {
    const std::lock_guard lock(Rows().lock);
    Rows().rows.push_back({path, recipe->tier->name, reading, target->lufs});
  }
  // Its loudness is what is heard: a sound whose strength lies mostly above the top of hearing is not what it seems.
  EXPECT_LT(measures.top_band, measures.loudness) << "louder above the top of hearing than below it";
  if (!recipe->loop) {
    // A sound that plays once dies away within its length rather than being cut off while it still rings. Every
    // render ends with a short fade against a click, which would hide a sound choked just before its end, so what is
    // measured is the 50 ms before that fade: it is far under the peak.
    const size_t tail = std::min(pcm.frames(), static_cast<size_t>(0.06 * SAMPLE_RATE));
    const size_t fade = static_cast<size_t>(0.01 * SAMPLE_RATE);
    double square = 0;
    for (size_t i = pcm.samples.size() - 2 * tail; i < pcm.samples.size() - 2 * fade; ++i)
      square += pcm.samples[i] * pcm.samples[i];
    const double end = 10 * std::log10(std::max(square / (2.0 * static_cast<double>(tail - fade)), 1e-24));
    EXPECT_LT(end - measures.peak, -35) << "cut off while still ringing";
  }
  if (recipe->loop) {
    EXPECT_LT(measures.seam_jump, 5);
    EXPECT_LT(std::abs(measures.seam_level), measures.usual_level_step + 3);
    // A bed whose weight lies below 200 Hz, which small speakers hardly play, still has enough between 200 Hz and
    // 2 kHz to be heard on them: a twentieth of the whole through these gentle filters, about a tenth through steep
    // ones.
    const double whole = EnergyBetween(pcm, 0, SAMPLE_RATE * 0.45), bass = EnergyBetween(pcm, 0, 200);
    if (bass > whole / 2) {
      EXPECT_GT(EnergyBetween(pcm, 200, 2000), whole / 20) << "a bed of bass alone";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sounds, EverySoundTest, testing::ValuesIn(EverySound()),
                         [](const testing::TestParamInfo<Named>& info) {
                           std::string name = info.param.path;
                           std::ranges::replace_if(
                               name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                           return name;
                         });

// Sounds whose names differ only in a number are variants, and are heard to differ: aud_hoclk1_sfx, aud_hoclk2_sfx.
TEST(NumberedVariants, DifferPlainly) {
  std::map<std::string, std::vector<Named>> families;
  for (const Named& sound : EverySound()) {
    if (sound.channel != Channel::Sfx) continue;
    std::string family;
    for (const char c : sound.path) {
      if (!std::isdigit(static_cast<unsigned char>(c)) || family.ends_with("level")) family += c;
    }
    families[family].push_back(sound);
  }
  for (const auto& [family, members] : families) {
    if (members.size() < 2) continue;
    std::vector<Pcm> renders;
    for (const Named& member : members) {
      renders.push_back(Render(*TheCatalogue().Find(member.path, member.channel, member.loop)));
    }
    for (size_t i = 0; i + 1 < renders.size(); ++i) {
      const Pcm& a = renders[i];
      const Pcm& b = renders[i + 1];
      // Each is at its channel's level, so the difference of the two is measured against one of them.
      double difference = 0, size = 0;
      for (size_t s = 0; s < std::min(a.samples.size(), b.samples.size()); ++s) {
        difference += (a.samples[s] - b.samples[s]) * (a.samples[s] - b.samples[s]);
        size += a.samples[s] * a.samples[s];
      }
      EXPECT_GT(difference, 0.3 * size) << members[i].path << " and " << members[i + 1].path << " sound the same";
    }
  }
}

}  // namespace
}  // namespace sound
