/*
 * Starts chapter 3 by describing it in one table: its inventory, its first room, its rooms,
 * searches and minigames, the menu pages and the progress rules. Start fills the table and hands
 * it to StartChapter, along with the caller's parameter, which it does not read itself.
 */
#include "levels/level3/level3.h"

#include "levels/kit/chapter_start.h"
#include "levels/kit/puzzle_hosts.h"
#include "levels/level3/ho_body/body.h"
#include "levels/level3/ho_posters/posters.h"
#include "levels/level3/ho_superfight_3/superfight.h"
#include "levels/level3/ho_warehouses/warehouses.h"
#include "levels/level3/level3_inv/inventory.h"
#include "levels/level3/mg_catalogues/catalogues.h"
#include "levels/level3/mg_safes/safes.h"
#include "levels/level3/mg_stealth/stealth.h"
#include "levels/level3/rm_basement/basement.h"
#include "levels/level3/rm_infrontoflaboratory/forecourt.h"
#include "levels/level3/rm_mainlaboratory/main_laboratory.h"
#include "levels/level3/rm_samplesstorage/samples_storage.h"
#include "levels/level3/rm_secondfloor_3/second_floor.h"
#include "levels/level3/rm_warehouse/warehouse.h"
#include "levels/level3/rm_yard_3/yard.h"
#include "levels/menu/menu.h"

namespace level3 {

void Start(Level& level, const std::optional<std::string>& parameter) {
  ChapterTables tables{.level = "level3", .start_room = "rm_infrontoflaboratory", .inventory = Make<Inventory>};
  // The searches and minigames are built with Ending::Story here. The choice reaches their
  // constructors, where, for example, Warehouses turns on its stopwatch and Superfight picks its
  // ambience by it. A new one needs an entry in this list to be part of the chapter.
  tables.rooms = {
      Make<Forecourt>,
      kit::Minigame<Stealth>(kit::Ending::Story),
      Make<Yard>,
      kit::SearchOf<Body>(kit::Ending::Story),
      Make<Warehouse>,
      Make<SecondFloor>,
      Make<SamplesStorage>,
      kit::SearchOf<Posters>(kit::Ending::Story),
      kit::Minigame<Catalogues>(kit::Ending::Story),
      Make<Basement>,
      kit::SearchOf<Warehouses>(kit::Ending::Story),
      kit::Minigame<Safes>(kit::Ending::Story),
      Make<MainLaboratory>,
      kit::SearchOf<Superfight>(kit::Ending::Story),
  };
  tables.menu_rooms = menu::ChapterPages();
  tables.progress_names_room = ProgressTable();
  // The tables are moved away here, so every field has to be set before this call.
  StartChapter(level, std::move(tables), parameter, {.phone = true});
}

}  // namespace level3
