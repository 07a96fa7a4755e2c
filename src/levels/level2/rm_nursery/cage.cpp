/*
 * Builds the hamster cage, where taking inv_stashpiece_2_2 allows feeding and feeding uncovers a
 * key. The feeding picks up that key itself through Perform, and the pickup deletes the zone's
 * gate and closes the zone. The key is handed over as inv_key_2_1, the item that the synthesiser
 * takes.
 */
#include "levels/level2/counters.h"
#include "levels/level2/rm_nursery/nursery.h"

namespace level2 {

using namespace kit;

void Nursery::AddCage() {
  Zone& cage = AddZone({.name = "zz_cage", .gate = "gzz_nursery_cage", .frame = FrameKind::None});

  cage.Add(
      Take{.flag = "get_stashpiece_2_2",
           .object = "spr_cage_stashpiece_2_2",
           .item = "inv_stashpiece_2_2",
           .in_room = {Delete("gfx_cage_stashpiece_2_2", "spr_nursery_cage_amulet", "spr_cage_stashpiece_2_2_over")}});

  // Feeding runs straight on to the deletion of gzz_nursery_cage, so the amulet must be out first
  // or it would be left behind. The change of ambience matches start_noises in the room, which
  // picks the eating sound once use_hamsterfood is set.
  cage.Add(Use{
      .flag = "use_hamsterfood",
      .item = "inv_hamsterfood",
      .place = "obj_cage_use_hamsterfood",
      .needs = "get_stashpiece_2_2",
      .gate_needs = "get_stashpiece_2_2",
      .action = {StopAmbience("common/audio/level2/aud_hamster_env"),
                 Sound("common/audio/level2/aud_use_hamsterfood_nursery"), Play("anm_cage_feed"),
                 Hide("anm_cage_hamster"), Show("anm_cage_hamster_1"), Play("anm_cage_hamster_1")},
      .in_room = {Show("spr_nursery_cage_food", "spr_nursery_cage_over_food", "anm_nursery_eating"),
                  Delete("anm_nursery_not_eating")},
      .in_zone = {Delete("obj_cage_use_hamsterfood", "anm_cage_hamster", "anm_cage_hamster_1"),
                  Show("anm_cage_hamster_2", "anm_cage_feed"), Reveal("spr_cage_key_2_2"), Frame("anm_cage_feed", 350)},
      .after = {Ambience("common/audio/level2/aud_eating_hamster_env"), Perform("get_key_2_2")}});

  // The timer runs on when the player closes the zone first, hence the lock.
  cage.Add(
      Take{.flag = "get_key_2_2",
           .object = "spr_cage_key_2_2",
           .item = "inv_key_2_1",
           .in_bar = {set_key_text()},
           .in_room = {Delete("gfx_cage_key_2_2", "gzz_nursery_cage")},
           .after = {Meanwhile({Play("anm_cage_hamster_2")}), Locked({Wait("tmr_cage_hamster", 0.6)}), CloseZone()}});
}

}  // namespace level2
