/*
 * Builds the lighter's close-up: the cap is opened, the fuel goes in, the flame is struck and the
 * working lighter is taken. Each step before the take deletes its own press place and turns on the
 * input of the next, so the order holds and no step repeats.
 */
#include "levels/level1/level1_inv/inventory.h"

namespace level1 {

using namespace kit;

void Inventory::AddLighter() {
  // The strike is not listed, so it is no condition for closing the close-up to hand the lighter
  // over.
  CloseUp& lighter = AddCloseUp({.item = "inv_lighter", .pays_after = {"use_bottlewithfuel"}});

  // The plus light goes out if the bottle has not been found yet, since with the cap open the fuel
  // is the next thing needed.
  lighter.Add(Click{.flag = "clk_lighter_open",
                    .place = "obj_lighter_clk_open",
                    .action = {Sound("common/audio/level1/aud_open_lighter"),
                               Together({FadeOut("spr_lighter_cap_2_close"), FadeIn("spr_lighter_cap_2_open")})},
                    .in_zone = {Delete("obj_lighter_clk_open", "spr_lighter_cap_2_close"),
                                Show("spr_lighter_cap_2_open"), InputOn("obj_lighter_use_bottlewithfuel"),
                                Picture("inv_lighter", "assets/levels/level1/inv_deploy/inv_lighter/inv/inv_lighter_4"),
                                When(Not("get_bottlewithfuel"), {Hide("spr_lighter_plus_light")})}});

  // The refusal puts vid_lighter_xx in place of vid_lighter_fireatart while the failed spark
  // plays, then swaps them back. Without the swap back, the real strike would later play on a
  // hidden video.
  lighter.Add(Use{.flag = "use_bottlewithfuel",
                  .item = "inv_bottlewithfuel",
                  .place = "obj_lighter_use_bottlewithfuel",
                  .needs = "clk_lighter_open",
                  .refusal = {Caption("bbt_lighter_use_bottlewithfuel"), Sound("common/audio/level1/aud_xx_lighter"),
                              Hide("vid_lighter_fireatart"), Show("vid_lighter_xx"), Play("vid_lighter_xx"),
                              Hide("vid_lighter_xx"), Show("vid_lighter_fireatart")},
                  .action = {Sound("common/audio/level1/aud_use_bottlewithfuel_lighter"), Play("vid_lighter_oil")},
                  .in_zone = {Delete("obj_lighter_use_bottlewithfuel"), Frame("vid_lighter_oil", 650),
                              InputOn("obj_lighter_clk_fire")}});

  // The striking video is deleted once it has played, and vid_lighter_xx returns under the looping
  // flame to stand for the lighter from then on.
  lighter.Add(Click{
      .flag = "clk_fire_lighter",
      .place = "obj_lighter_clk_fire",
      .action = {Sound("common/audio/level1/aud_clk_lighter"), Play("vid_lighter_fireatart")},
      .in_zone = {Delete("obj_lighter_clk_fire", "vid_lighter_fireatart"),
                  Show("vid_lighter_xx", "spr_lighter_flame_add", "vid_lighter_fireloop", "gfx_lighter_workinglighter"),
                  InputOn("spr_lighter_lighter")}});

  // Closing the close-up hands the lighter over unstruck, and hints must not go on asking for the spark.
  lighter.Add(Take{.flag = "get_workinglighter",
                   .object = "spr_lighter_lighter",
                   .item = "inv_workinglighter",
                   .in_zone = {Delete("gfx_lighter_workinglighter")},
                   .after = {MarkDone("clk_fire_lighter")}});
}

}  // namespace level1
