#include "levels/kit/chapter_start.h"

#include "levels/common/audio.h"
#include "levels/common/collectibles.h"
#include "shared/interface/interface.h"
#include "shared/level.h"

// The order matters: it gives the depths that are left out, and a widget that sits on another comes after it.
void AddChapterWidgets(Level& level, const ChapterOptions& options) {
  using enum InterfaceWidget;
  Interface& ui = level.ui();
  ui.WidgetAdd(Pause, 10000000);
  ui.WidgetAdd(BtnMenu, 12);
  ui.WidgetAdd(BtnGuide, 13);
  ui.WidgetAdd(BtnHint, 10);
  ui.WidgetAdd(BtnSkip, 10);
  ui.WidgetAdd(BtnInfo, 9);
  ui.WidgetAdd(BtnReset, 9);
  ui.WidgetAdd(Inventory, 9);
  ui.WidgetAdd(TaskPanel, 10);
  ui.WidgetAdd(Effects, 11);
  ui.WidgetAdd(BtnMap, 7);
  ui.WidgetAdd(DialogHo);
  ui.WidgetAdd(BtnLock);
  ui.WidgetAdd(Lock);
  ui.WidgetAdd(FrameSubroom, 8);
  ui.WidgetAdd(ItemPanel, 9);
  ui.WidgetAdd(Popup);
  ui.WidgetAdd(BlackBarText, 1500);
  ui.WidgetAdd(Dialog);
  ui.WidgetAdd(DialogVideo, 30);
  ui.WidgetAdd(DialogStory);
  ui.WidgetAdd(DialogCharacter, 8);
  ui.WidgetAdd(StrategyGuide);
  ui.WidgetAdd(Window);
  ui.WidgetAdd(Tutorial);
  ui.WidgetAdd(Map, 26);
  ui.WidgetAdd(PanelNotification);
  ui.WidgetAdd(Deploy_Inv, 9);
  ui.WidgetAdd(Dialog_Hint);
  ui.WidgetAdd(Button_Task, 1);
  ui.WidgetAdd(Dialog_Task, 20);
  ui.WidgetAdd(Diary, 28);
  ui.WidgetAdd(Puzzle_Help, 13);
  ui.WidgetAdd(MiniHO, 8);
  ui.WidgetAdd(DeployMiniHO, 8);
  if (options.phone) ui.WidgetAdd(Phone, 8);
  if (options.counter_badge) ui.WidgetAdd(Counter, 10);
  ui.WidgetAdd(Collectibles2, 25);
  ui.WidgetAdd(Collectibles, 25);
  ui.WidgetAdd(Achievements, 25);
  ui.WidgetAdd(Morph, 25);
}

void StartChapter(Level& level, ChapterTables tables, const std::optional<std::string>& parameter,
                  const ChapterOptions& options) {
  AddChapterWidgets(level, options);
  level.chapter().LevelLoad(std::move(tables), parameter);

  level.collectibles().SetMorphEventDone();
  level.collectibles().SetCollectEventDone();
  level.state().progress[ProgressType::Std].flags.try_emplace(
      "see_tutorial", ProgressEntry{.state = TutorialState{.pages = options.tutorial_pages}});
  level.ui().KeyUpdate();
  if (options.music) level.audio().PlayMusEnv();
  level.collectibles().Collectibles2Load();
}
