/*
 * Builds a touch panel of developer commands and binds its buttons to the game's services, the
 * room and flag list and the log window. Init must load the module tree first, because the
 * bindings look their objects up by name. After that, expanded_ decides what is shown: toggling it
 * refreshes the texts, closes both sub-windows and moves the frame rate reading. The reading keeps
 * itself going with a timer that PlaceFps starts or stops.
 */
#include "levels/common/cheater_ios/cheater_ios.h"

#include "levels/common/back_key.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/messages.h"
#include "platform/module_loader.h"
#include "platform/pointer_input.h"
#include "platform/profile_store.h"
#include "shared/chapter_loader.h"
#include "shared/core.h"
#include "shared/interface/interface.h"
#include "shared/menu_level.h"
#include "shared/navigation.h"
#include "shared/profiles.h"
#include "shared/progress.h"
#include "shared/room_switcher.h"
#include "shared/touch.h"

namespace {

constexpr double DEPTH = 2000;  // above the input lock
constexpr int JUMP_BUTTONS = 6;
constexpr double TAP_BLOCK_TIME = 0.1;
constexpr double FPS_INTERVAL = 0.1;
constexpr double FPS_Y_IN_WINDOW = 30;
constexpr double FPS_Y_IN_PANEL = 275;

}  // namespace

void CheaterIos::Init() {
  if (!platform().info().cheats) return;
  platform().loader().LoadTree("assets/levels/common/cheater_ios/mod_cheater_ios").AttachTo(root().SetPosZ(DEPTH));
  list_.Init();
  log_.Init();

  BindButton("spr_dialog_cheater_visible", [this] { ExpandOrCollapse(); });
  BindButton("wnd_dialog_cheater_hint", [this] { ui().ButtonHintReload(0); });
  BindButton("wnd_dialog_cheater_next", [this] { core().stepper().ProgressStep(); });
  BindButton("wnd_dialog_cheater_rooms", [this] { list_.ShowRooms(); });
  BindButton("wnd_dialog_cheater_progress", [this] { list_.ShowProgress(); });
  BindButton("wnd_dialog_cheater_finish", [this] {
    for (const auto story : {ProgressType::Std, ProgressType::Ext}) state().progress[story].common.gamewin = true;
  });
  // Button 1 sends KEY_F1 and button 6 sends KEY_F1 + 5, so the six key codes must be consecutive.
  for (int number = 1; number <= JUMP_BUTTONS; ++number) {
    BindButton(Join("wnd_dialog_cheater_f", number), [this, number] { JumpToChapter(platform::KEY_F1 + number - 1); });
  }
  BindButton("wnd_dialog_cheater_drag1", [this] { platform().pointer().SetDragOnTap(true); });
  BindButton("wnd_dialog_cheater_drag0", [this] { platform().pointer().SetDragOnTap(false); });
  BindButton("wnd_dialog_cheater_back", [this] { back_key().AndroidBackPressed(); });
  obj("wnd_dialog_cheater_button_highlight").OnPress([this] { SwitchHighlight(); });
  obj("spr_dialog_cheater_back_check_fps").OnPress([this] { SwitchFpsPin(); });
}

// Gives a button its shared response ahead of its action: a TapDown of 0.1 seconds, and a dip to
// half opacity and back over 0.4 seconds.
void CheaterIos::BindButton(std::string_view name, Callback action) {
  obj(name).OnPress([this, action = std::move(action)](const Obj& button) {
    port().TapDown(TAP_BLOCK_TIME);
    button.Animate(Prop::Alp, {{0, 1}, {0.2, 0.5}, {0.4, 1}});
    action();
  });
}

void CheaterIos::JumpToChapter(int key) {
  platform::ProfileStore& store = platform().profiles();
  // With no profile at all, one named "Cheater" is made before the key is sent; it is marked fresh
  // only if the store accepted it.
  if (store.List().empty() && store.Add("Cheater", profiles().NewSave())) profiles().ProfileSetFresh("Cheater");
  platform().bus().Send(platform::DeveloperKey{key});
}

void CheaterIos::SwitchHighlight() {
  platform().bus().Send(platform::DeveloperKey{platform::KEY_TAB});
  hightlight_ = !hightlight_;
  obj("txt_dialog_cheater_button_highlight").SetRawText(hightlight_ ? "h on" : "h off");
}

void CheaterIos::ExpandOrCollapse() {
  // Flipped first, since the steps below, PlaceFps included, read the new value.
  expanded_ = !expanded_;
  ShowInformation();
  log_.Hide();
  list_.Close();
  obj("wnd_dialog_cheater_button").SetAlp(expanded_ ? 1 : 0).SetInput(expanded_);
  obj("txt_dialog_cheater_fps").SetRawText(expanded_ ? "Hide" : "Show");
  PlaceFps();

  // These four act on a level in play, so in the menu they turn grey and take no input. This is
  // decided at each toggle, not as the menu opens or closes.
  const bool playing = !menu().is_inmenunow();
  for (const char* button : {"wnd_dialog_cheater_hint", "wnd_dialog_cheater_next", "wnd_dialog_cheater_rooms",
                             "wnd_dialog_cheater_progress"}) {
    obj(button).SetInput(playing).SetColor(playing ? Color{} : Color{0.5, 0.5, 0.5});
  }
}

void CheaterIos::ShowInformation() {
  const std::string& played = navigation().last_played();
  obj("txt_dialog_cheater_room").SetRawText(played.empty() ? room().shown() : played);
  // The first answer that is not empty is shown: the zone, then the complex inventory, then the
  // inventory.
  std::string zone = navigation().GetCurrentSubRoom();
  if (zone.empty()) zone = ui().GetCurrentComplexInv();
  if (zone.empty()) zone = ui().GetCurrentInv();
  obj("txt_dialog_cheater_sub").SetRawText(zone);
  if (const auto next = core().stepper().ProgressFind()) {
    obj("txt_dialog_cheater_info_prog").SetRawText(chapter().progress_names()[*next]);
  }
  obj("txt_dialog_cheater_info_level").SetRawText(chapter().name());
}

// Shows the rate without its fraction, then sets the timer to call this again in 0.1 seconds; each
// round also releases unused pictures. It goes on until PlaceFps stops the timer.
void CheaterIos::CheckFps() {
  obj("txt_dialog_cheater_fps_check").SetRawText(Join(static_cast<int>(platform().display().frame_rate())));
  obj("tmr_dialog_cheater_fps").StartTimer(FPS_INTERVAL, [this] { CheckFps(); });
  scene().ReleaseUnusedPictures();
}

void CheaterIos::SwitchFpsPin() {
  show_fps_ = !show_fps_;
  obj("spr_dialog_cheater_back_check_fps").SetColor(show_fps_ ? Color{0.6, 1, 0.6} : Color{});
  PlaceFps();
}

// The reading runs only while it can be seen.
void CheaterIos::PlaceFps() {
  const bool in_window = show_fps_ && !expanded_;
  // The button panel has zero opacity while collapsed, so a pinned reading must hang on the outer
  // window to remain visible.
  obj("obj_cheater_fps_object").AttachTo(obj(in_window ? "wnd_dialog_cheater" : "wnd_dialog_cheater_button"));
  for (const char* part : {"spr_dialog_cheater_back_check_fps", "txt_dialog_cheater_fps_check"}) {
    obj(part).SetPosY(in_window ? FPS_Y_IN_WINDOW : FPS_Y_IN_PANEL);
  }
  if (expanded_ || show_fps_) {
    CheckFps();
  } else {
    obj("tmr_dialog_cheater_fps").Stop();
  }
}
