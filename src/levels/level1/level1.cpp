/*
 * Assembles the chapter: it collects the inventory, the rooms, the menu's pages and the progress
 * rules into one table and hands that to StartChapter together with the tutorial pages. Searches
 * and minigames are wrapped with their ending, while plain rooms are listed by class alone.
 */
#include "levels/level1/level1.h"

#include "levels/kit/chapter_start.h"
#include "levels/kit/puzzle_hosts.h"
#include "levels/level1/ho_glovecompartment/glove_compartment.h"
#include "levels/level1/ho_mystery/mystery.h"
#include "levels/level1/ho_narrative/narrative.h"
#include "levels/level1/ho_starroom/star_room_search.h"
#include "levels/level1/level1_inv/inventory.h"
#include "levels/level1/mg_doors/doors.h"
#include "levels/level1/mg_entrance/entrance.h"
#include "levels/level1/mg_studies/studies.h"
#include "levels/level1/rm_backyards/backyards.h"
#include "levels/level1/rm_centralhall/central_hall.h"
#include "levels/level1/rm_demo/hand_over.h"
#include "levels/level1/rm_entrancehall/entrance_hall.h"
#include "levels/level1/rm_hill/hill.h"
#include "levels/level1/rm_psychologistsstudy/psychologists_study.h"
#include "levels/level1/rm_starroom_solar/star_room.h"
#include "levels/level1/rm_study/study.h"
#include "levels/level1/rm_tower/tower.h"
#include "levels/level1/rm_yard/yard.h"
#include "levels/menu/menu.h"

namespace level1 {

void Start(Level& level, const std::optional<std::string>& parameter) {
  // Make<Inventory> is named without being called, so the table holds the means to build the
  // inventory and not a built one.
  ChapterTables tables{.level = "level1", .start_room = "rm_psychologistsstudy", .inventory = Make<Inventory>};
  tables.rooms = {
      Make<PsychologistsStudy>,
      Make<Hill>,
      kit::SearchOf<GloveCompartment>(kit::Ending::Story),
      kit::Minigame<Entrance>(kit::Ending::Story),
      Make<Yard>,
      Make<EntranceHall>,
      kit::SearchOf<StarRoomSearch>(kit::Ending::Story),
      Make<StarRoomCloseUp>,
      kit::Minigame<Doors>(kit::Ending::Story),
      Make<CentralHall>,
      kit::Minigame<Studies>(kit::Ending::Story),
      Make<Study>,
      kit::SearchOf<Mystery>(kit::Ending::Story),
      Make<Backyards>,
      kit::SearchOf<Narrative>(kit::Ending::Story),
      Make<Tower>,
      Make<HandOver>,
  };
  tables.menu_rooms = menu::ChapterPages();
  tables.progress_names_room = ProgressTable();
  // The table is moved away, so nothing may read it after this call. The parameter is passed on
  // unexamined, and an absent one is left for StartChapter to deal with.
  StartChapter(level, std::move(tables), parameter, {.tutorial_pages = TutorialPages()});
}

}  // namespace level1
