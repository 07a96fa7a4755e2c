/*
 * Lists the puzzles that can be replayed, as pairs of a room name and a factory for the location.
 * MysteryRoom takes both lists into its carousels when it is constructed and from then on works
 * with positions: the card number picks the picture, the saved place and the room to enter. Order,
 * length and names here are therefore all part of how the hub works. The two functions differ in
 * the wrapper, Minigame for one and SearchOf for the other, and every entry passes Ending::Replay.
 */
#include "levels/levelscr/replays.h"

#include "levels/kit/puzzle_hosts.h"
#include "levels/level1/ho_glovecompartment/glove_compartment.h"
#include "levels/level1/ho_mystery/mystery.h"
#include "levels/level1/ho_narrative/narrative.h"
#include "levels/level1/ho_starroom/star_room_search.h"
#include "levels/level1/mg_doors/doors.h"
#include "levels/level1/mg_entrance/entrance.h"
#include "levels/level1/mg_studies/studies.h"
#include "levels/level2/ho_drawer/drawer.h"
#include "levels/level2/ho_garage/garage.h"
#include "levels/level2/ho_refridgerating/refrigerator.h"
#include "levels/level2/ho_vase/vases.h"
#include "levels/level2/mg_bomb/bomb.h"
#include "levels/level2/mg_pursue/pursue.h"
#include "levels/level2/mg_wall/wall.h"
#include "levels/level3/ho_body/body.h"
#include "levels/level3/ho_posters/posters.h"
#include "levels/level3/ho_superfight_3/superfight.h"
#include "levels/level3/ho_warehouses/warehouses.h"
#include "levels/level3/mg_catalogues/catalogues.h"
#include "levels/level3/mg_safes/safes.h"
#include "levels/level3/mg_stealth/stealth.h"
#include "levels/levelext/ho_blazon/blazon_search.h"
#include "levels/levelext/ho_commercial/commercial.h"
#include "levels/levelext/ho_evidence_4/evidence.h"
#include "levels/levelext/ho_microscopic/microscopic.h"
#include "levels/levelext/mg_bus_4/bus_maze.h"
#include "levels/levelext/mg_cupboard/cupboard_lock.h"
#include "levels/levelext/mg_final_4/duel.h"
#include "levels/levelext/mg_telescope/constellations.h"

namespace levelscr {

using kit::Ending, kit::Minigame, kit::SearchOf;

// Cards count from 1 and entries from 0: with card 4 shown, the play button goes to replays[3],
// which is mg_bomb_scr. A row added, removed or moved needs the same change in the
// spr_mysteryroom_mg_ cards, and it also shifts what a card number already stored in a profile
// means.
std::vector<Replay> MinigameReplays() {
  // The names end in _scr because the hub hides a leftover caption only when the room before it
  // has that ending.
  return {
      // Chapter 1.
      {"mg_entrance_scr", Minigame<level1::Entrance>(Ending::Replay)},
      {"mg_doors_scr", Minigame<level1::Doors>(Ending::Replay)},
      {"mg_studies_scr", Minigame<level1::Studies>(Ending::Replay)},

      // Chapter 2.
      {"mg_bomb_scr", Minigame<level2::Bomb>(Ending::Replay)},
      {"mg_wall_scr", Minigame<level2::Wall>(Ending::Replay)},
      {"mg_pursue_scr", Minigame<level2::Pursue>(Ending::Replay)},

      // Chapter 3.
      {"mg_stealth_scr", Minigame<level3::Stealth>(Ending::Replay)},
      {"mg_catalogues_scr", Minigame<level3::Catalogues>(Ending::Replay)},
      {"mg_safes_scr", Minigame<level3::Safes>(Ending::Replay)},

      // The bonus chapter.
      {"mg_bus_4_scr", Minigame<levelext::BusMaze>(Ending::Replay)},
      {"mg_telescope_scr", Minigame<levelext::Constellations>(Ending::Replay)},
      {"mg_cupboard_scr", Minigame<levelext::CupboardLock>(Ending::Replay)},
      {"mg_final_4_scr", Minigame<levelext::Duel>(Ending::Replay)},
  };
}

// Must not be empty: the hub clamps the saved card to 1 through the size, and divides by the size
// when it turns. With the 16 entries here, a step right from card 16 gives (15 + 1 + 16) % 16 + 1
// = 1, and a step left from card 1 gives 16.
std::vector<Replay> SearchReplays() {
  return {
      // Chapter 1.
      {"ho_glovecompartment_scr", SearchOf<level1::GloveCompartment>(Ending::Replay)},
      {"ho_starroom_scr", SearchOf<level1::StarRoomSearch>(Ending::Replay)},
      {"ho_mystery_scr", SearchOf<level1::Mystery>(Ending::Replay)},
      {"ho_narrative_scr", SearchOf<level1::Narrative>(Ending::Replay)},

      // Chapter 2.
      {"ho_vase_scr", SearchOf<level2::Vases>(Ending::Replay)},
      {"ho_drawer_scr", SearchOf<level2::Drawer>(Ending::Replay)},
      {"ho_garage_scr", SearchOf<level2::Garage>(Ending::Replay)},
      {"ho_refridgerating_scr", SearchOf<level2::Refrigerator>(Ending::Replay)},

      // Chapter 3.
      {"ho_body_scr", SearchOf<level3::Body>(Ending::Replay)},
      {"ho_posters_scr", SearchOf<level3::Posters>(Ending::Replay)},
      {"ho_warehouses_scr", SearchOf<level3::Warehouses>(Ending::Replay)},
      {"ho_superfight_3_scr", SearchOf<level3::Superfight>(Ending::Replay)},

      // The bonus chapter.
      {"ho_evidence_4_scr", SearchOf<levelext::Evidence>(Ending::Replay)},
      {"ho_commercial_scr", SearchOf<levelext::Commercial>(Ending::Replay)},
      {"ho_blazon_scr", SearchOf<levelext::BlazonSearch>(Ending::Replay)},
      {"ho_microscopic_scr", SearchOf<levelext::Microscopic>(Ending::Replay)},
  };
}

}  // namespace levelscr
