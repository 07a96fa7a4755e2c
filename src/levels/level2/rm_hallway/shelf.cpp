/*
 * Sets up the hallway shelf, where two dancing figures open a box with a battery inside. The
 * toggle switch has to be taken first, then the figures go on in either order, and the second one
 * starts the dance that opens the lid. The awl then removes the battery cover, and the battery is
 * taken without a further press.
 */
#include "levels/level2/rm_hallway/hallway.h"

namespace level2 {

using namespace kit;

void Hallway::AddShelf() {
  Zone& shelf = AddZone({.name = "zz_shelf_2",
                         .gate = "gzz_hallway_shelf_2",
                         .frame = FrameKind::None,
                         .finished_by = {"get_roundbattery", "get_collect_2_2_7"}});

  Run({Flicker("spr_shelf_2_light")});
  shelf.Add(Fragment{.name = "get_collect_2_2_7", .object = "spr_shelf_2_collect_7"});

  shelf.Add(Take{.flag = "get_toggleswitch",
                 .object = "spr_shelf_2_toggleswitch",
                 .item = "inv_toggleswitch",
                 .in_room = {Delete("gfx_shelf_2_toggleswitch", "spr_hallway_shelf_2_obj", "spr_shelf_2_pen_shadow")}});

  // Hides both standing figures before the video, which shows them dancing in their place, and
  // swaps the lid for the battery cover only when the video is over.
  const Step dance =
      InOrder({Sound("common/audio/level2/aud_ratchet"), Hide("spr_shelf_2_ballerina", "spr_shelf_2_balletdancer"),
               Show("vid_shelf_2_dancer"), Play("vid_shelf_2_dancer"), Sound("common/audio/level1/aud_open_box"),
               Together({FadeOut("obj_shelf_2_close"), FadeIn("anm_shelf_2_battery_xx")})});
  // Each row names the other figure's flag as its partner, which is how a Use knows that it is the
  // second.
  const struct {
    const char *flag, *item, *place, *figure, *caption, *partner;
  } dancers[] = {
      {"use_ballerina", "inv_ballerina", "obj_shelf_2_use_ballerina", "spr_shelf_2_ballerina",
       "bbt_shelf_2_use_ballerina", "use_balletdancer"},
      {"use_balletdancer", "inv_balletdancer", "obj_shelf_2_use_balletdancer", "spr_shelf_2_balletdancer",
       "bbt_shelf_2_use_balletdancer", "use_ballerina"},
  };
  // With the ballerina placed first, use_balletdancer is not set, so she only fades in. When the
  // other figure follows, its partner flag is set: the dance plays, the room shows the box open,
  // the lid is deleted and the awl's spot takes input. The strings are literals, so they outlive
  // this local table.
  for (const auto& dancer : dancers) {
    shelf.Add(
        Use{.flag = dancer.flag,
            .item = dancer.item,
            .place = dancer.place,
            .needs = "get_toggleswitch",
            .refusal = {Sound("common/audio/level1/aud_xx_box"), Caption(dancer.caption),
                        Nudge("obj_shelf_2_close", {0, -1})},
            .action = {Sound("common/audio/level2/aud_use_ballerina_hallway"), FadeIn(dancer.figure),
                       When(dancer.partner, {dance})},
            .in_room = {When(dancer.partner, {Delete("spr_hallway_shelf_2_closed"), Show("spr_hallway_shelf_2_open")})},
            .in_zone = {Delete(dancer.place), Show(dancer.figure),
                        When(dancer.partner, {Delete("obj_shelf_2_close"), Show("anm_shelf_2_battery_xx"),
                                              InputOn("obj_shelf_2_use_awl_2")})}});
  }

  // Needs both figures, as the cover is behind the lid until the dance. The battery is enabled in
  // in_zone and then taken by Perform, whose own after step closes the zone.
  shelf.Add(Use{.flag = "use_awl_2",
                .item = "inv_awl_2",
                .place = "obj_shelf_2_use_awl_2",
                .needs = {"use_ballerina", "use_balletdancer"},
                .refusal = {Caption("bbt_shelf_2_use_awl_2"), Sound("common/audio/level2/aud_xx_metal_plate_tin"),
                            Play("anm_shelf_2_battery_xx")},
                .action = {Sound("common/audio/level2/aud_use_awl_2_hallway"), Hide("anm_shelf_2_battery_xx"),
                           Show("anm_shelf_2_awl"), Play("anm_shelf_2_awl")},
                .in_zone = {Delete("obj_shelf_2_use_awl_2", "spr_shelf_2_battery_cap", "spr_shelf_2_owl",
                                   "anm_shelf_2_battery_xx"),
                            Enable("spr_shelf_2_roundbattery")},
                .after = {Perform("get_roundbattery")}});

  shelf.Add(Take{.flag = "get_roundbattery",
                 .object = "spr_shelf_2_roundbattery",
                 .item = "inv_roundbattery",
                 .in_bar = {Show("spr_garagecontroller_plus_light")},
                 .in_room = {Delete("gfx_shelf_2_roundbattery")},
                 .after = {CloseZone()}});
}

}  // namespace level2
