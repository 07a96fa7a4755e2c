/*
 * Ties the objects of the developers' panel to the story stepper, the navigation, the mixer and
 * the review. Init loads the panel's tree, lets the buttons, lists and console bind their parts of
 * it, and only then listens for keys. At most one of the three lists is open, and open_list_
 * remembers which. OpenList builds the progress and room records anew at each opening, so they
 * show the present state, and a pressed record does its work and then closes the list.
 */
#include "shared/cheater/cheater.h"

#include <cmath>

#include "platform/audio_mixer.h"
#include "platform/display.h"
#include "platform/game_config.h"
#include "platform/keyboard.h"
#include "platform/messages.h"
#include "platform/module_loader.h"
#include "shared/chapter_loader.h"
#include "shared/cheater/controls.h"
#include "shared/core.h"
#include "shared/interface/interface.h"
#include "shared/menu_level.h"
#include "shared/navigation.h"
#include "shared/progress.h"
#include "shared/room_switcher.h"

namespace {

constexpr double DEPTH = 13;
constexpr double ZONE_LINE_DELAY = 0.625;
constexpr double FPS_INTERVAL = 0.2;
constexpr double UNMUTED_VOLUME = 0.7;
constexpr double MARK_SIZE_STEP = 0.1;
constexpr std::string_view LIST_NAMES[] = {"progress", "room", "execute"};  // in the order of Cheater::List

constexpr Color DONE_COLOR{1, 1, 0.8};

// Goes by the prefix alone, so "win_box" is yellow whatever follows the underscore. A prefix
// outside the table gets the default colour.
Color ColorOfKind(std::string_view name) {
  constexpr std::pair<std::string_view, Color> KINDS[] = {
      {"opn", {1, 0.5, 0.5}}, {"clk", {1, 0.5, 1}}, {"win", {1, 1, 0}},   {"dlg", {1, 0.5, 0}},
      {"vid", {1, 0.7, 0.4}}, {"ho", {1, 1, 0.95}}, {"mg", {1, 0.95, 1}}, {"rm", {1, 0.95, 0.95}}};
  for (const auto& [prefix, color] : KINDS) {
    if (GetObjectPrefix(name) == prefix) return color;
  }
  return {};
}

}  // namespace

void Cheater::Init() {
  root().AttachTo(scene().root()).SetPosZ(DEPTH);  // above the windows and the input lock
  // The tree has to be there before InitButtons and the Inits that follow, since they find their
  // objects in it by name.
  const Obj panel = platform().loader().LoadTree("assets/shared/cheater/mod_cheater").AttachTo(root()).SetLive(false);
  InitButtons();
  progress_list_.Init();
  room_list_.Init();
  console_.Init();
  HeightChange();
  // Called as if the button had been pressed: it fills in the version, flips the frame rate
  // counter for the first time and hides two lists in the menu.
  ButDown();
  UpdateRoom(menu().is_inmenunow() ? room().shown() : navigation().last_played());
  Listen<platform::CheatPanelChord>([panel](const auto&) { panel.SetLive(!panel.visible()); });
  Listen<platform::CheatPanelKey>([this](const auto& press) { HotKey(press.key); });
}

void Cheater::InitButtons() {
  const auto button = [this](std::string_view name, Callback on_press) {
    BindControl(*this, obj(name), std::move(on_press), BUTTON_RED);
  };
  for (const List list : {List::Progress, List::Room, List::Execute}) {
    // Pressing the button of the list that is already open passes nothing, which closes it.
    button(Join("spr_cheater_", LIST_NAMES[static_cast<size_t>(list)], "_back"),
           [this, list] { OpenList(open_list_ == list ? std::nullopt : std::optional(list)); });
  }
  obj("cheater_close").OnPress([this] { OpenList({}); });
  BindControl(*this, obj("spr_cheater_but"), [this] { ButDown(); });
  BindControl(*this, obj("spr_cheater_progress_step"), [this] { core().stepper().ProgressStep(); });
  button("spr_cheater_skip_back", [this] { ui().DialogVideoSkipClick(); });
  button("spr_cheater_sound_back", [this] { SoundOnOff(); });
  button("spr_cheater_mode_back", [this] {
    is_ipad_ = !is_ipad_;
    HeightChange();
  });
  button("spr_cheater_progress_check_back", [this] {
    is_show_done_ = !is_show_done_;
    // The label tells what the next press will do, not what is shown now.
    obj("txt_cheater_progress_check").SetRawText(is_show_done_ ? "hide done" : "show done");
    ShowProgress();
  });
  button("spr_cheater_paint_back", [this] {
    // Kept in the game's state, not in the panel. It decides whether ShowProgress colours
    // unfinished flags by their kind.
    state().cheater = !state().cheater;
    ShowProgress();
  });
}

void Cheater::UpdateRoom(std::string_view room_name) {
  obj("txt_cheater_current_room").SetRawText(room_name);
  obj("txt_cheater_current_subroom").SetRawText("");
  // Otherwise a zone name still waiting for its delay would appear beside the new room.
  obj("tmr_cheater_subroom").Stop();
}

void Cheater::StartUpdateSubroom(std::string_view subroom_name) {
  // The name is copied into the callback, because the view's text may be gone when the timer
  // fires.
  obj("tmr_cheater_subroom").StartTimer(ZONE_LINE_DELAY, [this, zone = std::string(subroom_name)] {
    obj("txt_cheater_current_subroom").SetRawText(zone);
  });
}

void Cheater::HotKey(int key) {
  // During a review, Q and S may be letters of a note, so they must not move the story or skip a
  // video.
  if (key == 'Q' && !review_.enabled()) core().stepper().ProgressStep();
  if (key == 'S' && !review_.enabled()) ui().DialogVideoSkipClick();
  if ((key == platform::KEY_PAUSE || key == platform::KEY_F12) && platform().info().editor) review_.ReviewMode();
  // Needs no check for a review: without a dragged mark the call does nothing.
  if (key == platform::KEY_PLUS) review_.ResizeDraggedMark(MARK_SIZE_STEP);
  if (key == platform::KEY_MINUS) review_.ResizeDraggedMark(-MARK_SIZE_STEP);
}

void Cheater::ButDown() {
  const platform::GameConfig& config = platform().config();
  obj("txt_cheater_current_version")
      .SetRawText(Join("ver: ", config.engine_version, " / ",
                       config.project_version.empty() ? "unknown" : config.project_version));
  // Each call turns the counter on or off, depending on whether its timer is running.
  ShowFPS(!obj("tmr_cheater_fps").playing());
  for (const char* list : {"cheater_progress", "cheater_room"}) obj(list).SetLive(!menu().is_inmenunow());
}

void Cheater::ShowFPS(bool on) {
  // Rounding to whole tenths first carries over correctly: 59.96 becomes 600 and shows as "60.0",
  // where rounding the fraction by itself could give a tenth digit of 10.
  const long tenths = std::lround(platform().display().frame_rate() * 10);
  obj("txt_cheater_current_fps").SetRawText(Join("fps: ", tenths / 10, ".", tenths % 10));
  // The timer calls back with true and so starts itself again. With false it is started and halted
  // at once, which leaves the last figure standing.
  obj("tmr_cheater_fps").StartTimer(FPS_INTERVAL, [this] { ShowFPS(true); }).SetPlaying(on);
}

// The buttons' picture is 2 units high, so a scale is half a height.
void Cheater::HeightChange() {
  // As scales these make buttons 20 or 60 units high. The positions below are derived from the
  // same value, so the parts move along with the buttons' height.
  const double h = is_ipad_ ? 30 : 10;
  for (const std::string_view list : LIST_NAMES) {
    obj(Join("spr_cheater_", list, "_back")).Set(Prop::ScaleY, h);
    obj(Join("cheater_", list, "_back")).SetPosY(h);
    obj(Join("cheater_", list, "_list")).SetPosY(h + 10);
  }
  for (const char* holder : {"cheater_progress_check", "cheater_console_clear", "cheater_console_keyboard"}) {
    obj(Join("spr_", holder)).Set(Prop::ScaleY, h);
    obj(holder).SetPosY(-h - 10);
  }
  obj("spr_cheater_but").Set(Prop::ScaleY, h).SetPosY(h);
  obj("cheater_buttons").SetPosY(h - 10);
}

void Cheater::SoundOnOff() {
  using enum platform::Channel;
  sound_on_ = !sound_on_;
  for (const auto channel : {Sfx, Env, Soundtrack, Voice}) {
    // Sound comes back at this fixed level on the four channels, not at the volumes the player had
    // set.
    platform().mixer().OverrideVolume(channel, sound_on_ ? UNMUTED_VOLUME : 0);
  }
}

void Cheater::OpenList(std::optional<List> list) {
  open_list_ = list;
  // Takes input only while a list is open, so that it catches no press meant for something else
  // when there is nothing to close.
  obj("cheater_close").SetInput(list.has_value());
  for (size_t i = 0; i < std::size(LIST_NAMES); ++i) {
    // An empty `list` equals none of the values, so the loop then closes all three. The cast needs
    // LIST_NAMES and the enum to keep the same order.
    const bool open = list == static_cast<List>(i);
    obj(Join("cheater_", LIST_NAMES[i], "_list")).SetVisible(open).SetInput(open);
    obj(Join("spr_cheater_", LIST_NAMES[i], "_back")).Set(Prop::ColorB, open ? 0 : 1);
  }
  if (list == List::Progress) ShowProgress();
  if (list == List::Room) ShowRooms();
}

void Cheater::ShowProgress() {
  std::vector<RecordList::Record> records;
  const std::vector<std::string>& flags = chapter().progress_names();
  for (size_t position = 0; position < flags.size(); ++position) {
    const std::string& flag = flags[position];
    const bool done = progress().IsEventDone(flag);
    if (done && !is_show_done_) continue;
    // Holds the position in the table, not the row: with the first two flags done and hidden, the
    // top row stands for position 2. Whether the flag is done is asked again at the press, to
    // choose between undoing it alone and completing everything up to it.
    const auto press = [this, position, flag] {
      ProgressStepper& stepper = core().stepper();
      progress().IsEventDone(flag) ? stepper.TakeBack(position) : stepper.ProgressExecute(position);
      OpenList({});
    };
    records.push_back({flag, done ? DONE_COLOR : state().cheater ? ColorOfKind(flag) : Color{}, press});
  }
  progress_list_.Show(std::move(records));
}

void Cheater::ShowRooms() {
  std::vector<RecordList::Record> records;
  // Lists the chapter's own rooms; menu pages loaded along with them are not among these names.
  for (const std::string& name : chapter().room_names()) {
    const auto press = [this, name] {
      navigation().CloseSubRoomAll();  // a zone would stay on top of the new room
      navigation().GotoRoom(name);
      OpenList({});
    };
    records.push_back({name, ColorOfKind(name), press});
  }
  room_list_.Show(std::move(records));
}
