/*
 * Plays one soundtrack piece at a time and keeps the two-page list in step with it. Press is the
 * toggle: it stops whatever is playing, then starts the chosen piece unless that was the one just
 * stopped.
 */
#include "levels/menu/rm_extra/jukebox.h"

#include "shared/audio.h"
#include "shared/locks.h"

namespace menu {

namespace {

constexpr int PIECES_A_PAGE = 3;
// Rows repeat on each page: piece 4 gives (4 - 1) % 3 = 0 and so takes the first row of the second
// page, at -23.
constexpr double ROW_Y[PIECES_A_PAGE] = {-23, 41, 108};
constexpr double HIGHLIGHT_SLIDE_TIME = 0.6;
constexpr double STOP_FADE = 0.2;

constexpr double TITLE_X = -20;
constexpr double TITLE_SCROLLED_X = -200;
constexpr double TITLE_SCROLL_TIME = 10;

std::string Track(int piece) { return Join("menu/rm_extra/layers/music/track_", piece); }

}  // namespace

void Jukebox::ShowList(bool shown) {
  obj("obj_extra_music_list").SetVisible(shown).SetInput(shown);
  TurnToPageOf(current_);
}

void Jukebox::TurnToPageOf(int piece) {
  const bool first = piece <= PIECES_A_PAGE;
  obj("obj_extra_music_list_1").SetVisible(first).SetInput(first);
  obj("obj_extra_music_list_2").SetVisible(!first).SetInput(!first);
}

void Jukebox::Press(int piece) {
  // Worked out before Stop, which clears playing_.
  const bool was_playing = playing_ && piece == current_;
  Stop();
  if (!was_playing) Start(piece);
}

void Jukebox::Start(int piece) {
  current_ = piece;
  playing_ = true;
  TurnToPageOf(piece);
  ShowPlaying();
  audio().PlayAudio(AudioCategory::Mus, Track(piece), true);

  // Input stays locked until the highlight has reached its row, 0.6 seconds later.
  locks().Lock(true);
  obj("spr_extra_music_choise_light")
      .AnimateTo(Prop::PosY, ROW_Y[(piece - 1) % PIECES_A_PAGE], HIGHLIGHT_SLIDE_TIME, [this] { locks().Lock(false); });
}

void Jukebox::Stop() {
  if (!playing_) return;
  playing_ = false;
  // Resets the icons and title of current_, so Stop has to run before Start changes the number.
  ShowPlaying();
  audio().StopAudio(AudioCategory::Mus, Track(current_), STOP_FADE);
}

void Jukebox::ShowPlaying() {
  obj(Join("spr_extra_stop_", current_)).SetAlp(playing_ ? 1 : 0);
  obj(Join("spr_extra_play_", current_)).SetAlp(playing_ ? 0 : 1);
  const Obj title = obj(Join("txt_extra_music_", current_)).StopAnimation(Prop::PosX).SetPosX(TITLE_X);
  if (playing_) title.AnimateLooped(Prop::PosX, {{0, TITLE_X}, {TITLE_SCROLL_TIME, TITLE_SCROLLED_X}});
}

}  // namespace menu
