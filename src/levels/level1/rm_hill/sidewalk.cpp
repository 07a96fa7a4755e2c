/*
 * Builds the sidewalk close-up, where the car key can be taken at once and a gate sign after the
 * shovel has moved the stone. The leaves fly up at each opening and are wound back at each close.
 * The zone is finished when both finds are taken.
 */
#include "levels/level1/rm_hill/hill.h"

namespace level1 {

using namespace kit;

void Hill::AddSidewalk() {
  Zone& sidewalk = AddZone({.name = "zz_sidewalk",
                            .gate = "gzz_hill_sidewalk",
                            .frame = FrameKind::None,
                            .finished_by = {"get_carkey", "get_gatesign_1_2"}});

  // Started once while the room is built, and not in the open hook, which runs at every visit.
  Run({Flicker("spr_sidewalk_light_add", 4, 0)});
  // The river's close hook also marks tutorial page 4, so leaving either zone settles it.
  sidewalk.Add(
      Hooks{.pre_open = {TutorialSetShown("tutorial_page_3"), TutorialShow("tutorial_page_4")},
            .open = {Sound("common/audio/level1/aud_leaves_fly"), Play("anm_sidewalk_back")},
            .close = {Show("anm_sidewalk_back"), Frame("anm_sidewalk_back", 0), TutorialSetShown("tutorial_page_4")}});

  sidewalk.Add(Take{.flag = "get_carkey",
                    .object = "spr_sidewalk_carkey",
                    .item = "inv_carkey",
                    .in_room = {Delete("gfx_sidewalk_carkey", "spr_hill_sidewalk_key")}});

  sidewalk.Add(Use{
      .flag = "use_shovel",
      .item = "inv_shovel",
      .place = "obj_sidewalk_use_shovel",
      .refusal = {Caption("bbt_sidewalk_use_shovel"), Sound("common/audio/level1/aud_xx_stone_med"),
                  Nudge("anm_sidewalk_anm_shovel", {0, 1})},
      .action = {Sound("common/audio/level1/aud_use_shovel_hill"), Play("anm_sidewalk_anm_shovel")},
      .in_room = {Delete("spr_hill_sidewalk_rock1"), Show("spr_hill_sidewalk_rock2")},
      .in_zone = {Delete("obj_sidewalk_use_shovel", "anm_sidewalk_anm_shovel"), Enable("spr_sidewalk_gatesign_1_2")}});

  // Has no needs of its own and relies on the shovel's script to enable the sign.
  sidewalk.Add(Take{.flag = "get_gatesign_1_2",
                    .object = "spr_sidewalk_gatesign_1_2",
                    .item = "inv_gatesign_1_2",
                    .in_room = {Delete("gfx_sidewalk_gatesign_1_2", "spr_hill_sidewalk_rocket")}});
}

}  // namespace level1
