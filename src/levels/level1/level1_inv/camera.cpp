/*
 * Builds the camera's close-up, in which film and flash go in in either order and the second one
 * readies the camera for taking. Both uses end with the same conditional step, so neither has to
 * know whether it came first.
 */
#include "levels/level1/level1_inv/inventory.h"

namespace level1 {

using namespace kit;

void Inventory::AddCamera() {
  CloseUp& camera = AddCloseUp({.item = "inv_camera", .pays_after = {"use_flash", "use_film"}});

  // After one item this does nothing, and after both it enables the camera. The flag of the use in
  // progress must already count as set when its in_zone steps run, or the second item would not
  // complete anything.
  const Step ready_when_complete =
      When({"use_film", "use_flash"}, {Visible("spr_camera_base"), Enable("spr_camera_base"),
                                       Activate("gfx_camera_workingcamera"), Show("spr_camera_base_light")});

  // The film is seen only in passing: it fades in by 0.3 and is gone by 0.6, while the closed cap
  // fades in and the open one fades out during that second half.
  const Step load_film = Together({Animate("spr_camera_film", Prop::Alp, {{0, 0}, {0.3, 1}, {0.6, 0}}),
                                   Animate("spr_camera_close_cap", Prop::Alp, {{0, 0}, {0.3, 0}, {0.6, 1}}),
                                   Animate("spr_camera_open_cap", Prop::Alp, {{0, 1}, {0.3, 1}, {0.6, 0}})});
  camera.Add(Use{.flag = "use_film",
                 .item = "inv_film",
                 .place = "obj_camera_use_film",
                 .action = {Sound("common/audio/level1/aud_use_film_camera"), load_film},
                 .in_bar = {Hide("spr_camera_plus_light"), When("get_flash", {Show("spr_camera_plus_light")}),
                            Picture("inv_camera", "assets/levels/level1/inv_deploy/inv_camera/inv/inv_camera")},
                 .in_zone = {Delete("obj_camera_use_film", "spr_camera_open_cap"), Show("spr_camera_close_cap"),
                             ready_when_complete}});

  // The flash has a refusal of its own, with the spring bouncing in the empty socket, while the
  // film's row sets none.
  camera.Add(Use{.flag = "use_flash",
                 .item = "inv_flash",
                 .place = "obj_camera_use_flash",
                 .refusal = {Sound("common/audio/level1/aud_xx_spring"), Caption("bbt_camera_use_flash"),
                             Play("anm_camera_spring")},
                 .action = {Sound("common/audio/level1/aud_use_flash_camera"),
                            Animate("spr_camera_flash", Prop::Alp, {{0, 0}, {0.3, 1}, {0.6, 1}})},
                 .in_bar = {Hide("spr_camera_plus_light"), When("get_film", {Show("spr_camera_plus_light")}),
                            Picture("inv_camera", "assets/levels/level1/inv_deploy/inv_camera/inv/inv_camera_2")},
                 .in_zone = {Delete("obj_camera_use_flash"), Show("spr_camera_flash"), ready_when_complete}});

  camera.Add(Take{.flag = "get_workingcamera",
                  .object = "spr_camera_base",
                  .item = "inv_workingcamera",
                  .in_zone = {Delete("gfx_camera_workingcamera")}});
}

}  // namespace level1
