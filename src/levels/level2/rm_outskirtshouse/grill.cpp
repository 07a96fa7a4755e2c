/*
 * Hands out two of the tiles for the garden decoration's lid. One is simply taken, the other has
 * to be fetched with the tongs, and the zone is finished when both flags are set.
 */
#include "levels/level2/rm_outskirtshouse/house.h"

namespace level2 {

using namespace kit;

void House::AddGrill() {
  Zone& grill = AddZone({.name = "zz_grill",
                         .gate = "gzz_outskirtshouse_grill",
                         .frame = FrameKind::Under,
                         .finished_by = {"get_gardendecorationpiece_2_2", "get_gardendecorationpiece_2_3"}});

  Run({Flicker("spr_grill_light_1", 0.8, 0.6), Flicker("spr_grill_light_2", 2.6, 0.6)});

  grill.Add(Take{.flag = "get_gardendecorationpiece_2_2",
                 .object = "spr_grill_gardendecorationpiece_2_2",
                 .item = "inv_gardendecorationpiece_2_2",
                 .in_room = {Delete("gfx_grill_gardendecorationpiece_2_2", "spr_outskirtshouse_grill_item")}});

  // The tongs pick the tile up themselves: after in_zone has enabled and shown its sprite, Perform
  // runs the take below, so no extra click is needed. The take is found by its flag, so a rename
  // has to be made in both places.
  grill.Add(Use{.flag = "use_tongs_2",
                .item = "inv_tongs_2",
                .place = "obj_grill_use_tongs_2",
                .action = {Sound("common/audio/level2/aud_use_tongs_2_outskirtshouse"), Play("anm_grill_nippers")},
                .in_zone = {Delete("obj_grill_use_tongs_2", "anm_grill_nippers"),
                            Enable("spr_grill_gardendecorationpiece_2_3"), Show("spr_grill_gardendecorationpiece_2_3")},
                .after = {Perform("get_gardendecorationpiece_2_3")}});

  grill.Add(Take{.flag = "get_gardendecorationpiece_2_3",
                 .object = "spr_grill_gardendecorationpiece_2_3",
                 .item = "inv_gardendecorationpiece_2_3",
                 .in_room = {Delete("gfx_grill_gardendecorationpiece_2_3", "spr_outskirtshouse_grill_item_2")}});
}

}  // namespace level2
