/*
 * Assembles the second chapter and hands it to StartChapter. The rooms, the searches and
 * minigames, the inventory, the menu pages and the progress rules are gathered into one table,
 * which is moved into the call together with the caller's parameter.
 */
#include "levels/level2/level2.h"

#include "levels/kit/chapter_start.h"
#include "levels/kit/puzzle_hosts.h"
#include "levels/level2/ho_drawer/drawer.h"
#include "levels/level2/ho_garage/garage.h"
#include "levels/level2/ho_refridgerating/refrigerator.h"
#include "levels/level2/ho_vase/vases.h"
#include "levels/level2/level2_inv/inventory.h"
#include "levels/level2/mg_bomb/bomb.h"
#include "levels/level2/mg_pursue/pursue.h"
#include "levels/level2/mg_wall/wall.h"
#include "levels/level2/rm_hallway/hallway.h"
#include "levels/level2/rm_kitchen/kitchen.h"
#include "levels/level2/rm_nursery/nursery.h"
#include "levels/level2/rm_outskirtshouse/house.h"
#include "levels/level2/rm_parking/parking.h"
#include "levels/level2/rm_psychologiststudy_2/study.h"
#include "levels/menu/menu.h"

namespace level2 {

void Start(Level& level, const std::optional<std::string>& parameter) {
  // The chapter's start room is given by name, not by place in the list: it is mg_bomb, although
  // Study is listed first.
  ChapterTables tables{.level = "level2", .start_room = "mg_bomb", .inventory = Make<Inventory>};
  tables.rooms = {
      Make<Study>,
      kit::Minigame<Bomb>(kit::Ending::Story),
      kit::SearchOf<Vases>(kit::Ending::Story),
      Make<Parking>,
      kit::SearchOf<Drawer>(kit::Ending::Story),
      Make<House>,
      Make<Hallway>,
      kit::SearchOf<Garage>(kit::Ending::Story),
      Make<Nursery>,
      kit::Minigame<Wall>(kit::Ending::Story),
      Make<Kitchen>,
      kit::SearchOf<Refrigerator>(kit::Ending::Story),
      kit::Minigame<Pursue>(kit::Ending::Story),
  };
  tables.menu_rooms = menu::ChapterPages();
  tables.progress_names_room = ProgressTable();
  StartChapter(level, std::move(tables), parameter, {.phone = true});
}

}  // namespace level2
