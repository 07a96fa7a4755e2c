#include "levels/level2/level2.h"

#include "levels/kit/chapter_start.h"
#include "levels/level2/level2_inv/inventory.h"
#include "levels/level2/rm_parking/parking.h"
#include "levels/level2/rm_psychologiststudy_2/study.h"
#include "levels/menu/menu.h"

namespace level2 {

void Start(Level& level, const std::optional<std::string>& parameter) {
  ChapterTables tables{.level = "level2", .start_room = "rm_psychologiststudy_2", .inventory = Make<Inventory>};
  tables.rooms = {
      Make<Study>,
      // mg_bomb, the start room
      // ho_vase
      Make<Parking>,
      // ho_drawer
      // rm_outskirtshouse
      // rm_hallway
      // ho_garage
      // rm_nursery
      // mg_wall
      // rm_kitchen
      // ho_refridgerating
      // mg_pursue
  };
  tables.menu_rooms = menu::ChapterPages();
  tables.progress_names_room = ProgressTable();
  StartChapter(level, std::move(tables), parameter, {.phone = true});
}

}  // namespace level2
