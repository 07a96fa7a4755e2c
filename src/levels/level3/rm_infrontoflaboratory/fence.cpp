/*
 * Sets up the fence, which is worked in a fixed order. The magnet fetches a drawerpart and goes
 * straight on to its take; only then can the boltcutter remove the lattice and open the exit to
 * the yard. Both uses share one rattle as their refusal.
 */
#include "levels/level3/rm_infrontoflaboratory/forecourt.h"

namespace level3 {

using namespace kit;

void Forecourt::AddFence() {
  Zone& fence = AddZone({.name = "zz_fence_3",
                         .gate = "gzz_infrontoflaboratory_fence_3",
                         .finished_by = {"get_drawerpart_3_2", "use_boltcutter", "use_magnet_3"}});
  // Plays anm_fence_3_xx, so that object has to last as long as either use can still be refused.
  const Step rattle = InOrder({Sound("common/audio/level3/aud_xx_fence"), Play("anm_fence_3_xx")});

  // The rattle's object is hidden for the magnet's animation and shown again after it, because the
  // boltcutter's refusal still plays it. The magnet is kept after use.
  fence.Add(Use{.flag = "use_magnet_3",
                .item = "inv_magnet_3",
                .place = "obj_fence_3_use_magnet_3",
                .keeps_item = true,
                .refusal = {Caption("bbt_fence_3_use_magnet_3"), rattle},
                .action = {Hide("anm_fence_3_xx", "spr_fence_3_drawerpart_3_2"), Show("anm_fence_3_magnet"),
                           Sound("common/audio/level3/aud_use_magnet_3_infrontoflaboratory"),
                           Play("anm_fence_3_magnet"), Show("anm_fence_3_xx")},
                .in_zone = {Delete("obj_fence_3_use_magnet_3", "anm_fence_3_magnet"),
                            Change("spr_fence_3_drawerpart_3_2",
                                   [](const Obj& part) {
                                     // Fixed values and not offsets, so applying them twice gives
                                     // the same result. They are set before the part is revealed,
                                     // which keeps it from appearing in its old place.
                                     part.SetPos({18, 94}).SetScale({1, 1}).Set(Prop::PosZ, 2);
                                   }),
                            Reveal("spr_fence_3_drawerpart_3_2")},
                .after = {Perform("get_drawerpart_3_2")}});
  fence.Add(Take{.flag = "get_drawerpart_3_2",
                 .object = "spr_fence_3_drawerpart_3_2",
                 .item = "inv_drawerpart_3_2",
                 .in_bar = {Show("spr_drawerwithhandle_plus_light")},
                 .in_room = {Delete("gfx_fence_3_drawerpart_3_2")}});

  // With this use done neither refusal is left, so the rattle's object is deleted along with the
  // lattice. The exit is opened in the room's state, next to the removal of the whole fence, so
  // the way and its look change together.
  fence.Add(Use{.flag = "use_boltcutter",
                .item = "inv_boltcutter",
                .place = "obj_fence_3_use_boltcutter",
                .needs = "use_magnet_3",
                .gate_needs = "use_magnet_3",
                .refusal = {Caption("bbt_fence_3_use_boltcutter"), rattle},
                .action = {Sound("common/audio/level3/aud_use_boltcutter_infrontoflaboratory"), Hide("anm_fence_3_xx"),
                           Show("anm_fence_3_lattice"), Play("anm_fence_3_lattice")},
                .in_room = {Delete("spr_infrontoflaboratory_fence_full"), OpenExit("grm_infrontoflaboratory_yard_3")},
                .in_zone = {Delete("obj_fence_3_use_boltcutter", "spr_fence_3_over_shadow", "spr_fence_3_over",
                                   "anm_fence_3_xx", "anm_fence_3_lattice")}});
}

}  // namespace level3
