/*
 * Builds the fire zone, which ends the room's longest chain. The scoop from the fence uncovers
 * lock part 4_2; with part 4_1 it opens the bus, the bus gives the extinguisher, and that puts out
 * the fire and opens the exit to the yard. Two crackling sounds, one for the room and one for the
 * zone, follow the same flag as the fire.
 */
#include "levels/levelext/rm_hill_4/hill.h"

#include "levels/levelext/hall_steps.h"

namespace levelext {

using namespace kit;

void Hill::AddFire() {
  constexpr const char* FAR_CRACKLE = "common/audio/levelext/aud_fire_env";
  constexpr const char* NEAR_CRACKLE = "common/audio/levelext/aud_zz_fire_env";
  const Condition burns = Not("use_fireextinguisher_4");
  Zone& fire = AddZone({.name = "zz_fire_4",
                        .gate = "gzz_hill_4_fire_4",
                        .frame = FrameKind::Under,
                        .finished_by = {"get_thread", "get_lockpart_4_2", "use_scoop_4", "use_fireextinguisher_4"}});
  Add(Hooks{.pre_open = {When(burns, {Ambience(FAR_CRACKLE)})}, .close = {StopAmbience(FAR_CRACKLE)}});
  // Swaps the far crackle for the near one on the way in and back on the way out, as long as it
  // burns. If the fire is put out inside, the far sound was stopped on entry and the near one by
  // the extinguisher; on leaving, burns is false, so neither starts again.
  fire.Add(Hooks{.pre_open = {When(burns, {Ambience(NEAR_CRACKLE), StopAmbience(FAR_CRACKLE)})},
                 .close = {When(burns, {Ambience(FAR_CRACKLE), StopAmbience(NEAR_CRACKLE)})}});

  fire.Add(Take{.flag = "get_thread",
                .object = "spr_fire_4_thread",
                .item = "inv_thread",
                .in_bar = {Show("spr_hook_4_plus_light")},
                .in_room = {Delete("gfx_fire_4_thread", "spr_fire_4_thread_add")}});

  fire.Add(Take{.flag = "get_lockpart_4_2",
                .object = "spr_fire_4_lockpart_4_2",
                .item = "inv_lockpart_4_2",
                .in_room = {Delete("gfx_fire_4_lockpart_4_2")}});
  // The lock part's alpha stays 1 until 1.3, then drops to 0 by 1.5 while the video runs on. That
  // is why the after list shows the part again before Perform takes it.
  fire.Add(Use{.flag = "use_scoop_4",
               .item = "inv_scoop_4",
               .place = "obj_fire_4_use_scoop_4",
               .action = {Sound("common/audio/levelext/aud_use_scoop_4_hill_4"), Show("vid_fire_4_scop"),
                          Activate("spr_fire_4_lockpart_4_2"),
                          Together({Animate("spr_fire_4_lockpart_4_2", Prop::Alp, {{0, 1}, {1.3, 1}, {1.5, 0}}),
                                    Play("vid_fire_4_scop")})},
               .in_zone = {Delete("obj_fire_4_use_scoop_4", "vid_fire_4_scop"),
                           Enable("spr_fire_4_lockpart_4_2", "obj_fire_4_use_fireextinguisher_4")},
               .after = {Show("spr_fire_4_lockpart_4_2"), Perform("get_lockpart_4_2")}});

  // The near crackle stops first, so it does not run under the extinguisher's sound. The fire's
  // alpha holds at 1 until 2.9 and reaches 0 at 3.2, during the video, and the end state then
  // deletes both. The task dropped at the end is the one the room's opening beat added.
  fire.Add(Use{.flag = "use_fireextinguisher_4",
               .item = "inv_fireextinguisher_4",
               .place = "obj_fire_4_use_fireextinguisher_4",
               .needs = "use_scoop_4",
               .gate_needs = "use_scoop_4",
               .action = {StopAmbience(NEAR_CRACKLE), Sound("common/audio/levelext/aud_use_fireextinguisher_4_hill_4"),
                          Show("vid_fire_4_extinguisher"),
                          Together({Animate("vid_fire_4_fire", Prop::Alp, {{0, 1}, {2.9, 1}, {3.2, 0}}),
                                    Play("vid_fire_4_extinguisher")})},
               .in_room = {Delete("vid_hill_4_fire"), OpenExit("grm_hill_4_yard_4")},
               .in_zone = {Delete("obj_fire_4_use_fireextinguisher_4", "vid_fire_4_fire", "vid_fire_4_extinguisher")},
               .after = {DropKeyTask("get_observatoryce")}});
}

}  // namespace levelext
