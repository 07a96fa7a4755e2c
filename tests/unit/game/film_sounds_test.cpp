// A film's sound and voice are heard with it: the sound covers the film from its first second to its last, with no
// silent stretch while it shows, and ends with it or just after; the voice ends a little before the film, and speaks
// only while a subtitle shows, under every subtitle. A film that was lengthened or retimed after its sounds were made
// fails here.
//
// The films are taken as the game shows them: the whole game is played from its first launch, its opening film
// included, and each film is noted with the sound and the voice that start with it and the subtitles seen over it.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "levels/levels.h"
#include "platform/node.h"
#include "shared/interface/interface.h"
#include "shared/room_switcher.h"
#include "sound/catalogue.h"
#include "sound/render.h"
#include "support/game_test.h"

namespace {

using platform::Channel;

// A film as it was shown, and what was heard and read with it; times are from the film's start.
struct Showing {
  std::string film, sound, voice;
  double seconds = 0;  // how long the film runs
  std::vector<platform::SubtitleSpan> cues;
};

constexpr const char* SUBTITLE = "txt_int_dialog_video_subtitle";

class FilmSoundTest : public GameTest {
 protected:
  FilmSoundTest() : GameTest(GameLevels()) {
    options().after_tick = [this] { Watch(); };
  }

  // Once a tick: the sounds that have started since the last, and the film that the video dialog opens or closes.
  void Watch() {
    const std::vector<platform::Sound>& played = platform().mixer().played();
    if (played.size() < heard_) heard_ = 0;
    Started sounds;
    for (; heard_ < played.size(); ++heard_) {
      if (played[heard_].channel == Channel::Sfx) sounds.sfx.push_back(played[heard_].path);
      if (played[heard_].channel == Channel::Voice) sounds.voice.push_back(played[heard_].path);
    }
    if (!app().level()) return;
    const std::optional<std::string> shown = level().ui().GetDialogVideoActive();
    if (!film_ && shown) Begin(*shown, std::move(sounds));
    if (!film_) return;
    const double at = platform().now() - film_->started;
    if (!shown) return End(at);

    // A subtitle is read from the moment it starts to fade in to the moment it starts to fade out.
    if (!platform().scene().Exists(SUBTITLE)) return;
    const Obj subtitle = obj(SUBTITLE);
    const double alp = subtitle.alp();
    const std::string& text = subtitle.text();
    if (cue_ && (alp < last_alp_ || text != cue_->text_id)) EndCue(at - Player::TICK);
    if (!cue_ && !text.empty() && alp > 0 && (alp > last_alp_ || text != last_text_)) {
      cue_ = platform::SubtitleSpan{at - Player::TICK, at, text};
    }
    last_alp_ = alp;
    last_text_ = text;
  }

  std::vector<Showing> showings_;

 private:
  struct Started {
    std::vector<std::string> sfx, voice;
  };
  struct Clip {
    std::string name;
    double seconds;
  };
  // A film from the tick at which the video dialog opened on it.
  struct Film {
    double started;
    Started sounds;                // those of the film, and any of a press in the same tick
    std::vector<Clip> candidates;  // whatever began to play in that tick: the film, and maybe a loop come round
    std::vector<platform::SubtitleSpan> cues;
  };

  void Begin(const std::string& shown, Started sounds) {
    film_ = Film{platform().now(), std::move(sounds), {}, {}};
    FindStarted(shown.empty() ? platform().scene().root() : obj(shown), film_->candidates);
    cue_.reset();
    last_alp_ = 0;
    last_text_.clear();
  }

  static void FindStarted(const Obj& object, std::vector<Clip>& started) {
    const Kind kind = object.kind();
    const platform::Node& node = *object.node();
    if ((kind == Kind::Video || kind == Kind::FrameAnimation) && node.clip && object.playing() &&
        node.frame / node.clip->fps <= 2 * Player::TICK) {
      started.push_back({object.name(), node.clip->frames / node.clip->fps});
    }
    for (const Obj& child : object.children()) FindStarted(child, started);
  }

  // The dialog closes as its film ends, or a fade after: of what began with it, the film is what ran that long.
  void End(double at) {
    EndCue(at);
    Film film = *std::exchange(film_, std::nullopt);
    ASSERT_FALSE(film.candidates.empty()) << "the video dialog opened with nothing starting to play";
    const Clip& clip = std::ranges::min(film.candidates, {}, [at](const Clip& c) { return std::abs(c.seconds - at); });
    showings_.push_back({clip.name, Longest(film.sounds.sfx, Channel::Sfx), Longest(film.sounds.voice, Channel::Voice),
                         clip.seconds, std::move(film.cues)});
  }

  // Of the sounds started with a film, a press's is short and the film's lasts the film.
  std::string Longest(const std::vector<std::string>& paths, Channel channel) {
    if (paths.size() < 2) return paths.empty() ? "" : paths.front();
    if (!catalogue_) catalogue_ = sound::Catalogue::Load(options().asset_dirs);
    const auto seconds = [&](const std::string& path) {
      const auto recipe = catalogue_->Find(path, channel);
      return recipe ? sound::Render(*recipe).seconds() : 0.0;
    };
    return std::ranges::max(paths, {}, seconds);
  }

  void EndCue(double at) {
    if (!cue_) return;
    cue_->to = at;
    film_->cues.push_back(*std::exchange(cue_, std::nullopt));
  }

  size_t heard_ = 0;
  std::optional<Film> film_;
  std::optional<platform::SubtitleSpan> cue_;
  double last_alp_ = 0;
  std::string last_text_;
  std::optional<sound::Catalogue> catalogue_;
};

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

TEST_F(FilmSoundTest, EachCoversItsFilmAndItsVoiceSpeaksUnderItsSubtitles) {
  Launch();
  WaitUntil("the main menu", [this] { return level().room().shown() == "rm_menu"; });
  Play("include tests/walkthroughs/game.play");
  // The one film that the walkthroughs never let come: the bomb going off.
  Play("jump level2\nwait 310\nsettle");
  const sound::Catalogue catalogue = sound::Catalogue::Load(options().asset_dirs);
  // The opening film, each chapter's, the bonus chapter's, and those of the rooms' animations with subtitles.
  EXPECT_GT(showings_.size(), 30u);
  for (const char* film : {"vid_intro_video", "vid_bomb_explosion"}) {
    ASSERT_TRUE(std::ranges::any_of(showings_, [&](const Showing& s) { return s.film == film; })) << film;
  }
  ASSERT_TRUE(std::ranges::any_of(showings_, [](const Showing& s) { return !s.cues.empty() && !s.voice.empty(); }));

  std::vector<std::string> done;
  for (const Showing& showing : showings_) {
    const std::string key = showing.film + " " + showing.sound + " " + showing.voice;
    if (std::ranges::find(done, key) != done.end()) continue;  // a replay shows it again
    done.push_back(key);
    SCOPED_TRACE(showing.film);

    ASSERT_FALSE(showing.sound.empty()) << "no sound starts with the film";
    const auto sound = catalogue.Find(showing.sound, Channel::Sfx);
    ASSERT_TRUE(sound) << "nothing serves " << showing.sound;
    const sound::Pcm sfx = sound::Render(*sound);
    EXPECT_GE(sfx.seconds(), showing.seconds - 0.05) << showing.sound << " stops before its film";
    EXPECT_LE(sfx.seconds(), showing.seconds + LATE_SOUND_END) << showing.sound << " goes on long after its film";
    const std::vector<double> seconds = Levels(sfx, 1);
    // Each second of the film but the last moments, in which a sound may fade with the picture.
    for (size_t second = 0; second < seconds.size() && second + 1 <= showing.seconds - FADING_END; ++second) {
      EXPECT_GT(seconds[second], SILENT) << showing.sound << " is silent from " << second << " s";
    }

    if (showing.voice.empty()) continue;
    const auto voice = catalogue.Find(showing.voice, Channel::Voice);
    ASSERT_TRUE(voice) << "nothing serves " << showing.voice;
    const sound::Pcm voc = sound::Render(*voice);
    EXPECT_LE(voc.seconds(), showing.seconds - 0.2) << showing.voice << " outlasts its film";
    if (showing.cues.empty()) {
      // It tells the film all through.
      EXPECT_GE(voc.seconds(), showing.seconds - 1.5) << showing.voice << " ends long before its film";
      continue;
    }
    const std::vector<double> levels = Levels(voc, VOICE_STEP);
    const double loudest = std::ranges::max(levels);
    std::vector<bool> spoken(showing.cues.size());
    for (size_t window = 0; window < levels.size(); ++window) {
      if (levels[window] < loudest - VOICE_QUIET) continue;
      const double from = static_cast<double>(window) * VOICE_STEP, to = from + VOICE_STEP;
      const auto under = std::ranges::find_if(showing.cues, [&](const platform::SubtitleSpan& cue) {
        return from >= cue.from - CUE_SLACK && to <= cue.to + CUE_SLACK;
      });
      if (under == showing.cues.end()) {
        ADD_FAILURE() << showing.voice << " speaks at " << from << " s, under no subtitle";
        break;
      }
      spoken[static_cast<size_t>(under - showing.cues.begin())] = true;
    }
    for (size_t cue = 0; cue < showing.cues.size(); ++cue) {
      EXPECT_TRUE(spoken[cue]) << showing.voice << " says nothing under " << showing.cues[cue].text_id;
    }
  }
}

}  // namespace
