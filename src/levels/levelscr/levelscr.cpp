/*
 * Starts the level of replays: a mystery room as the hub, with the searches and minigames as
 * further rooms. The widgets are added first, then one set of tables is filled from the two replay
 * lists and handed to the chapter loader. Each replay gives both a room and its progress names, so
 * a new entry in a list needs no change here.
 */
#include "levels/levelscr/levelscr.h"

#include "levels/kit/replay.h"
#include "levels/levelscr/replays.h"
#include "levels/levelscr/rm_mysteryroom/mystery_room.h"
#include "levels/menu/menu.h"
#include "shared/chapter_loader.h"
#include "shared/interface/interface.h"
#include "shared/level.h"

namespace levelscr {
namespace {

// The order matters: it gives the depths that are left out. The hint button and the inventory bar are there only
// because the shared logic addresses them.
void AddWidgets(Interface& ui) {
  using enum InterfaceWidget;
  ui.WidgetsAdd({{Pause, 10000000}, {BtnMenu, 12}, {BtnHint, 9},      {BtnSkip, 12},
                 {BtnInfo, 9},      {BtnReset, 9}, {Inventory, 9},    {TaskPanel, 10},
                 {Effects, 11},     {DialogHo},    {BtnLock},         {Lock},
                 {FrameSubroom, 8}, {ItemPanel},   {Popup},           {BlackBarText, 1500},
                 {Dialog},          {DialogVideo}, {DialogStory},     {DialogCharacter, 8},
                 {Tutorial},        {Window},      {Puzzle_Help, 13}, {PanelNotification},
                 {Achievements, 25}});
  // Comes after WidgetsAdd, since the widgets must exist before they can be hidden.
  HideStoryWidgets(ui);
}

}  // namespace

void Start(Level& level, const std::optional<std::string>& parameter) {
  AddWidgets(level.ui());

  ChapterTables tables{.level = "levelscr",
                       .type = ProgressType::Scr,
                       .start_room = std::string(kit::HUB),
                       .rooms = {Make<MysteryRoom>},
                       .menu_rooms = menu::ChapterPages(),
                       .progress_names_room = {{"beg_levelscr"}, {"opn_mysteryroom"}}};
  // A minigame gets only a "win_" name, while a search below gets "opn_" as well.
  for (const Replay& replay : MinigameReplays()) {
    tables.progress_names_room.push_back({"win_" + GetObjectName(replay.location)});
  }
  for (const Replay& replay : SearchReplays()) {
    tables.progress_names_room.push_back({"opn_" + GetObjectName(replay.location)});
    tables.progress_names_room.push_back({"win_" + GetObjectName(replay.location)});
  }
  // The hub is already in rooms, so the searches follow it and the minigames come last.
  for (const std::vector<Replay>& replays : {SearchReplays(), MinigameReplays()}) {
    for (const Replay& replay : replays) {
      tables.rooms.push_back(replay.make);
    }
  }
  // The tables are moved away here, so every row must be added before this call.
  level.chapter().LevelLoad(std::move(tables), parameter);
}

}  // namespace levelscr
