/*
 * Builds the bike zone, which has two closed containers that do not depend on each other. The oval
 * button opens one and reveals a star, the lasso and a symbol; the pinwheel opens the other and
 * reveals the camera and a statue element. The handle and the signal only answer a click with a
 * caption, a sound and a movement or blink.
 */
#include "levels/level1/counters.h"
#include "levels/level1/rm_yard/yard.h"

namespace level1 {

using namespace kit;

void Yard::AddBike() {
  // The bag's star and symbol are needed to get at the pinwheel, but the lasso could be left behind.
  Zone& bike = AddZone({.name = "zz_bike",
                        .gate = "gzz_yard_bike",
                        .finished_by = {"get_camera", "get_statueelement_1_4", "get_lasso"}});

  bike.Add(Refusal{
      {"obj_bike_clk_handle"},
      {Caption("bbt_bike_clk_handle"), Sound("common/audio/level1/aud_metal_movement_smal"), Play("anm_bike_handle")}});
  // The alpha goes from 1 to 0 at FADE and back to 1 at 2 * FADE, so the blink ends where it began
  // and can be repeated.
  bike.Add(Refusal{{"obj_bike_clk_signal"},
                   {Caption("bbt_bike_clk_signal"), Sound("common/audio/level1/aud_bike_horn"),
                    Animate("spr_bike_signal", Prop::Alp, {{0, 1}, {FADE, 0}, {2 * FADE, 1}})}});

  // The button goes in while the input is still free; only the opening of the cover holds it.
  const Step press_in = InOrder({Unlock(), FadeIn("spr_bike_button"), Lock()});
  // The action is entered with the input held, so press_in has to finish with Lock() for the rest
  // of the action to stay held. The in_zone script deletes the cover that the action only faded
  // out, then reveals the three items.
  bike.Add(Use{.flag = "use_ovalbutton",
               .item = "inv_ovalbutton",
               .place = "obj_bike_use_ovalbutton",
               .refusal = {Caption("bbt_bike_use_ovalbutton"), Sound("common/audio/level1/aud_xx_bag_smal"),
                           Nudge("spr_bike_close", {0, -3})},
               .action = {press_in, Sound("common/audio/level1/aud_use_ovalbutton_yard"),
                          Together({FadeIn("spr_bike_open"), FadeOut("spr_bike_close")})},
               .in_room = {Show("spr_yard_bike_open_cap"), Delete("spr_yard_bike_close_cap")},
               .in_zone = {Delete("spr_bike_close", "obj_bike_use_ovalbutton"),
                           Reveal("spr_bike_open", "spr_bike_star_1_2", "spr_bike_lasso", "spr_bike_stashsymbol")}});

  bike.Add(Take{.flag = "get_stashsymbol",
                .object = "spr_bike_stashsymbol",
                .item = "inv_stashsymbol",
                .in_room = {Delete("gfx_bike_stashsymbol", "spr_yard_bike_obj")}});

  bike.Add(Take{.flag = "get_lasso",
                .object = "spr_bike_lasso",
                .item = "inv_lasso",
                .in_room = {Delete("gfx_bike_lasso", "spr_yard_bike_lasso")}});

  // The four stars of the yard share the item inv_star, so each take sets the picture of its own
  // star, here star_2, before set_star_icon() runs. The flag, not the item, tells which star was
  // found.
  bike.Add(Take{.flag = "get_star_1_2",
                .object = "spr_bike_star_1_2",
                .item = "inv_star",
                .in_bar = {Picture("inv_star", "assets/levels/level1/inv_deploy/inv_astronomersamulet/inv/star_2"),
                           set_star_icon()},
                .in_room = {Delete("gfx_bike_star_1_2", "spr_yard_bike_star")}});

  // The action plays the cap clip, while in_zone sets a frame of it directly, so the opened state
  // is described without playing anything.
  bike.Add(Use{.flag = "use_pinwheel",
               .item = "inv_pinwheel",
               .place = "obj_bike_use_pinwheel",
               .refusal = {Caption("bbt_bike_use_pinwheel"), Sound("common/audio/level1/aud_xx_basket"),
                           Nudge("anm_bike_cap_open", {0, -2})},
               .action = {Sound("common/audio/level1/aud_use_pinwheel_yard"), Play("anm_bike_cap_open")},
               .in_room = {Show("spr_yard_bike_open_chest")},
               .in_zone = {Frame("anm_bike_cap_open", 22222), Delete("obj_bike_use_pinwheel"),
                           Reveal("spr_bike_camera", "spr_bike_statueelement_1_4")}});

  // The flag ends in 1_4 but the item is inv_statueelement_1_1, because that one item stands for
  // all the statue elements. The statue accepts that item and tells the pieces apart by their get_
  // flags.
  bike.Add(Take{.flag = "get_statueelement_1_4",
                .object = "spr_bike_statueelement_1_4",
                .item = "inv_statueelement_1_1",
                .in_bar = {set_statueelement_text()},
                .in_room = {Delete("gfx_bike_statueelement_1_4")}});

  // The statue asks for inv_workingcamera, which is a different item from the camera taken here.
  bike.Add(Take{.flag = "get_camera",
                .object = "spr_bike_camera",
                .item = "inv_camera",
                .in_bar = {NoDrag("inv_camera")},
                .in_room = {Delete("gfx_bike_camera")}});
}

}  // namespace level1
