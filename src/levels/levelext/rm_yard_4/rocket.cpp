/*
 * Sets up the rocket zone, which has two closed doors, each with its own key and its own prize.
 * Three rocket parts open the door to an amulet, and the foundation part opens the door to a
 * cassette part. Each use enables its prize in in_zone, and the matching Take then clears that
 * prize from the room view. A fragment and a button can be taken without either door.
 */
#include "levels/levelext/rm_yard_4/yard.h"

#include "levels/levelext/counters.h"

namespace levelext {

using namespace kit;

void Yard::AddRocket() {
  Zone& rocket = AddZone({.name = "zz_rocket_4",
                          .gate = "gzz_yard_4_rocket_4",
                          .frame = FrameKind::Under,
                          .finished_by = {"get_lockbutton_4_1", "get_shopwindowamulet_4_2", "get_cassettepart_4_3",
                                          "use_rocketpart_4_1", "use_foundationpart", "get_collect_2_4_3"}});
  // This runs while the zone is being built and hangs on no flag, so the light flickers whatever
  // the progress.
  Run({Flicker("spr_rocket_4_light_add", 0.8, 0.6)});
  rocket.Add(Fragment{.name = "get_collect_2_4_3", .object = "spr_rocket_4_collect_2"});
  rocket.Add(Take{.flag = "get_lockbutton_4_1",
                  .object = "spr_rocket_4_lockbutton_4_1",
                  .item = "inv_lockbutton_4_1",
                  .in_room = {Delete("gfx_rocket_4_lockbutton_4_1")}});

  // The parts are placed in one go: inv_rocketpart_4_1 is the item dropped, but the flags of all
  // three parts are needed. With two of the three found, the door still refuses. The stars stay
  // visible afterwards, so in_zone shows them again.
  rocket.Add(Use{
      .flag = "use_rocketpart_4_1",
      .item = "inv_rocketpart_4_1",
      .place = "obj_rocket_4_use_rocketpart_4_1",
      .needs = {"get_rocketpart_4_1", "get_rocketpart_4_2", "get_rocketpart_4_3"},
      .refusal = {Sound("common/audio/level3/aud_xx_metal_door1"), Caption("bbt_rocket_4_use_rocketpart_4_1"),
                  Play("anm_rocket_4_door_2_xx")},
      .action = {Sound("common/audio/levelext/aud_use_rocketpart_4_1_yard_4"), FadeIn("spr_rocket_4_stars"),
                 Show("anm_rocket_4_door_2_open"), Hide("anm_rocket_4_door_2_xx"), Play("anm_rocket_4_door_2_open")},
      .in_room = {Delete("spr_yard_4_rocket_4_close_2"), Show("spr_yard_4_rocket_4_star")},
      .in_zone = {Delete("obj_rocket_4_use_rocketpart_4_1", "spr_rocket_4_door1"),
                  Enable("spr_rocket_4_shopwindowamulet_4_2"), Show("spr_rocket_4_stars")}});
  rocket.Add(Take{.flag = "get_shopwindowamulet_4_2",
                  .object = "spr_rocket_4_shopwindowamulet_4_2",
                  .item = "inv_shopwindowamulet_4_2",
                  .in_room = {Delete("gfx_rocket_4_shopwindowamulet_4_2", "spr_yard_4_rocket_4_amulet_2")}});

  // Unlike the stars, the piece fades in only briefly and is hidden before the door animation
  // plays, so in_zone does not show it. Mind the names: this use works door_1 but deletes
  // "spr_rocket_4_door", while the one above works door_2 and deletes "spr_rocket_4_door1".
  rocket.Add(Use{.flag = "use_foundationpart",
                 .item = "inv_foundationpart",
                 .place = "obj_rocket_4_use_foundationpart",
                 .refusal = {Sound("common/audio/level2/aud_xx_metal_hide"), Caption("bbt_rocket_4_use_foundationpart"),
                             Play("anm_rocket_4_door_1_xx")},
                 .action = {Sound("common/audio/levelext/aud_use_foundationpart_yard_4"), FadeIn("spr_rocket_4_piece"),
                            Hide("anm_rocket_4_door_1_xx", "spr_rocket_4_piece"), Show("anm_rocket_4_door_1_open"),
                            Play("anm_rocket_4_door_1_open")},
                 .in_room = {Show("spr_yard_4_rocket_4_amulet_1"), Delete("spr_yard_4_rocket_4_close")},
                 .in_zone = {Delete("obj_rocket_4_use_foundationpart", "spr_rocket_4_door"),
                             Enable("spr_rocket_4_cassettepart_4_3")}});
  // The flag ends in 4_3 but the item is inv_cassettepart_4_1, so a rename of one must not be
  // carried over to the other.
  rocket.Add(Take{.flag = "get_cassettepart_4_3",
                  .object = "spr_rocket_4_cassettepart_4_3",
                  .item = "inv_cassettepart_4_1",
                  .in_bar = {set_cassettepart()},
                  .in_room = {Delete("gfx_rocket_4_cassettepart_4_3")}});
}

}  // namespace levelext
