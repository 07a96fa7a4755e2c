/*
 * Builds the fence zone as a short chain that starts with the elf. Using it removes the crow,
 * enables the scoop and the rocket part, and opens the place for the hook on its thread. The hook
 * then brings up lock part 4_1 and takes it at once. The scoop goes on to the fire zone and the
 * lock part to the bus door, so this zone must stay solvable before either of those.
 */
#include "levels/levelext/rm_hill_4/hill.h"

#include "levels/levelext/counters.h"

namespace levelext {

using namespace kit;

void Hill::AddFence() {
  Zone& fence = AddZone(
      {.name = "zz_fence_4",
       .gate = "gzz_hill_4_fence_4",
       .frame = FrameKind::Under,
       .finished_by = {"get_scoop_4", "get_lockpart_4_1", "get_rocketpart_4_1", "use_elf_4_1", "use_hookonthread"}});
  // Started while the room is built and tied to no flag, so the light flickers however far the
  // fence has been solved.
  Run({Flicker("spr_fence_4_light", 1)});

  // The refusal swaps the resting crow for the startled one, plays it and swaps back, so just one
  // crow is seen at a time. The action hides the resting crow and has no swap back, as the end
  // state deletes it along with the video.
  fence.Add(
      Use{.flag = "use_elf_4_1",
          .item = "inv_elf_4",
          .place = "obj_fence_4_use_elf_4",
          .returns_from = "spr_fence_4_elf_end",
          .refusal = {Caption("bbt_fence_4_use_elf_4"), Show("anm_fence_4_crow_xx"), Hide("anm_fence_4_crow"),
                      Sound("common/audio/levelext/aud_xx_crows1"), Play("anm_fence_4_crow_xx"),
                      Hide("anm_fence_4_crow_xx"), Show("anm_fence_4_crow")},
          .action = {Sound("common/audio/levelext/aud_use_elf_4_hill_4"), Show("vid_fence_4_use_elf"),
                     Hide("anm_fence_4_crow"), Play("vid_fence_4_use_elf")},
          .in_room = {Delete("spr_hill_4_fence_4_crow_1", "spr_hill_4_fence_4_crow_2", "anm_hill_4_fence_4_crow")},
          .in_zone = {Delete("obj_fence_4_use_elf_4", "anm_fence_4_crow", "vid_fence_4_use_elf"),
                      InputOn("obj_fence_4_use_hookonthread"),
                      Enable("spr_fence_4_scoop_4", "spr_fence_4_rocketpart_4_1")}});

  fence.Add(Take{.flag = "get_scoop_4",
                 .object = "spr_fence_4_scoop_4",
                 .item = "inv_scoop_4",
                 .in_room = {Delete("gfx_fence_4_scoop_4", "spr_hill_4_fence_4_scoop")}});
  fence.Add(Take{.flag = "get_rocketpart_4_1",
                 .object = "spr_fence_4_rocketpart_4_1",
                 .item = "inv_rocketpart_4_1",
                 .in_bar = {set_rocketpart_text()},
                 .in_room = {Delete("gfx_fence_4_rocketpart_4_1", "spr_hill_4_fence_4_star")}});

  fence.Add(Take{.flag = "get_lockpart_4_1",
                 .object = "spr_fence_4_lockpart_4_1",
                 .item = "inv_lockpart_4_1",
                 .in_room = {Delete("gfx_fence_4_lockpart_4_1")}});
  // The place takes input only after use_elf_4_1 has turned it on, and both needs and gate_needs
  // name that flag as well. The end state shows and enables the lock part before Perform runs its
  // take, so the part is already there to be picked up. The refusal animation is hidden in the
  // action and again in the end state, which must hold without the action having run.
  fence.Add(
      Use{.flag = "use_hookonthread",
          .item = "inv_hookonthread",
          .place = "obj_fence_4_use_hookonthread",
          .needs = "use_elf_4_1",
          .gate_needs = "use_elf_4_1",
          .refusal = {Caption("bbt_fence_4_use_hookonthread"), Sound("common/audio/level2/aud_xx_metal_plate2"),
                      Play("anm_fence_4_xx")},
          .action = {Sound("common/audio/levelext/aud_use_hookonthread_hill_4"), Hide("anm_fence_4_xx"),
                     Show("anm_fence_4_use_hook"), Play("anm_fence_4_use_hook")},
          .in_zone = {Delete("obj_fence_4_use_hookonthread", "spr_fence_4_hookonthread", "anm_fence_4_use_hook"),
                      Hide("anm_fence_4_xx"), Show("spr_fence_4_lockpart_4_1"), Enable("spr_fence_4_lockpart_4_1")},
          .after = {Perform("get_lockpart_4_1")}});
}

}  // namespace levelext
