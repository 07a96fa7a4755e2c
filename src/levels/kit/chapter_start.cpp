/*
 * Brings a story chapter from its tables to a playable state. The standing widgets are added
 * first, then the chapter is loaded, and what depends on the loaded progress follows: collectible
 * events, the tutorial record, keys, music and the second set of collectibles. The options only
 * switch single widgets and the music on or off and supply the tutorial pages.
 */
#include "levels/kit/chapter_start.h"

#include "levels/common/collectibles.h"
#include "shared/audio.h"
#include "shared/interface/interface.h"
#include "shared/level.h"

namespace {

// The standing interface of a story chapter. The order matters: it gives the depths that are left out, and a widget
// that sits on another comes after it.
void AddChapterWidgets(Level& level, const ChapterOptions& options) {
  using enum InterfaceWidget;
  Interface& ui = level.ui();
  ui.WidgetsAdd({{Pause, 10000000},
                 {BtnMenu, 12},
                 {BtnGuide, 13},
                 {BtnHint, 10},
                 {BtnSkip, 10},
                 {BtnInfo, 9},
                 {BtnReset, 9},
                 {Inventory, 9},
                 {TaskPanel, 10},
                 {Effects, 11},
                 {BtnMap, 7},
                 {DialogHo},
                 {BtnLock},
                 {Lock},
                 {FrameSubroom, 8},
                 {ItemPanel, 9},
                 {Popup},
                 {BlackBarText, 1500},
                 {Dialog},
                 {DialogVideo, 30},
                 {DialogStory},
                 {DialogCharacter, 8},
                 {StrategyGuide},
                 {Window},
                 {Tutorial},
                 {Map, 26},
                 {PanelNotification},
                 {Deploy_Inv, 9},
                 {Dialog_Hint},
                 {Button_Task, 1},
                 {Dialog_Task, 20},
                 {Diary, 28},
                 {Puzzle_Help, 13},
                 {MiniHO, 8},
                 {DeployMiniHO, 8}});
  // The optional widgets go between the two lists because position counts: added at the end, they
  // would come after the collectible, achievement and morph notices instead of before them.
  if (options.phone) ui.WidgetAdd(Phone, 8);
  if (options.counter_badge) ui.WidgetAdd(Counter, 10);
  ui.WidgetsAdd({{Collectibles2, 25}, {Collectibles, 25}, {Achievements, 25}, {Morph, 25}});
}

}  // namespace

void StartChapter(Level& level, ChapterTables tables, const std::optional<std::string>& parameter,
                  const ChapterOptions& options) {
  AddChapterWidgets(level, options);
  // The tables are moved out here, so nothing below may read them.
  level.chapter().LevelLoad(std::move(tables), parameter);

  common_impl::Collectibles& collectibles = LogicServices(level).collectibles();
  collectibles.SetMorphEventDone();
  collectibles.SetCollectEventDone();
  // Adds the record only where there is none. A record that already exists keeps its answer and
  // its shown pages, and the pages from the options are then ignored.
  level.state().progress[ProgressType::Std].flags.try_emplace(
      "see_tutorial", ProgressEntry{.state = TutorialState{.pages = options.tutorial_pages}});
  level.ui().KeyUpdate();
  if (options.music) level.audio().PlayMusEnv();
  collectibles.Collectibles2Load();
}
