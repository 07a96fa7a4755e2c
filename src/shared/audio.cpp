/*
 * Starts and stops sounds through the mixer and keeps, per category, a list of the paths it has
 * started. PlayAudio is the one place that adds to these lists and StopAudio the one that removes
 * from them; the group stops, the ambience and the playing checks all work from the lists and
 * never ask the mixer what is still sounding. Background music runs on a timer: PlayMusEnv starts
 * a track and sets the timer to its listed length, and the timer calls PlayMusEnv again. Volume
 * fading is separate and changes only channel volumes, after noting the old ones.
 */
#include "shared/audio.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/audio_mixer.h"
#include "platform/fields.h"
#include "platform/random.h"
#include "shared/timers.h"

namespace common_impl {
namespace {

using platform::Channel;

constexpr std::string_view SOUND_ROOT = "assets/levels/";
constexpr double TRACK_FADE_IN = 0.5;
constexpr double TRACK_FADE_OUT = 2;

// Lengths in seconds, which say when the next track is due. The first list is "aud_track<n>_mus_env", from 1.
constexpr std::array ROTATION_LENGTHS{76.7,  81.0, 92.5, 78.0, 57.0,  173.0, 119.0, 150.0,
                                      106.0, 82.0, 71.5, 21.0, 150.0, 93.0,  156.0};
constexpr int ROTATION_TRACKS = ROTATION_LENGTHS.size();

constexpr std::pair<std::string_view, double> MUSIC_LENGTHS[] = {
    {"aud_psychologistsstudy_mus", 67},
    {"aud_danger1_mus", 48},
    {"aud_tention1_mus", 37},
    {"aud_danger_moment1_mus", 13},
    {"aud_adventure2_mus", 77.7},
    {"aud_adventure1_mus", 88},
    {"aud_danger_moment2_mus", 38},
    {"aud_danger2_mus", 43},
    {"aud_danger_moment3_mus", 30},
    {"aud_danger3_mus", 70},
    {"aud_credits_mus", 66},
    {"aud_danger_moment4_mus", 15},
    {"aud_mg_mus", 53.33},
    {"aud_ho_mus", 78.33},
};
constexpr double UNLISTED_LENGTH = 60;

std::string RotationTrack(int number) { return Join("common/audio/mus_env/aud_track", number, "_mus_env"); }

// Rotation tracks must match by their whole path, and the others by how the path ends, so their
// folder does not matter. Track 3 is found at index 2 and gives 92.5.
std::optional<double> TrackLength(std::string_view path) {
  for (int number = 1; number <= ROTATION_TRACKS; ++number) {
    if (path == RotationTrack(number)) return ROTATION_LENGTHS[number - 1];
  }
  for (const auto& [track, length] : MUSIC_LENGTHS) {
    if (path.ends_with(track)) return length;
  }
  return std::nullopt;
}

Channel ChannelOf(AudioCategory category) {
  // Indexed by the category's value, so the order must follow AudioCategory. Both kinds of music
  // share one channel and thus one volume.
  constexpr std::array CHANNELS{Channel::Sfx, Channel::Env, Channel::Soundtrack, Channel::Soundtrack, Channel::Voice};
  return CHANNELS[static_cast<size_t>(category)];
}

}  // namespace

void Audio::PlayAudio(AudioCategory category, std::string_view path, bool loop, double fade) {
  // Returning here also spares the rotation: asking again for looped music that is already playing
  // stops nothing.
  if (loop && category != AudioCategory::Sfx && CheckSoundPlaying(category, path)) return;
  if (category == AudioCategory::Mus) StopAllMus();
  platform().mixer().Play(ChannelOf(category), Join(SOUND_ROOT, path), loop, fade);
  // A path is listed once however often it is started, so one stop clears it.
  if (!CheckSoundPlaying(category, path)) Playing(category).emplace_back(path);
}

void Audio::StopAudio(AudioCategory category, std::string_view path, double fade) {
  platform().mixer().Stop(Join(SOUND_ROOT, path), fade);
  std::erase(Playing(category), std::string(path));
}

void Audio::StopSound(std::string_view path, double fade) {
  constexpr size_t SUFFIX = 3;
  // The min keeps substr in range for a path under three letters, which is then looked up whole.
  // An ending that names no category counts as an effect.
  const auto category = platform::EnumFromName<AudioCategory>(path.substr(path.size() - std::min(path.size(), SUFFIX)));
  StopAudio(category.value_or(AudioCategory::Sfx), path, fade);
}

void Audio::SetSoundTimer(double seconds, AudioCategory category, std::string_view path, double fade) {
  // The path is copied into the callback, since the caller's view may be gone when the timer
  // fires.
  timers().NamedTimer("tmr_sound_stop").StartTimer(seconds, [=, this, path = std::string(path)] {
    StopAudio(category, path, fade);
  });
}

void Audio::EnvPlay(const std::vector<std::string>& paths, double fade) {
  StopAllBut(AudioCategory::Env, paths);
  for (const std::string& path : paths) PlayAudio(AudioCategory::Env, path, true, fade);
}

void Audio::StopAllEnv(std::string_view keep) { StopAllBut(AudioCategory::Env, {std::string(keep)}); }

void Audio::StopAllVoc(std::string_view keep) { StopAllBut(AudioCategory::Voc, {std::string(keep)}); }

void Audio::StopAllMus(std::string_view keep) {
  StopAllBut(AudioCategory::Mus, {std::string(keep)});
  StopMusEnv();
}

void Audio::StopAllBut(AudioCategory category, const std::vector<std::string>& keep, double fade) {
  // Walks a copy, because StopAudio erases from the list itself.
  for (const std::string& path : std::vector(Playing(category))) {
    if (std::ranges::count(keep, path) == 0) StopAudio(category, path, fade);
  }
}

void Audio::PlayMusEnv(std::string_view path, bool loop) {
  // Leaves before the timer is set, so without a device no rotation starts.
  if (!platform().mixer().HasDevice()) return;
  // A named track is no rotation draw, so afterwards any number may be drawn.
  if (!path.empty()) last_track_ = 0;
  const std::string track = path.empty() ? DrawRotationTrack() : std::string(path);
  const std::optional<double> length = TrackLength(track);
  if (!length) platform().ReportFault(Join("the length of the music \"", track, "\" is not known"));

  StopMusEnv(true);
  // Not looped in the mixer even when `loop` is set: the timer does the repeating, passing on the
  // path, or an empty one to draw anew.
  PlayAudio(AudioCategory::MusEnv, track, false, TRACK_FADE_IN);
  timers()
      .NamedTimer("tmr_mus_env")
      .StartTimer(length.value_or(UNLISTED_LENGTH), [this, next = loop ? track : "", loop] { PlayMusEnv(next, loop); });
}

void Audio::StopMusEnv(bool continuation) {
  if (!continuation && scene().Exists("tmr_mus_env")) obj("tmr_mus_env").Stop();
  StopAllBut(AudioCategory::MusEnv, {}, TRACK_FADE_OUT);
}

std::string Audio::DrawRotationTrack() {
  // Redraws until the number differs, so no track follows itself. From 0, which is never drawn,
  // the first draw is accepted.
  const int previous = last_track_;
  while (last_track_ == previous) last_track_ = platform().random().Int(1, ROTATION_TRACKS);
  return RotationTrack(last_track_);
}

void Audio::VolumeFadingOn() {
  if (volume_fade_) return;  // or the lowered volumes would pass for the player's own
  const auto& mixer = platform().mixer();
  saved_volumes_ = {mixer.volume(Channel::Voice), mixer.volume(Channel::Soundtrack), mixer.volume(Channel::Env)};
  const auto [voice, music, env] = saved_volumes_;

  constexpr double BARELY_HEARD = 0.15;
  // The flag stays unset here, so a later VolumeFadingOff changes nothing.
  if (music <= BARELY_HEARD || voice <= BARELY_HEARD) return;
  volume_fade_ = true;
  // The less the voice stands out, the further the music gives way. Ambience far below the voice is left alone.
  if (voice - music < 0.3) {
    // With voice 0.8, music 0.7 and ambience 0.4, the music drops to 0.2 and the ambience, 0.4
    // below the voice, stays as it is.
    SetVolumes({.voice = 0.7, .music = 0.2, .env = voice - env < 0.3 ? 0.6 : env});
  } else {
    SetVolumes({.voice = 0.8, .music = 0.3, .env = voice - env < 0.9 ? 0.6 : env});
  }
}

void Audio::VolumeFadingOff() {
  // Clearing the flag in the same step makes a second call do nothing.
  if (std::exchange(volume_fade_, false)) SetVolumes(saved_volumes_);
}

void Audio::SetVolumes(const Volumes& volumes) {
  auto& mixer = platform().mixer();
  mixer.SetVolume(Channel::Voice, volumes.voice);
  mixer.SetVolume(Channel::Soundtrack, volumes.music);
  mixer.SetVolume(Channel::Env, volumes.env);
}

bool Audio::CheckSoundPlaying(AudioCategory category, std::string_view path) const {
  return std::ranges::count(playing_[static_cast<size_t>(category)], path) > 0;
}

bool Audio::CheckMusPlaying() const { return !playing_[static_cast<size_t>(AudioCategory::Mus)].empty(); }

void Audio::SaveAllEnv() { save_all_env_ = Playing(AudioCategory::Env); }

}  // namespace common_impl
