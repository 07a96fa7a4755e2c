/*
 * Fills the press's zone, which supplies other parts of the room. Its poster part counts towards
 * the poster, and its amulet half towards the cabinet's drawer; both can be taken without the
 * valve. The valve raises the press, and only then is the device part enabled.
 */
#include "levels/level3/counters.h"
#include "levels/level3/rm_samplesstorage/samples_storage.h"

namespace level3 {

using namespace kit;

void SamplesStorage::AddPress() {
  Zone& press = AddZone({.name = "zz_laboratorypress",
                         .gate = "gzz_samplesstorage_laboratorypress",
                         .frame = FrameKind::Under,
                         .finished_by = {"get_posterpart_3_3", "get_laboratoryamulet_3_2", "get_devicepart",
                                         "use_pressvalve", "get_collect_2_3_7"}});
  press.Add(Fragment{"get_collect_2_3_7", "spr_laboratorypress_collect_2"});

  press.Add(Take{
      .flag = "get_posterpart_3_3",
      .object = "spr_laboratorypress_posterpart_3_3",
      .item = "inv_posterpart",
      .in_bar = {set_posterpart_icon()},
      .in_room = {Delete("gfx_laboratorypress_posterpart_3_3", "spr_samplesstorage_laboratorypress_posterpart_3_3")}});
  // The flag ends in 3_2 but the item in 3_1: the two halves share one item, and the cabinet tells
  // them apart by their flags. Changing the item here would give the player a half that the drawer
  // does not accept.
  press.Add(Take{.flag = "get_laboratoryamulet_3_2",
                 .object = "spr_laboratorypress_laboratoryamulet_3_2",
                 .item = "inv_laboratoryamulet_3_1",
                 .in_bar = {set_laboratoryamulet()},
                 .in_room = {Delete("gfx_laboratorypress_laboratoryamulet_3_2", "spr_laboratorypress_amulet_shadow",
                                    "spr_samplesstorage_laboratorypress_laboratoryamulet_3_2")}});

  // Used by the action before the films play and again by in_zone, so both show the same two
  // films.
  const Step raised = Show("vid_laboratorypress_press_1", "vid_laboratorypress_press_2");
  // The refusal has a pair of films of its own, which must be hidden before the raised pair is
  // shown, or both pairs would be on screen. Together plays the two films of a pair at once. The
  // in_zone steps set both to frame 60 instead, so the press appears raised without moving again.
  press.Add(Use{.flag = "use_pressvalve",
                .item = "inv_pressvalve",
                .place = "obj_laboratorypress_use_pressvalve",
                .refusal = {Caption("bbt_laboratorypress_use_pressvalve"), Sound("common/audio/level3/aud_xx_press"),
                            Together({Play("vid_laboratorypress_press_xx_1"), Play("vid_laboratorypress_press_xx_2")})},
                .action = {Sound("common/audio/level3/aud_use_pressvalve_samplesstorage"),
                           Hide("vid_laboratorypress_press_xx_1", "vid_laboratorypress_press_xx_2"), raised,
                           Together({Play("vid_laboratorypress_press_1"), Play("vid_laboratorypress_press_2")})},
                .in_room = {Show("spr_samplesstorage_laboratorypress_arm", "spr_samplesstorage_laboratorypress_press")},
                .in_zone = {Delete("obj_laboratorypress_use_pressvalve", "vid_laboratorypress_press_xx_1",
                                   "vid_laboratorypress_press_xx_2"),
                            Enable("spr_laboratorypress_devicepart"), raised, Frame("vid_laboratorypress_press_1", 60),
                            Frame("vid_laboratorypress_press_2", 60)}});

  // Has no needs: the part is enabled in the in_zone steps of use_pressvalve, so the valve decides
  // when it can be taken.
  press.Add(
      Take{.flag = "get_devicepart",
           .object = "spr_laboratorypress_devicepart",
           .item = "inv_devicepart",
           .in_room = {Delete("gfx_laboratorypress_devicepart", "spr_samplesstorage_laboratorypress_devicepart")}});
}

}  // namespace level3
