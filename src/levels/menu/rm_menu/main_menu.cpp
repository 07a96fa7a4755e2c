/*
 * Runs the main menu: its buttons, the gear's sub-menu, the unlock notices and the moving
 * background. Init binds the buttons and starts the background, whose timer rearms itself and is
 * not stopped when the room closes. The gear's turning is started by PreOpen and stopped by
 * PreClose. Buttons either act at once or go through PressSlowly, which shows the press for half a
 * second before the action runs.
 */
#include "levels/menu/rm_menu/main_menu.h"

#include "platform/display.h"
#include "platform/game_config.h"
#include "platform/phone_bridge.h"
#include "platform/pointer_input.h"
#include "platform/string_table.h"
#include "shared/audio.h"
#include "shared/core.h"
#include "shared/dialogs/dialogs.h"
#include "shared/dialogs/notice_dialog.h"
#include "shared/event_queue.h"
#include "shared/interface/interface.h"
#include "shared/menu_level.h"
#include "shared/navigation.h"
#include "shared/profiles.h"
#include "shared/touch.h"

namespace menu {

namespace {

using platform::Device, platform::PhonePage;

constexpr const char* PERFORMANCE_EVENT = "update_performance_mode_menu";
constexpr const char* METRONOME = "common/audio/aud_metronome";
constexpr double METRONOME_FADE = 0.2;
constexpr double PERFORMANCE_WARNING_DELAY = 0.5;

constexpr double PRESSED_SCALE = 1.1;
constexpr double PRESS_DELAY = 0.5;

constexpr double GEAR_STEP = 0.785;  // an eighth of a turn
constexpr double GEAR_TURN_TIME = 1;
constexpr double GEAR_REST_TIME = 0.5;

// How one background layer moves: gain sets how far it follows the pointer, and side gives the
// direction in which it is shifted on a narrow screen. Both enter the vertical movement as a
// product.
struct Layer {
  const char* object;
  double gain;
  double side;
};
constexpr Layer LAYERS[] = {
    {"obj_menu_1", 6, 1},   {"obj_menu_2", -3, -1}, {"obj_menu_3", -9, -1},
    {"obj_menu_4", -5, -1}, {"obj_menu_5", -3, -1},
};
constexpr double DRIFT_TICK = 1.0 / 20;
// What is left of a gap shrinks to 15/16 in each tick. After a second, or 20 ticks, about 28
// percent remains, which makes the layers glide after the pointer.
constexpr double DRIFT_SHARE = 1.0 / 16;  // of the gap, closed in each tick
constexpr double SIDEWAYS_GAIN = 3;

// Each is told once, when its story has been won and not begun again.
struct Unlock {
  ProgressType story;
  bool ProfileState::*told;
  const char* notice;
};
// The order matters when both are due: the first is shown at this opening of the menu and the
// second at the next.
constexpr Unlock UNLOCKS[] = {
    {ProgressType::Std, &ProfileState::bonusunlock, "bonusunlock"},
    {ProgressType::Ext, &ProfileState::secretunlock, "secretunlock"},
};

}  // namespace

void MainMenu::Init() {
  BindButtons();
  ShowSubMenu(false);

  const platform::StringTable& texts = platform().strings();
  const std::string& title = texts.Get("window_title_ce");
  obj("txt_menu_sub_menu_version_txt")
      .SetRawText(texts.Get("txt_sub_menu_version") + platform().config().project_version);
  obj("txt_menu_sub_menu_info_txt")
      .SetRawText(texts.Get("txt_sub_menu_info_1") + title + texts.Get("txt_sub_menu_info_2"));
  obj("txt_menu_but_sequel").SetRawText(texts.Get("str_btn_sneakpeak_like") + title + "?");

  FreezeWhenReduced(PERFORMANCE_EVENT, "obj_menu_anim", name());
  BackAnim();
}

void MainMenu::BindButtons() {
  // Expects a focus object named after the button, such as "menu_but_play_focus".
  const auto bind = [this](const char* button, Callback action) {
    ui().BindButtonHover(obj(button).OnPress(std::move(action)), obj(Join(button, "_focus")));
  };
  const auto after_click = [this](Callback action) {
    return [this, action = std::move(action)] {
      dialogs().PlayClickSound();
      action();
    };
  };
  // Buttons that go through PressSlowly are not wrapped in after_click, since it plays the click
  // itself.
  bind("menu_but_play", [this] { PressSlowly("menu_but_play", [this] { menu().MenuPlay(); }); });
  bind("menu_but_extra", [this] { PressSlowly("menu_but_extra", [this] { menu().MenuExtra(); }); });
  bind("menu_but_options", after_click([this] {
         menu().MenuOptions();
         // The reduced performance setting may have changed in the options, so its handlers are
         // run again.
         events().CallEventHandler(PERFORMANCE_EVENT);
       }));
  bind("menu_but_credits", [this] { menu().MenuCredits(); });
  bind("menu_but_profile", after_click([this] { menu().MenuProfile(); }));
  bind("menu_but_personaldata", after_click([this] { dialogs().ShowNotice("personaldata"); }));
  bind("menu_but_sequel", after_click([this] { menu().MenuSneakPeak(); }));
  bind("menu_but_moregames", after_click([this] { MoreGames(); }));
  bind("menu_but_quit", after_click([this] { menu().MenuQuit(); }));
  bind("menu_but_support", [this] { dialogs().SupportDown(); });
  bind("menu_but_terms", [this] { dialogs().TermsDown(); });
  bind("menu_but_privacy", [this] { dialogs().PolicyDown(); });
  bind("menu_but_gear", [this] { openGearSubMenu(); });
  bind("spr_menu_but_back_button", [this] { closeGearSubMenu(); });
}

void MainMenu::PressSlowly(std::string_view button, Callback action) {
  dialogs().PlayClickSound();
  const Obj pressed = obj(button).SetScale(PRESSED_SCALE);
  port().TapDownTimer(PRESS_DELAY, [pressed, action = std::move(action)] {
    // The scale is put back before the action, which may leave the room.
    pressed.SetScale(1);
    action();
  });
}

// A desktop computer has no shop page for the bridge to open, so it gets the game's own.
void MainMenu::MoreGames() {
  platform().phone().OpenPage(PhonePage::MoreGames);
  if (core().IsPC()) navigation().GotoRoom("rm_moregames");
}

void MainMenu::PreOpen() {
  events().CallEventHandler(PERFORMANCE_EVENT);
  obj("menu_ce_buttons_left").SetLive(true);
  obj("menu_ce_buttons_right").SetLive(true);
  obj("spr_menu_logo_ce").SetVisible(true);

  audio().PlayAudio(AudioCategory::Mus, MAIN_THEME, true);
  audio().EnvPlay({MENU_AMBIENCE}, AMBIENCE_FADE);
  audio().PlayAudio(AudioCategory::Env, METRONOME, true, METRONOME_FADE);

  // The menu opens with the sub-menu closed, even if the room was left while it was open.
  ShowSubMenu(false);
  gearOverAngle();

  const Device device = platform().info().device;
  if (device == Device::Pc) obj("menu_but_sequel").SetLive(true).SetAlp(1);
  obj("menu_but_quit").SetLive(core().IsPC());
  ReducePerformanceOnAndroid();
  if (device == Device::Ios) {
    obj("tmr_menu_performance").StartTimer(PERFORMANCE_WARNING_DELAY, [this] {
      platform().phone().OpenPage(PhonePage::PerformanceWarning);
    });
  }
}

void MainMenu::Open() {
  events().CallEventHandler(PERFORMANCE_EVENT);
  // The one notice window may already tell of something at launch, a damaged save say; the unlock waits for the
  // next opening of the menu rather than take its place.
  if (dialogs().notice().IsOpen()) return;
  for (const Unlock& unlock : UNLOCKS) {
    const ProgressCommon& story = state().progress[unlock.story].common;
    // A story begun again after being won has gamestart set, and its notice waits until that is
    // cleared.
    if (!story.gamewin || story.gamestart || state().*unlock.told) continue;
    dialogs().ShowNotice(unlock.notice);
    // Marked and saved at once, so that the notice does not come back at the next launch. The
    // return keeps a second notice from replacing this one.
    state().*unlock.told = true;
    profiles().Save();
    return;
  }
}

void MainMenu::PreClose() {
  // The turning alternates between an animation and a rest timer, each starting the other, so both
  // have to be stopped to break the chain.
  obj("spr_menu_but_gear").StopAnimation(Prop::Ang);
  obj("tmr_gear").Stop();
}

// The theme and the ambience are left playing; only the metronome belongs to this room alone.
void MainMenu::Close() { audio().StopAudio(AudioCategory::Env, METRONOME, METRONOME_FADE); }

bool MainMenu::BackPressed() {
  // False tells the caller that the key was not used here. While the sub-menu is closing, for half
  // a second, the flag is still set and the key still counts as used.
  if (!sub_menu_active_) return false;
  closeGearSubMenu();
  return true;
}

void MainMenu::GDPRDeleteData() {
  constexpr double FADE = 1;
  audio().StopAudio(AudioCategory::Mus, MAIN_THEME, FADE);
  audio().StopAudio(AudioCategory::Env, MENU_AMBIENCE, FADE);
}

void MainMenu::openGearSubMenu() {
  PressSlowly("menu_but_gear", [this] { ShowSubMenu(true); });
}

void MainMenu::closeGearSubMenu() {
  PressSlowly("spr_menu_but_back_button", [this] { ShowSubMenu(false); });
}

void MainMenu::ShowSubMenu(bool shown) {
  sub_menu_active_ = shown;
  obj("menu_port_hub_sub_menu").SetLive(shown).SetAlp(shown ? 1 : 0);
}

void MainMenu::gearOverAngle() {
  const Obj gear = obj("spr_menu_but_gear");
  // Starts from the present angle, so a turn that was cut short goes on from where it stopped. At
  // 1.5 seconds a step, rest included, eight steps make a full turn in 12 seconds.
  gear.AnimateTo(Prop::Ang, gear.ang() + GEAR_STEP, GEAR_TURN_TIME,
                 [this] { obj("tmr_gear").StartTimer(GEAR_REST_TIME, [this] { gearOverAngle(); }); });
}

void MainMenu::BackAnim() {
  using platform::FIELD_CENTRE, platform::FIELD_HEIGHT, platform::FIELD_WIDTH, platform::WIDEST_FIELD;
  obj("tmr_menu_anim").StartTimer(DRIFT_TICK, [this] { BackAnim(); });

  const double width = platform().display().width();
  // Runs from 0 at the widest field to 1 at FIELD_WIDTH.
  const double narrowness = (WIDEST_FIELD - width) / (WIDEST_FIELD - FIELD_WIDTH);
  const Vec2 pointer = platform().pointer().zoomed_position() - FIELD_CENTRE;
  // The pointer's distance from the centre is taken as a share of the field, so the drift does not
  // depend on the width. From rest, a share of 0.5 moves the drift to 0.03125 in the first tick.
  drift_ = drift_ + (Vec2{pointer.x / width, pointer.y / FIELD_HEIGHT} - drift_) * DRIFT_SHARE;
  for (const Layer& layer : LAYERS) {
    // With a drift of 0.5 both ways, the first layer moves by 3 * 6 * 0.5 = 9 across and 3 down,
    // the third by -13.5 across and 4.5 down. So the first layer goes against the others sideways
    // but with them vertically.
    obj(layer.object)
        .SetPos({layer.side * narrowness + SIDEWAYS_GAIN * layer.gain * drift_.x, layer.side * layer.gain * drift_.y});
  }
}

}  // namespace menu
