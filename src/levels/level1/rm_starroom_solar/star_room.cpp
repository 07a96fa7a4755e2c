/*
 * Sets up the close-up in which two map fragments, placed in either order, lead to the star search
 * in ho_starroom. When win_starroom is set, a beat opens the stash and reveals the sun symbol, and
 * taking the symbol sends the player back to the entrance hall. Both fragments go through
 * AddMapFragment, which also lets each be dropped on the hall's gate.
 */
#include "levels/level1/rm_starroom_solar/star_room.h"

#include "levels/common/items.h"
#include "levels/level1/counters.h"
#include "shared/core.h"

namespace level1 {

using namespace kit;

StarRoomCloseUp::StarRoomCloseUp(Level& level)
    : Room(level, {.name = "rm_starroom_solar",
                   .ambience = "common/audio/level1/aud_entrancehall_env",
                   .effects = {"obj_starroom_solar_anim"}}) {}

void StarRoomCloseUp::Build() {
  Add(Note{.object = "spr_starroom_solar_note", .caption = "bbt_starroom_note"});

  Add(Take{.flag = "get_monogram",
           .object = "spr_starroom_solar_monogram",
           .item = "inv_monogram",
           .in_room = {Delete("gfx_starroom_solar_monogram")}});

  Add(Take{.flag = "get_statueelement_1_2",
           .object = "spr_starroom_solar_statueelement_1_2",
           .item = "inv_statueelement_1_1",
           .in_bar = {set_statueelement_text()},
           .in_room = {Delete("gfx_starroom_solar_statueelement_1_2")}});

  AddMapFragment("use_mapfragment_1_1", "inv_mapfragment_1_1", "obj_starroom_solar_use_mapfragment_1_1",
                 "spr_starroom_slot_1");
  AddMapFragment("use_mapfragment_1_2", "inv_mapfragment_1_2", "obj_starroom_solar_use_mapfragment_1_2",
                 "spr_starroom_slot_2");

  // The sun symbol is revealed here, after the opening animation has given way to the still
  // picture of the open door.
  Add(Beat{.flag = "after_win_starroom",
           .needs = "win_starroom",
           .timer = "tmr_starroom_opndoor",
           .action = {Locked({Sound("common/audio/level1/aud_open_stash"), Play("anm_starroom_opndoor")})},
           .in_room = {Delete("anm_starroom_opndoor"), Show("spr_starroom_solar_open_door"),
                       Reveal("spr_starroom_solar_sunsymbol")}});

  Add(Take{.flag = "get_sunsymbol",
           .object = "spr_starroom_solar_sunsymbol",
           .item = "inv_sunsymbol",
           .in_room = {Delete("gfx_starroom_solar_sunsymbol")},
           .after = {GotoRoom("rm_entrancehall")}});
}

void StarRoomCloseUp::AddMapFragment(const char* flag, const char* item, const char* place, const char* slot) {
  // `after` asks for both flags, so the first fragment only fills its slot and the second goes on
  // to the search, whichever it is. This relies on the fragment's own flag being set by the time
  // `after` runs.
  Add(Use{.flag = flag,
          .item = item,
          .place = place,
          .action = {Sound("common/audio/level1/aud_use_mapfragment_1_1_entrancehall"), FadeOut(slot, 2 * FADE)},
          .in_room = {Delete(place, slot)},
          .after = {When({"use_mapfragment_1_1", "use_mapfragment_1_2"}, {GotoRoom("ho_starroom")})}});

  // Dropped on the hall's gate, the fragment leads here, as it would into a zone.
  items().AddUse(item, [this, item] {
    // A drop that ApplyObj turns down is reported as not handled. An accepted one only moves the
    // player here: it sets no flag, and the fragment still has to be put in its place. The handler
    // keeps `item` as a bare pointer, so callers must pass strings that live on, such as literals.
    if (!core().ApplyObj(obj(item), obj("gzz_entrancehall_starroom_solar"), common::DropScope::Room)) return false;
    Run({GotoRoom(name())});
    return true;
  });
}

}  // namespace level1
