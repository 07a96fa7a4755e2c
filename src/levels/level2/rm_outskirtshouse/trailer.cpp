/*
 * Builds the trailer zone around two obstacles that are cleared separately. The toggle switch
 * opens the door and enables the arrows and a fragment, and the fork brings down the lattice and
 * enables the rope. The rope and the fragment together finish the zone.
 */
#include "levels/level2/rm_outskirtshouse/house.h"

namespace level2 {

using namespace kit;

void House::AddTrailer() {
  Zone& trailer = AddZone(
      {.name = "zz_trailer", .gate = "gzz_outskirtshouse_trailer", .finished_by = {"get_rope_2", "get_collect_2_2_4"}});

  trailer.Add(Fragment{.name = "get_collect_2_2_4", .object = "spr_trailer_collect_4"});

  trailer.Add(Take{.flag = "get_boathook",
                   .object = "spr_trailer_boathook",
                   .item = "inv_boathook",
                   .in_room = {Delete("gfx_trailer_boathook", "spr_outskirtshouse_trailer_hook")}});

  // The action crossfades the closed door into the open one, and in_zone states the same end
  // result outright with Delete and Show. A change to one list needs the matching change in the
  // other.
  trailer.Add(
      Use{.flag = "use_toggleswitch",
          .item = "inv_toggleswitch",
          .place = "obj_trailer_use_toggleswitch",
          .refusal = {Caption("bbt_trailer_use_toggleswitch"), Sound("common/audio/level2/aud_xx_trailer_door"),
                      PlayInstead("anm_trailer_door_xx", "spr_trailer_door")},
          .action = {Sound("common/audio/level2/aud_use_toggleswitch_outskirtshouse"), FadeIn("spr_trailer_on_off"),
                     Together({FadeOut("spr_trailer_door"), FadeIn("spr_trailer_open_door")})},
          .in_room = {Delete("spr_outskirtshouse_trailer_close"), Show("spr_outskirtshouse_trailer_open")},
          .in_zone = {Delete("spr_trailer_door", "obj_trailer_use_toggleswitch"),
                      Enable("spr_trailer_arrows_2", "spr_trailer_collect_4"),
                      Show("spr_trailer_open_door", "spr_trailer_on_off")}});

  trailer.Add(Take{.flag = "get_arrows_2",
                   .object = "spr_trailer_arrows_2",
                   .item = "inv_arrows_2",
                   .in_room = {Delete("gfx_trailer_arrows_2")}});

  // The refusal's clip is hidden before the fall is shown, so that the two pictures of the lattice
  // don't overlap. The fork's clip is played ahead of the fall.
  trailer.Add(Use{.flag = "use_twoprongfork",
                  .item = "inv_twoprongfork",
                  .place = "obj_trailer_use_twoprongfork",
                  .refusal = {Caption("bbt_trailer_use_twoprongfork"), Sound("common/audio/level2/aud_xx_lattice"),
                              Play("anm_trailer_lattice_xx")},
                  .action = {Sound("common/audio/level2/aud_use_twoprongfork_outskirtshouse"),
                             Hide("anm_trailer_lattice_xx"), Show("anm_trailer_lattice_fall", "vid_trailer_use_fork"),
                             Play("vid_trailer_use_fork"), Play("anm_trailer_lattice_fall")},
                  .in_room = {Delete("spr_outskirtshouse_trailer_lattice")},
                  .in_zone = {Delete("vid_trailer_use_fork", "obj_trailer_use_twoprongfork", "spr_trailer_lattice",
                                     "anm_trailer_lattice_xx", "anm_trailer_lattice_fall"),
                              Enable("spr_trailer_rope_2")}});

  // Closes the zone whatever else is left in it. If the fragment hasn't been taken by then,
  // finished_by isn't met yet.
  trailer.Add(Take{.flag = "get_rope_2",
                   .object = "spr_trailer_rope_2",
                   .item = "inv_rope_2",
                   .in_room = {Delete("gfx_trailer_rope_2", "spr_outskirtshouse_trailer_rope")},
                   .after = {CloseZone()}});
}

}  // namespace level2
