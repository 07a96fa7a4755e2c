/*
 * Fills the cabinet's zone, which has two compartments that open independently. The drawer needs
 * both halves of the laboratory amulet and holds the electric mark and a poster part. The cap
 * needs the cabinetamilet and covers the tool sign. Each compartment enables its contents only
 * when it is opened, so the pickups need no conditions of their own.
 */
#include "levels/level3/counters.h"
#include "levels/level3/rm_samplesstorage/samples_storage.h"

namespace level3 {

using namespace kit;

void SamplesStorage::AddCabinet() {
  Zone& cabinet = AddZone({.name = "zz_cabinet_3",
                           .gate = "gzz_samplesstorage_cabinet_3",
                           .frame = FrameKind::Under,
                           .finished_by = {"get_electricmark", "get_toolsign_3", "get_posterpart_3_4",
                                           "use_laboratoryamulet_3_1", "use_cabinetamilet", "get_collect_2_3_8"}});
  cabinet.Add(Fragment{"get_collect_2_3_8", "spr_cabinet_3_collect_2"});

  // Both halves share the item inv_laboratoryamulet_3_1, so having it in the bar does not show
  // that the amulet is complete. With only the half from the press, get_laboratoryamulet_3_2 is
  // set, the item is there, and this condition is still false.
  const Condition both_halves = {"get_laboratoryamulet_3_1", "get_laboratoryamulet_3_2"};
  // The amulet halves fade in together before the drawer changes from closed to open. The in_zone
  // steps set the open drawer directly and enable the two items inside; in_room brings the small
  // picture of the cabinet in the room into line.
  cabinet.Add(
      Use{.flag = "use_laboratoryamulet_3_1",
          .item = "inv_laboratoryamulet_3_1",
          .place = "obj_cabinet_3_use_laboratoryamulet_3_1",
          .needs = both_halves,
          .gate_needs = both_halves,
          .refusal = {Caption("bbt_cabinet_3_use_laboratoryamulet_3_1"),
                      Sound("common/audio/level3/aud_xx_wood_drawer"), Nudge("obj_cabinet_3_close_drawer", {-1, 1})},
          .action = {Sound("common/audio/level3/aud_use_laboratoryamulet_3_1_samplesstorage"),
                     Together({FadeIn("obj_cabinet_3_close_amulet_1"), FadeIn("obj_cabinet_3_close_amulet_2")}),
                     Sound("common/audio/level3/aud_open_drawer1"),
                     Together({FadeOut("obj_cabinet_3_close_drawer"), FadeIn("obj_cabinet_3_open_drawer")})},
          .in_room = {Show("spr_samplesstorage_cabinet_3_amulet_box_2", "spr_samplesstorage_cabinet_3_open_box")},
          .in_zone = {Delete("obj_cabinet_3_use_laboratoryamulet_3_1", "obj_cabinet_3_close_drawer"),
                      Show("obj_cabinet_3_close_amulet_1", "obj_cabinet_3_open_drawer"),
                      Enable("spr_cabinet_3_posterpart_3_4", "spr_cabinet_3_electricmark")}});
  // Besides the item's own picture, its shadow in the drawer and its copy in the room view have to
  // go, or the mark would still be seen after it was taken.
  cabinet.Add(Take{.flag = "get_electricmark",
                   .object = "spr_cabinet_3_electricmark",
                   .item = "inv_electricmark",
                   .in_room = {Delete("gfx_cabinet_3_electricmark", "spr_cabinet_3_mark_shadow",
                                      "spr_samplesstorage_cabinet_3_electricmark")}});
  // Poster parts share the item inv_posterpart and differ only in their flags, which the poster
  // checks one by one. The icon step in in_bar is the same one that the part from the press uses.
  cabinet.Add(Take{.flag = "get_posterpart_3_4",
                   .object = "spr_cabinet_3_posterpart_3_4",
                   .item = "inv_posterpart",
                   .in_bar = {set_posterpart_icon()},
                   .in_room = {Delete("gfx_cabinet_3_posterpart_3_4", "spr_cabinet_3_part_shadow",
                                      "spr_samplesstorage_cabinet_3_posterpart_3_4")}});

  // Has no needs, so the cabinetamilet works as soon as the player holds it. The closed cap fades
  // out while the open one fades in, and in_zone repeats that result without the fades and enables
  // the tool sign.
  cabinet.Add(
      Use{.flag = "use_cabinetamilet",
          .item = "inv_cabinetamilet",
          .place = "obj_cabinet_3_use_cabinetamilet",
          .refusal = {Caption("bbt_cabinet_3_use_cabinetamilet"), Sound("common/audio/level3/aud_xx_wood_cover1"),
                      Nudge("spr_cabinet_3_cap_close", {0, 1})},
          .action = {Sound("common/audio/level3/aud_use_cabinetamilet_samplesstorage"),
                     FadeIn("spr_cabinet_3_cap_close_amulet"),
                     Together({FadeOut("spr_cabinet_3_cap_close"), FadeIn("obj_cabinet_3_open_cap")})},
          .in_room = {Hide("spr_samplesstorage_cabinet_3_close"), Show("spr_samplesstorage_cabinet_3_open")},
          .in_zone = {Delete("obj_cabinet_3_use_cabinetamilet", "spr_cabinet_3_cap_close"),
                      Enable("spr_cabinet_3_toolsign_3"), Show("obj_cabinet_3_open_cap")}});
  cabinet.Add(Take{.flag = "get_toolsign_3",
                   .object = "spr_cabinet_3_toolsign_3",
                   .item = "inv_toolsign_3",
                   .in_room = {Delete("gfx_cabinet_3_toolsign_3", "spr_samplesstorage_cabinet_3_toolsign_3")}});
}

}  // namespace level3
