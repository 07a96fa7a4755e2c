/*
 * Sets up the menu level: Start adds the interface widgets and then hands the page factories to
 * MenuLoad in two groups, while ChapterPages offers four of the same pages to a chapter.
 */
#include "levels/menu/menu.h"

#include "levels/menu/rm_achievements/achievements_page.h"
#include "levels/menu/rm_collectibles/collectibles_page.h"
#include "levels/menu/rm_collectibles2/photo_page.h"
#include "levels/menu/rm_credits/credits.h"
#include "levels/menu/rm_extra/extras.h"
#include "levels/menu/rm_intro/intro.h"
#include "levels/menu/rm_menu/main_menu.h"
#include "levels/menu/rm_moregames/more_games.h"
#include "levels/menu/rm_obb/download_screen.h"
#include "levels/menu/rm_sequel/sequel.h"
#include "shared/core.h"
#include "shared/interface/interface.h"
#include "shared/level.h"
#include "shared/menu_level.h"

namespace menu {

void Start(Level& level, const std::optional<std::string>& parameter) {
  using enum InterfaceWidget;
  Interface& ui = level.ui();
  ui.WidgetsAdd(
      {{Window}, {Pause, 666}, {DialogVideo}, {Effects}, {StrategyGuide}, {Popup}, {FrameSubroom, 8}, {Lock}});

  // The pages that a start may show first, and the others.
  level.menu().MenuLoad(parameter, {Make<Intro>, Make<DownloadScreen>, Make<MainMenu>},
                        {Make<Extras>, Make<MoreGames>, Make<AchievementsPage>, Make<PhotoPage>, Make<CollectiblesPage>,
                         Make<Credits>, Make<Sequel>});
  level.core().ProjectSet();
}

// All of these but Credits are CollectionPages, whose HidePage returns to the last played room
// when there is one and to rm_extra otherwise.
std::vector<LocationFactory> ChapterPages() {
  return {Make<Credits>, Make<PhotoPage>, Make<CollectiblesPage>, Make<AchievementsPage>};
}

}  // namespace menu
