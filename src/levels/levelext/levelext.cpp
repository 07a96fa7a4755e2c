/*
 * Puts together the chapter's tables and hands them to StartChapter(). Rooms are listed as
 * factories: plain rooms through Make, searches through SearchOf and puzzles through Minigame, the
 * last two with the Story ending. The menu pages and the progress rules come from functions of
 * their own.
 */
#include "levels/levelext/levelext.h"

#include "levels/kit/chapter_start.h"
#include "levels/kit/puzzle_hosts.h"
#include "levels/levelext/ho_blazon/blazon_search.h"
#include "levels/levelext/ho_commercial/commercial.h"
#include "levels/levelext/ho_evidence_4/evidence.h"
#include "levels/levelext/ho_microscopic/microscopic.h"
#include "levels/levelext/levelext_inv/inventory.h"
#include "levels/levelext/mg_bus_4/bus_maze.h"
#include "levels/levelext/mg_cupboard/cupboard_lock.h"
#include "levels/levelext/mg_final_4/duel.h"
#include "levels/levelext/mg_telescope/constellations.h"
#include "levels/levelext/rm_centralhall_4/central_hall.h"
#include "levels/levelext/rm_entrancehall_4/entrance_hall.h"
#include "levels/levelext/rm_hallofmindpower/hall_of_mind_power.h"
#include "levels/levelext/rm_hill_4/hill.h"
#include "levels/levelext/rm_planetarium/planetarium.h"
#include "levels/levelext/rm_psychologiststudy_4/psychologist_study.h"
#include "levels/levelext/rm_researchcenter/research_centre.h"
#include "levels/levelext/rm_scientiststudy_4/scientists_study.h"
#include "levels/levelext/rm_yard_4/yard.h"
#include "levels/menu/menu.h"

namespace levelext {

// The optional parameter is passed on to StartChapter() untouched; nothing here depends on whether
// it is set.
void Start(Level& level, const std::optional<std::string>& parameter) {
  // The start room is given by name, so it has to stay in step with the name that
  // PsychologistStudy's room goes by.
  ChapterTables tables{.level = "levelext",
                       .type = ProgressType::Ext,
                       .start_room = "rm_psychologiststudy_4",
                       .inventory = Make<Inventory>};
  // A search or puzzle comes after the room that leads to it, so that its own hint record is the one in force.
  tables.rooms = {
      Make<PsychologistStudy>,
      kit::SearchOf<Evidence>(kit::Ending::Story),
      Make<Hill>,
      kit::Minigame<BusMaze>(kit::Ending::Story),
      Make<Yard>,
      kit::SearchOf<Commercial>(kit::Ending::Story),
      Make<EntranceHall>,
      Make<Planetarium>,
      kit::SearchOf<BlazonSearch>(kit::Ending::Story),
      Make<CentralHall>,
      kit::Minigame<Constellations>(kit::Ending::Story),
      Make<ResearchCentre>,
      kit::SearchOf<Microscopic>(kit::Ending::Story),
      Make<ScientistsStudy>,
      kit::Minigame<CupboardLock>(kit::Ending::Story),
      Make<HallOfMindPower>,
      kit::Minigame<Duel>(kit::Ending::Story),
  };
  tables.menu_rooms = menu::ChapterPages();
  tables.progress_names_room = ProgressTable();
  // The tables are moved away in this call, so every field has to be filled in before it.
  StartChapter(level, std::move(tables), parameter, {.counter_badge = false, .music = false});
}

}  // namespace levelext
