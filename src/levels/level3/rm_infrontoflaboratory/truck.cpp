/*
 * Fills the truck's zone, which is visited twice in one chain. The elf fetches the small bucket,
 * the hydrant fills it, and the full bucket washes the mud off and starts the lock puzzle. Winning
 * the puzzle sets the door open and enables the bolt cutter behind it.
 */
#include "levels/kit/puzzle_hosts.h"
#include "levels/level3/rm_infrontoflaboratory/forecourt.h"
#include "levels/level3/rm_infrontoflaboratory/truck_puzzle.h"

namespace level3 {

using namespace kit;

void Forecourt::AddTruck() {
  Zone& truck = AddZone(
      {.name = "zz_truck_3",
       .gate = "gzz_infrontoflaboratory_truck_3",
       .finished_by = {"get_littlebucket", "get_boltcutter", "use_bucketwithwater", "use_elf_3_1", "win_vagon"}});
  Run({Flicker("spr_truck_3_light_add")});

  // The sprite is revealed in in_zone and then taken by Perform, so the player gets the bucket
  // without pressing it.
  truck.Add(Use{.flag = "use_elf_3_1",
                .item = "inv_elf_3",
                .place = "obj_truck_3_use_elf_3",
                .returns_from = "spr_truck_3_elf",
                .refusal = {Caption("bbt_truck_3_use_elf_3")},
                .action = {Sound("common/audio/level3/aud_use_elf_3_infrontoflaboratory"), Play("vid_truck_3_elf")},
                .in_zone = {Delete("obj_truck_3_use_elf_3", "vid_truck_3_elf"), Reveal("spr_truck_3_littlebucket")},
                .after = {Perform("get_littlebucket")}});
  truck.Add(Take{.flag = "get_littlebucket",
                 .object = "spr_truck_3_littlebucket",
                 .item = "inv_littlebucket",
                 .in_room = {Delete("gfx_truck_3_littlebucket", "spr_infrontoflaboratory_truck_bucket")}});

  // The puzzle has to exist before the Use below, because lock.Begin() is placed among that Use's
  // after steps. Washing and playing are thereby one sequence: the board fades in, and then the
  // puzzle begins.
  TruckPuzzle& lock = AddPuzzle<TruckPuzzle>(truck);
  truck.Add(Use{
      .flag = "use_bucketwithwater",
      .item = "inv_bucketwithwater",
      .place = "obj_truck_3_use_bucketwithwater",
      .refusal = {Caption("bbt_truck_3_use_bucketwithwater")},
      .action = {Sound("common/audio/level3/aud_use_bucketwithwater_infrontoflaboratory"), Hide("anm_truck_3_door_xx"),
                 Show("vid_truck_3_use_bucket"), Play("vid_truck_3_use_bucket"), FadeIn("obj_truck_3_mmg")},
      .in_room = {Delete("spr_infrontoflaboratory_truck_mud")},
      .in_zone = {Delete("obj_truck_3_use_bucketwithwater", "spr_truck_3_close_mud", "vid_truck_3_use_bucket"),
                  Reveal("obj_truck_3_mmg")},
      .after = {lock.Begin()}});

  // The puzzle's own ending fades the board and the closed door out and the open door in. These
  // steps set the same result without animation, and add the open door in the room. The bolt
  // cutter below has no needs of its own; it is enabled here, which ties it to the open door.
  truck.Add(
      Consequence{.flag = "win_vagon",
                  .in_room = {Delete("spr_infrontoflaboratory_truck_close"), Show("anm_infrontoflaboratory_open_door"),
                              Loop("anm_infrontoflaboratory_open_door")},
                  .in_zone = {Delete("obj_truck_3_mmg", "obj_truck_3_close"), Show("obj_truck_3_open"),
                              Enable("spr_truck_3_boltcutter")}});
  truck.Add(Take{.flag = "get_boltcutter",
                 .object = "spr_truck_3_boltcutter",
                 .item = "inv_boltcutter",
                 .in_room = {Delete("gfx_truck_3_boltcutter", "spr_infrontoflaboratory_truck_cutter")}});
}

}  // namespace level3
