/*
 * Sets up the plant pot close-up, which holds a fragment, two vase pieces and a claw. The elf
 * brings out the second vase piece, and the coin opens the part with the claw. The gate stays
 * until both the fragment and the claw are taken, so those two pickups share the step that deletes
 * it.
 */
#include "levels/level2/rm_psychologiststudy_2/study.h"

namespace level2 {

using namespace kit;

void Study::AddPlantPot() {
  Zone& pot =
      AddZone({.name = "zz_potwithplant", .gate = "gzz_psychologiststudy_2_potwithplant", .frame = FrameKind::Under});

  // Run by the fragment and by the claw. Whichever is taken second finds both flags set and
  // deletes the gate.
  const Step gate_goes = When({"get_claw", "get_collect_2_2_1"}, {Delete("gzz_psychologiststudy_2_potwithplant")});
  // The zone closes here only if the claw is already gone; taken first, the fragment leaves the
  // player in the close-up.
  pot.Add(Fragment{.name = "get_collect_2_2_1",
                   .object = "spr_potwithplant_collect_1",
                   .in_room = {gate_goes},
                   .after = {When("get_claw", {CloseZone()})}});

  pot.Add(
      Take{.flag = "get_vasepiece_2_1",
           .object = "spr_potwithplant_vasepiece_2_1",
           .item = "inv_vasepiece_2_1",
           .in_room = {Delete("gfx_potwithplant_vasepiece_2_1", "spr_psychologiststudy_2_potwithplant_vasepiece")}});

  // The video covers the live action only. The zone's state deletes it together with the drop
  // place, then shows and enables the vase piece, so that the piece can be taken without the
  // video.
  pot.Add(Use{.flag = "use_elf_2_1",
              .item = "inv_elf_2",
              .place = "obj_potwithplant_use_elf_2",
              .returns_from = "spr_potwithplant_elf",
              .action = {Sound("common/audio/level2/aud_use_elf_2_psychologiststudy_2"),
                         Show("vid_potwithplant_use_elf"), Play("vid_potwithplant_use_elf")},
              .in_zone = {Delete("obj_potwithplant_use_elf_2", "vid_potwithplant_use_elf"),
                          Enable("spr_potwithplant_vasepiece_2_3"), Show("spr_potwithplant_vasepiece_2_3")}});

  pot.Add(Take{.flag = "get_vasepiece_2_3",
               .object = "spr_potwithplant_vasepiece_2_3",
               .item = "inv_vasepiece_2_3",
               .in_room = {Delete("gfx_potwithplant_vasepiece_2_3")}});

  // A refused click plays anm_potwithplant_click, so the action hides that picture before the
  // opening animation takes its place. The zone's state rests on frame 300 and enables the claw.
  pot.Add(
      Use{.flag = "use_coin_2",
          .item = "inv_coin_2",
          .place = "obj_potwithplant_use_coin_2",
          .refusal = {Caption("bbt_potwithplant_use_coin_2"), Sound("common/audio/level2/aud_xx_drawer1"),
                      Play("anm_potwithplant_click")},
          .action = {Sound("common/audio/level2/aud_use_coin_2_psychologiststudy_2"), Hide("anm_potwithplant_click"),
                     Show("anm_potwithplant_open"), Play("anm_potwithplant_open")},
          .in_room = {Delete("spr_psychologiststudy_2_potwithplant_close"),
                      Show("spr_psychologiststudy_2_potwithplant_open")},
          .in_zone = {Delete("obj_potwithplant_use_coin_2", "anm_potwithplant_click"), Enable("spr_potwithplant_claw"),
                      Show("anm_potwithplant_open"), Frame("anm_potwithplant_open", 300)}});

  // Closes the zone even if the fragment is still there. In that case gate_goes has not passed,
  // and the player can come back through the gate.
  pot.Add(Take{.flag = "get_claw",
               .object = "spr_potwithplant_claw",
               .item = "inv_claw",
               .in_room = {Delete("gfx_potwithplant_claw", "spr_psychologiststudy_2_potwithplant_claw"), gate_goes},
               .after = {CloseZone()}});
}

}  // namespace level2
