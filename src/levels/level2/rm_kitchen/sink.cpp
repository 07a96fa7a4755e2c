/*
 * Builds the kitchen sink as one chain, where each step frees the target of the next. Applying
 * inv_antirust_2 turns on input for the door, opening the door enables the sign, taking the sign
 * turns on input for the box, and sliding the box turns on the place for inv_freedomsymbol, which
 * opens the cap over the knob. InputOn and Enable carry this order, not .needs, so a reordered
 * step has to take its entry along. Picking up the knob finishes the zone.
 */
#include "levels/level2/rm_kitchen/kitchen.h"

namespace level2 {

using namespace kit;

namespace {

constexpr Vec2 BOX_IN_THE_WAY{-13, 86};
// Serves both as the end of the Move and as the later Position, so the slide stops exactly where
// the settled box stands: 213 units along x (-13 to -226) and 66 along y (86 to 152).
constexpr Vec2 BOX_ASIDE{-226, 152};

}  // namespace

void Kitchen::AddSink() {
  Zone& sink = AddZone({.name = "zz_sink", .gate = "gzz_kitchen_sink", .finished_by = {"get_turningknob"}});

  sink.Add(
      Use{.flag = "use_antirust_2",
          .item = "inv_antirust_2",
          .place = "obj_sink_use_antirust_2",
          .keeps_item = true,
          .refusal = {Caption("bbt_sink_use_antirust_2"), Sound("common/audio/level2/aud_xx_cabinet"),
                      Play("anm_sink_door_xx")},
          .action = {Sound("common/audio/level2/aud_use_antirust_2_kitchen"), Play("anm_sink_use_antirust")},
          .in_room = {Delete("spr_kitchen_sink_rust")},
          .in_zone = {Delete("obj_sink_use_antirust_2", "spr_sink_antirust", "spr_sink_rust", "anm_sink_use_antirust"),
                      InputOn("obj_sink_door_clk")}});

  sink.Add(
      Click{.flag = "clk_sink_door",
            .place = "obj_sink_door_clk",
            .action = {Sound("common/audio/level2/aud_open_cabinet"), Play("anm_sink_clk_castle"),
                       Hide("anm_sink_clk_castle", "anm_sink_door_xx"), Show("anm_sink_open_door"),
                       Play("anm_sink_open_door")},
            .in_room = {Delete("spr_kitchen_sink_close"), Show("spr_kitchen_sink_open")},
            .in_zone = {Delete("obj_sink_door_clk", "spr_sink_castle", "spr_sink_shadow_closed_door",
                               "anm_sink_door_xx", "anm_sink_clk_castle"),
                        Enable("spr_sink_kitchensign"), Show("anm_sink_open_door"), Frame("anm_sink_open_door", 300)}});

  // The link to the box sits in .in_room here, although obj_sink_box_clk belongs to the zone;
  // without it the next click has no input.
  sink.Add(Take{.flag = "get_kitchensign",
                .object = "spr_sink_kitchensign",
                .item = "inv_kitchensign",
                .in_room = {Delete("gfx_sink_kitchensign", "spr_kitchen_sink_kitchen"), InputOn("obj_sink_box_clk")}});

  sink.Add(
      Click{.flag = "clk_sink_box",
            .place = "obj_sink_box_clk",
            .action = {Sound("common/audio/level2/aud_slide_box"), Move("spr_sink_box", BOX_IN_THE_WAY, BOX_ASIDE)},
            .in_room = {Delete("spr_kitchen_sink_boxes")},
            .in_zone = {Delete("obj_sink_box_clk"), Position("spr_sink_box", BOX_ASIDE),
                        InputOn("obj_sink_use_freedomsymbol")}});

  // The refusal plays in place of the closed cap's shadow, so the action hides that shadow before
  // the cap opens and .in_zone then deletes it.
  sink.Add(
      Use{.flag = "use_freedomsymbol",
          .item = "inv_freedomsymbol",
          .place = "obj_sink_use_freedomsymbol",
          .refusal = {Caption("bbt_sink_use_freedomsymbol"), Sound("common/audio/level2/aud_xx_metal_hide"),
                      PlayInstead("anm_sink_cap_xx", "spr_sink_shadow_closed_cap")},
          .action = {Sound("common/audio/level2/aud_use_freedomsymbol_kitchen"), FadeIn("anm_sink_open_cap"),
                     Hide("spr_sink_shadow_closed_cap"), Play("anm_sink_open_cap")},
          .in_room = {Delete("spr_kitchen_sink_cache_close"), Show("spr_kitchen_sink_cache_open")},
          .in_zone = {Delete("spr_sink_shadow_closed_cap", "obj_sink_use_freedomsymbol"),
                      Enable("spr_sink_turningknob"), Show("anm_sink_open_cap"), Frame("anm_sink_open_cap", 300)}});

  sink.Add(Take{.flag = "get_turningknob",
                .object = "spr_sink_turningknob",
                .item = "inv_turningknob",
                .in_room = {Delete("gfx_sink_turningknob", "spr_kitchen_sink_handle")}});
}

}  // namespace level2
