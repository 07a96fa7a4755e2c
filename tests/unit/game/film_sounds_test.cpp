// A film's sound and voice are heard with it: the sound covers the film from its first second to its last, with no
// silent stretch while it shows, and ends with it or just after; the voice ends a little before the film, and speaks
// only while a subtitle shows, under every subtitle. A film that was lengthened or retimed after its sounds were made
// fails here.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "levels/levels.h"
#include "platform/node.h"
#include "playtest/project_root.h"
#include "sound/catalogue.h"
#include "sound/render.h"
#include "support/game_test.h"

namespace {

using platform::Channel;

// How long a film shows, and its subtitles.
struct Timing {
  double seconds = 0;
  std::vector<platform::SubtitleSpan> cues;
};

// A film and what is played with it, as the code that shows it names them, with a subtitle that the code shows over
// it from its start.
struct Showing {
  std::string film, sound, voice;
  std::vector<platform::SubtitleSpan> cues;
};

void CollectFilms(const Obj& object, std::map<std::string, Timing>& films) {
  const Kind kind = object.kind();
  if (kind == Kind::Video || kind == Kind::FrameAnimation) {
    const platform::Clip& clip = *object.node()->clip;
    films[object.name()] = {clip.frames / clip.fps, clip.subtitles};
  }
  for (const Obj& child : object.children()) CollectFilms(child, films);
}

// Every film that the story shows names its sound and voice where it is played, as {.video = "vid_x", .sound = "...",
// .voice = "..."}, a room's own name written with Name("..."); a scene of the room played as a film shows its one
// subtitle from the start for the seconds that close the call, SubtitledScene({...}, "sub_x", "tmr_x", 5). The intro
// plays its film by itself.
std::vector<Showing> Showings() {
  std::vector<Showing> showings = {{"vid_intro_video", "common/audio/aud_preintro", "common/audio/aud_preintro_voc"}};
  const std::regex film(R"re(\.video = (?:Name\()?"([^"]+)"\)?,\s*\.sound = "([^"]+)"(?:,\s*\.voice = "([^"]+)")?)re");
  const std::regex subtitled(
      R"re(SubtitledScene\(\{\.video = "([^"]+)"[^}]*\},\s*"([^"]+)",\s*"[^"]+",\s*([0-9.]+)\))re");
  std::map<std::string, platform::SubtitleSpan> subtitles;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(playtest::ProjectRoot() / "src/levels")) {
    if (entry.path().extension() != ".cpp") continue;
    std::stringstream text;
    text << std::ifstream(entry.path()).rdbuf();
    const std::string code = text.str();
    for (std::sregex_iterator it(code.begin(), code.end(), film), end; it != end; ++it) {
      showings.push_back({(*it)[1], (*it)[2], (*it)[3]});
    }
    for (std::sregex_iterator it(code.begin(), code.end(), subtitled), end; it != end; ++it) {
      subtitles[(*it)[1]] = {0, std::stod((*it)[3]), (*it)[2]};
    }
  }
  for (Showing& showing : showings) {
    if (subtitles.contains(showing.film)) showing.cues.push_back(subtitles[showing.film]);
  }
  EXPECT_FALSE(subtitles.empty());
  return showings;
}

// The loudness of a render in windows of `step` seconds, in dBFS of the mono sum.
std::vector<double> Levels(const sound::Pcm& pcm, double step) {
  const size_t frames = static_cast<size_t>(step * sound::SAMPLE_RATE);
  std::vector<double> levels;
  for (size_t start = 0; start + frames <= pcm.frames(); start += frames) {
    double square = 0;
    for (size_t frame = start; frame < start + frames; ++frame) {
      const double x = 0.5 * (pcm.samples[2 * frame] + pcm.samples[2 * frame + 1]);
      square += x * x;
    }
    levels.push_back(10 * std::log10(std::max(square / static_cast<double>(frames), 1e-24)));
  }
  return levels;
}

constexpr double SILENT = -50;        // dBFS over a second: nothing heard; the renders sit near -16 at their loudest
constexpr double FADING_END = 0.5;    // seconds at the end of a film in which its sound may die away
constexpr double LATE_SOUND_END = 2;  // seconds after its film by which a sound has rung out
constexpr double VOICE_STEP = 0.05;   // the windows in which a voice is heard or not
constexpr double VOICE_QUIET = 30;    // dB under its loudest window: the voice is not speaking
constexpr double CUE_SLACK = 0.3;     // a voice's breath and echo either side of its subtitle

class FilmSoundTest : public GameTest {
 protected:
  FilmSoundTest() : GameTest(GameLevels()) {}
};

TEST_F(FilmSoundTest, EachCoversItsFilmAndItsVoiceSpeaksUnderItsSubtitles) {
  Launch();
  std::map<std::string, Timing> films;
  CollectFilms(obj("obj_intro_video"), films);
  for (const char* chapter : {"level1", "level2", "level3", "levelext"}) {
    Jump(chapter);
    CollectFilms(platform().scene().root(), films);
    CollectFilms(obj("room_hub"), films);
  }
  const sound::Catalogue catalogue = sound::Catalogue::Load(options().asset_dirs);
  const std::vector<Showing> showings = Showings();
  EXPECT_GT(showings.size(), 30u);

  for (const Showing& showing : showings) {
    SCOPED_TRACE(showing.film);
    ASSERT_TRUE(films.contains(showing.film)) << "no film of that name";
    Timing film = films[showing.film];
    std::ranges::copy(showing.cues, std::back_inserter(film.cues));

    const auto sound = catalogue.Find(showing.sound, Channel::Sfx);
    ASSERT_TRUE(sound) << "nothing serves " << showing.sound;
    const sound::Pcm sfx = sound::Render(*sound);
    EXPECT_GE(sfx.seconds(), film.seconds - 0.05) << showing.sound << " stops before its film";
    EXPECT_LE(sfx.seconds(), film.seconds + LATE_SOUND_END) << showing.sound << " goes on long after its film";
    const std::vector<double> seconds = Levels(sfx, 1);
    // Each second of the film but the last moments, in which a sound may fade with the picture.
    for (size_t second = 0; second < seconds.size() && second + 1 <= film.seconds - FADING_END; ++second) {
      EXPECT_GT(seconds[second], SILENT) << showing.sound << " is silent from " << second << " s";
    }

    if (showing.voice.empty()) continue;
    const auto voice = catalogue.Find(showing.voice, Channel::Voice);
    ASSERT_TRUE(voice) << "nothing serves " << showing.voice;
    const sound::Pcm voc = sound::Render(*voice);
    EXPECT_LE(voc.seconds(), film.seconds - 0.2) << showing.voice << " outlasts its film";
    if (film.cues.empty()) {
      // It tells the film all through.
      EXPECT_GE(voc.seconds(), film.seconds - 1.5) << showing.voice << " ends long before its film";
      continue;
    }
    const std::vector<double> levels = Levels(voc, VOICE_STEP);
    const double loudest = std::ranges::max(levels);
    std::vector<bool> spoken(film.cues.size());
    for (size_t window = 0; window < levels.size(); ++window) {
      if (levels[window] < loudest - VOICE_QUIET) continue;
      const double from = static_cast<double>(window) * VOICE_STEP, to = from + VOICE_STEP;
      const auto under = std::ranges::find_if(film.cues, [&](const platform::SubtitleSpan& cue) {
        return from >= cue.from - CUE_SLACK && to <= cue.to + CUE_SLACK;
      });
      if (under == film.cues.end()) {
        ADD_FAILURE() << showing.voice << " speaks at " << from << " s, under no subtitle";
        break;
      }
      spoken[static_cast<size_t>(under - film.cues.begin())] = true;
    }
    for (size_t cue = 0; cue < film.cues.size(); ++cue) {
      EXPECT_TRUE(spoken[cue]) << showing.voice << " says nothing under " << film.cues[cue].text_id;
    }
  }
}

}  // namespace
