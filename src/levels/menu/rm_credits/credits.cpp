/*
 * Rolls through a numbered run of text screens and then leaves the room, ending the story if its
 * last video has been seen. PreOpen resets the state, Open starts the first two screens, and from
 * the second on each screen's animation calls ShowNextScreen when it ends. Both ways out, the fade
 * after the last screen and Exit from the button or back key, meet in Leave. state_ guards them:
 * Exit acts only while Rolling, and Leave does its work once for each opening.
 */
#include "levels/menu/rm_credits/credits.h"

#include <utility>

#include "platform/settings_store.h"
#include "shared/audio.h"
#include "shared/chapter_loader.h"
#include "shared/core.h"
#include "shared/dialogs/dialogs.h"
#include "shared/interface/interface.h"
#include "shared/navigation.h"
#include "shared/profiles.h"
#include "shared/progress.h"

namespace menu {

namespace {

constexpr const char* MUSIC = "common/audio/aud_credits_mus";

// The first two screens have times of their own; each later one stays for as long as its lines take to read.
constexpr int FIRST_TIMED_SCREEN = 3;
// Indexed by screen number less FIRST_TIMED_SCREEN, so the 20 entries serve screens 3 to 22 and
// SCREENS comes to 22. A new screen needs an entry here, and one put in before the thirteenth also
// moves SECOND_TITLE_SCREEN.
constexpr int LINES[] = {4, 5, 7, 6, 6, 7, 6, 6, 6, 6, 6, 6, 4, 4, 6, 2, 3, 3, 3, 3};
constexpr double SECONDS_A_LINE = 1.7;
constexpr int SCREENS = FIRST_TIMED_SCREEN - 1 + std::size(LINES);
constexpr int SECOND_TITLE_SCREEN = 13;

}  // namespace

Obj Credits::Screen(int number) const { return obj(Join("obj_credits_screen_", number)); }

void Credits::Init() {
  BindButton("obj_credits_btn_quit", "spr_credits_btn_quit_focus", [this] { Exit(); });
}

void Credits::PreOpen() {
  state_ = State::Rolling;
  screen_ = 0;
  // The last screen's fade leaves the whole room at alpha 0, so a second visit would show nothing
  // without this.
  obj(name()).StopAnimation(Prop::Alp).SetAlp(1);
  ui().InterfaceSetInput(false);
  ui().InterfaceSetVisible(false);
  audio().PlayAudio(AudioCategory::Env, "common/audio/level1/aud_backyards_env", true);
  for (const char* hidden : {"obj_credits_btn_quit", "spr_credits_title_1", "spr_credits_title_2"}) {
    obj(hidden).StopAnimation(Prop::Alp).SetAlp(0);
  }
  obj("obj_credits_btn_quit").SetInput(false);
}

void Credits::Open() {
  if (state_ != State::Rolling) return;  // the back key came first
  ShowFirstScreens();
  const Obj quit = obj("obj_credits_btn_quit");
  quit.Animate(Prop::Alp, {{0, 0}, {4, 0}, {5, 1}}, [quit] { quit.SetInput(true); });
  audio().StopAllMus();
  audio().PlayAudio(AudioCategory::Mus, MUSIC, true);
  audio().EnvPlay({MENU_AMBIENCE}, AMBIENCE_FADE);
}

void Credits::Close() {
  ui().InterfaceSetInput(true);
  ui().InterfaceSetVisible(true);
  for (int number = 1; number <= SCREENS; ++number) Screen(number).StopAnimation(Prop::Alp).SetAlp(0);
  audio().StopAudio(AudioCategory::Mus, MUSIC, 1);
}

bool Credits::BackPressed() {
  Exit();
  return true;
}

void Credits::ShowFirstScreens() {
  obj("spr_credits_title_1").FadeTo(1, 1);
  Screen(1).Animate(Prop::Alp, {{0, 0}, {1, 1}, {6, 1}, {7, 0}});
  // Set to 2 while screen 1 is still up, because the animation of screen 2 carries the sequence on
  // and is the one Exit has to stop.
  screen_ = 2;
  Screen(2).Animate(Prop::Alp, {{0, 0}, {6, 0}, {7, 1}, {12, 1}}, [this] { ShowNextScreen(); });
}

void Credits::ShowNextScreen() {
  Screen(screen_).FadeTo(0, 1);
  if (++screen_ > SCREENS) {
    obj(name()).FadeTo(0, 2, [this] { Leave(); });
    return;
  }
  // Screen 3 has 4 lines and gets 6.8 seconds, counted from the start of the previous screen's
  // fade: one second of waiting and half a second of fading in are part of it.
  const double seconds = LINES[screen_ - FIRST_TIMED_SCREEN] * SECONDS_A_LINE;
  Screen(screen_).Animate(Prop::Alp, {{0, 0}, {1, 0}, {1.5, 1}, {seconds, 1}}, [this] { ShowNextScreen(); });
  if (screen_ == SECOND_TITLE_SCREEN) {
    obj("spr_credits_title_1").FadeTo(0, 0.5);
    obj("spr_credits_title_2").FadeTo(1, 1);
  }
  if (screen_ == SCREENS) obj("spr_credits_title_2").FadeTo(0, 0.5);
}

void Credits::Exit() {
  if (state_ != State::Rolling) return;
  state_ = State::Quitting;
  obj(name()).SetInput(false);
  if (screen_ >= 1 && screen_ <= SCREENS) Screen(screen_).StopAnimation(Prop::Alp);  // and with it the sequence
  // The previous screen may still be visible, as screen 1 is for the first seconds, so it is faded
  // out too.
  if (screen_ > 1) Screen(screen_ - 1).FadeTo(0, 0.5);
  obj("obj_credits_btn_quit").Animate(Prop::Alp, {{0, 1}, {0.5, 1}, {0.8, 0}}, [this] { Leave(); });
  dialogs().PlayClickSound();
}

bool Credits::IsStoryOver() const {
  const std::optional<ProgressType> story = chapter().current();
  return (story == ProgressType::Std && progress().IsEventDone("vid_mainlaboratory_autro")) ||
         (story == ProgressType::Ext && progress().IsEventDone("vid_hallofmindpower_outro"));
}

// A quit during the last fade brings this about twice.
void Credits::Leave() {
  if (std::exchange(state_, State::Left) == State::Left) return;
  audio().StopAllMus();
  if (!IsStoryOver()) {
    const std::string& came_from = navigation().last_played();
    if (!came_from.empty() && came_from != name()) return navigation().GotoRoom(came_from);
    // A chapter that opened here, as a damaged save may have it before the story's end, goes on from its start.
    return navigation().GotoRoom(chapter().current() ? chapter().start_room() : "rm_menu");
  }
  // Won and not begun is the pair of flags that MainMenu::Open looks for when it announces an
  // unlock. They are saved before the level switch.
  ProgressCommon& story = progress().slot().common;
  story.gamewin = true;
  story.gamestart = false;
  profiles().Save();
  platform().settings().Save();
  platform().cursors().Set(platform::Cursor::Default);
  core().LevelSwitch("menu", common::FROM_GAME);
}

}  // namespace menu
