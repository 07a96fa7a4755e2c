/*
 * Builds the warehouse, a room with three shut places that are worked directly, without zones.
 * They follow one pattern: the refusal nudges the shut door, the action fits the sign and opens
 * it, and in_room leaves it open. Two of them enable an item for the Take that follows, the
 * condenser for the vending machine and the hawser device for the lift shaft. The third, the
 * shutter, opens a gate and sends the player on to ho_warehouses.
 */
#include "levels/level3/rm_warehouse/warehouse.h"

namespace level3 {

using namespace kit;

namespace {

// The sign reaches full alpha at 0.3 and holds it until 0.6, so it can be seen in place before the
// next step opens the door.
Step FitSign(std::string_view sign) { return Animate(sign, Prop::Alp, {{0, 0}, {0.3, 1}, {0.6, 1}}); }

}  // namespace

Warehouse::Warehouse(Level& level)
    : Room(level, {.name = "rm_warehouse",
                   .ambience = "common/audio/level3/aud_warehouse_env",
                   .effects = {"obj_warehouse_anim"}}) {}

void Warehouse::Build() {
  Run({Flicker("spr_warehouse_light", 1)});
  // Tied to opn_warehouse not being done yet, so later entries do not start this music again.
  Add(Hooks{.open = {When(Not("opn_warehouse"), {Music("common/audio/aud_danger_moment2_mus")})}});
  Add(MorphingObject{"get_collect_morph_item_3_3"});

  Add(Take{.flag = "get_glue_3",
           .object = "spr_warehouse_glue_3",
           .item = "inv_glue_3",
           .in_bar = {Show("spr_pole_3_plus_light")},
           .in_room = {Delete("gfx_warehouse_glue_3")}});
  Add(Take{.flag = "get_testmixer",
           .object = "spr_warehouse_testmixer",
           .item = "inv_testmixer",
           .in_room = {Delete("gfx_warehouse_testmixer")}});

  // in_room repeats the end of the action without its fades: the shut door is deleted and the open
  // one revealed. It is also what enables the condenser, so the Take below depends on it.
  Add(Use{.flag = "use_electricmark",
          .item = "inv_electricmark",
          .place = "obj_warehouse_use_electricmark",
          .refusal = {Caption("bbt_warehouse_use_electricmark"), Sound("common/audio/level3/aud_xx_safe"),
                      Nudge("spr_warehouse_close_2", {-1, 0})},
          .action = {Sound("common/audio/level3/aud_use_electricmark_warehouse"), FitSign("spr_warehouse_electricmark"),
                     Together({FadeOut("spr_warehouse_close_2"), FadeIn("spr_warehouse_open_2")})},
          .in_room = {Delete("obj_warehouse_use_electricmark", "spr_warehouse_close_2"), Reveal("spr_warehouse_open_2"),
                      Enable("spr_warehouse_condenser")}});
  Add(Take{.flag = "get_condenser",
           .object = "spr_warehouse_condenser",
           .item = "inv_condenser",
           .in_room = {Delete("gfx_warehouse_condenser")}});

  // Built like the use above but with sprites of its own: the pair ending in 1 belongs to this
  // door, the pair ending in 2 to the other.
  Add(Use{
      .flag = "use_alpinistamulet",
      .item = "inv_alpinistamulet",
      .place = "obj_warehouse_use_alpinistamulet",
      .refusal = {Caption("bbt_warehouse_use_alpinistamulet"), Sound("common/audio/level3/aud_xx_metal_closet"),
                  Nudge("spr_warehouse_close_1", {1, -1})},
      .action = {Sound("common/audio/level3/aud_use_alpinistamulet_warehouse"), FitSign("spr_warehouse_alpinistamulet"),
                 Together({FadeOut("spr_warehouse_close_1"), FadeIn("spr_warehouse_open_1")})},
      .in_room = {Delete("obj_warehouse_use_alpinistamulet", "spr_warehouse_close_1"), Reveal("spr_warehouse_open_1"),
                  Enable("spr_warehouse_hawserdevice")}});
  Add(Take{.flag = "get_hawserdevice",
           .object = "spr_warehouse_hawserdevice",
           .item = "inv_hawserdevice",
           .in_room = {Delete("gfx_warehouse_hawserdevice")}});

  // The opening animation also serves as the picture of the open shutter, so in_room keeps it and
  // sets it at frame 350 instead of playing it. GotoRoom stands in .after, apart from the lasting
  // state, so a later entry does not send the player off again.
  Add(Use{.flag = "use_toolsign_3",
          .item = "inv_toolsign_3",
          .place = "obj_warehouse_use_toolsign_3",
          .refusal = {Caption("bbt_warehouse_use_toolsign_3"), Sound("common/audio/level3/aud_xx_shutters"),
                      Nudge("spr_warehouse_door", {0, -2})},
          .action = {Sound("common/audio/level3/aud_use_toolsign_3_warehouse"), FitSign("spr_warehouse_toolsign_3"),
                     Hide("spr_warehouse_door"), Show("anm_warehouse_open_ho"), Play("anm_warehouse_open_ho")},
          .in_room = {Delete("obj_warehouse_use_toolsign_3", "spr_warehouse_door"), Show("anm_warehouse_open_ho"),
                      Frame("anm_warehouse_open_ho", 350), OpenGate("gho_warehouse_warehouses")},
          .after = {GotoRoom("ho_warehouses")}});
}

}  // namespace level3
