/*
 * Builds the fire-point zone as a chain of flags. The flame symbols open the cover over the disc
 * puzzle, and winning that puzzle opens the door and frees the hose. The wire and the fragment
 * stand outside the chain and name no earlier flag. Changes to the yard's own picture sit in the
 * in_room lists, changes to the close-up in in_zone.
 */
#include "levels/kit/puzzle_hosts.h"
#include "levels/level3/rm_yard_3/fire_puzzle.h"
#include "levels/level3/rm_yard_3/yard.h"

namespace level3 {

using namespace kit;

void Yard::AddFirePoint() {
  Zone& cabinet =
      AddZone({.name = "zz_firepoint",
               .gate = "gzz_yard_3_firepoint",
               .frame = FrameKind::None,
               .close_button = Vec2{204, -204},
               .finished_by = {"get_wire_3_1", "get_hose_3", "use_flamesymbol_3_1", "win_fire", "get_collect_2_3_3"}});

  cabinet.Add(Fragment{.name = "get_collect_2_3_3", .object = "spr_firepoint_collect_2"});
  cabinet.Add(Take{.flag = "get_wire_3_1",
                   .object = "spr_firepoint_wire_3_1",
                   .item = "inv_wire_3_1",
                   .in_room = {Delete("gfx_firepoint_wire_3_1")}});

  FirePuzzle& discs = AddPuzzle<FirePuzzle>(cabinet);
  // One symbol is used as the item, but both pickups are needed and both flames light. The in_zone
  // list gives the end state of the action without its animation. The puzzle is created above
  // because the after list takes its Begin() step.
  cabinet.Add(
      Use{.flag = "use_flamesymbol_3_1",
          .item = "inv_flamesymbol_3_1",
          .place = "obj_firepoint_use_flamesymbol_3_1",
          .needs = {"get_flamesymbol_3_1", "get_flamesymbol_3_2"},
          .refusal = {Caption("bbt_firepoint_use_flamesymbol_3_1"), Sound("common/audio/level2/aud_xx_metal_panel"),
                      Play("anm_firepoint_door_xx")},
          .action = {Sound("common/audio/level3/aud_use_flamesymbol_3_1_yard_3"),
                     Together({FadeIn("spr_firepoint_flame_1"), FadeIn("spr_firepoint_flame_2")}),
                     Hide("spr_firepoint_cover_mmg"), Show("anm_firepoint_mmg_open", "obj_firepoint_mmg"),
                     Play("anm_firepoint_mmg_open")},
          .in_zone = {Delete("obj_firepoint_use_flamesymbol_3_1", "spr_firepoint_cover_mmg", "anm_firepoint_mmg_open"),
                      Show("spr_firepoint_flame_1", "spr_firepoint_flame_2"), Reveal("obj_firepoint_mmg")},
          .after = {discs.Begin()}});

  // Leaves the same picture that FirePuzzle::OpenDoor animates: panel gone, open door shown. The
  // hose is enabled here, so it has to wait for the win.
  cabinet.Add(Consequence{
      .flag = "win_fire",
      .in_room = {Show("spr_yard_3_firepoint_door1"), Delete("spr_yard_3_firepoint_door_closed")},
      .in_zone = {Enable("spr_firepoint_hose_3"), Show("spr_firepoint_open_door"), Conceal("obj_firepoint_mmg"),
                  Delete("spr_firepoint_door_closed", "anm_firepoint_door_xx")}});
  cabinet.Add(Take{.flag = "get_hose_3",
                   .object = "spr_firepoint_hose_3",
                   .item = "inv_hose_3",
                   .in_bar = {NoDrag("inv_hose_3")},
                   .in_room = {Delete("gfx_firepoint_hose_3", "spr_yard_3_firepoint_hose")}});
}

}  // namespace level3
