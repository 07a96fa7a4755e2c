/*
 * Builds the hatch zone, where the hook from the quad bike gives access to a spiral piece. Instead
 * of finished_by it uses two shared steps, one for closing the zone and one for removing its gate,
 * and hands them to every pickup because any of the three can come last.
 */
#include "levels/level2/counters.h"
#include "levels/level2/rm_parking/parking.h"

namespace level2 {

using namespace kit;

void Parking::AddHatch() {
  Zone& hatch = AddZone({.name = "zz_hatch_2", .gate = "gzz_parking_hatch_2"});

  const Condition both_items = {"get_hypnosissymbol", "get_spiralpiece_2_2"};
  // The gate waits for the fragment too, but closing does not. Take the symbol and then the spiral
  // piece, and the zone closes with its gate still there; coming back for the fragment then
  // removes the gate and closes the zone again.
  const Step gate_goes = When({both_items, "get_collect_2_2_3"}, {Delete("gzz_parking_hatch_2")});
  const Step zone_closes = When(both_items, {CloseZone()});

  hatch.Add(Fragment{
      .name = "get_collect_2_2_3", .object = "spr_hatch_2_collect_3", .in_room = {gate_goes}, .after = {zone_closes}});

  hatch.Add(
      Use{.flag = "use_hook_2",
          .item = "inv_hook_2",
          .place = "obj_hatch_2_use_hook_2",
          .refusal = {Caption("bbt_hatch_2_use_hook_2"), Sound("common/audio/level2/aud_xx_hatch"),
                      Nudge("anm_hatch_2_hook", {2, 0})},
          .action = {Sound("common/audio/level2/aud_use_hook_2_parking"), Play("anm_hatch_2_hook")},
          .in_room = {Set("spr_parking_hatch_2_hantch", Prop::PosX, 560)},
          .in_zone = {Delete("obj_hatch_2_use_hook_2", "anm_hatch_2_hook"), Enable("spr_hatch_2_spiralpiece_2_2")}});

  hatch.Add(Take{.flag = "get_hypnosissymbol",
                 .object = "spr_hatch_2_hypnosissymbol",
                 .item = "inv_hypnosissymbol",
                 .in_bar = {NoDrag("inv_hypnosissymbol")},
                 .in_room = {Delete("gfx_hatch_2_hypnosissymbol", "spr_parking_hatch_2_hypnosissign"), gate_goes},
                 .after = {zone_closes}});

  // The item is inv_spiralpiece_2_1, not 2_2: the piece from the bookcase goes into the same item,
  // and both refresh its text.
  hatch.Add(Take{.flag = "get_spiralpiece_2_2",
                 .object = "spr_hatch_2_spiralpiece_2_2",
                 .item = "inv_spiralpiece_2_1",
                 .in_bar = {set_spiralpiece_text()},
                 .in_room = {Delete("gfx_hatch_2_spiralpiece_2_2"), gate_goes},
                 .after = {zone_closes}});
}

}  // namespace level2
