/*
 * Builds the trailer zone and the search that follows it. The zip slider is taken first, then the
 * knife cuts the rope, the zone closes, and closing leads into ho_body. Winning there sets
 * win_body, which removes both gates from the yard.
 */
#include "levels/level3/rm_yard_3/yard.h"

namespace level3 {

using namespace kit;

void Yard::AddTrailer() {
  Zone& trailer = AddZone({.name = "zz_trailer_3",
                           .gate = "gzz_yard_3_trailer_3",
                           .finished_by = {"get_zipslider_3", "use_knife_3", "win_body"}});

  trailer.Add(Take{.flag = "get_zipslider_3",
                   .object = "spr_trailer_3_zipslider_3",
                   .item = "inv_zipslider_3",
                   .in_bar = {Show("spr_backpack_3_plus_light")},
                   .in_room = {Delete("gfx_trailer_3_zipslider_3")}});

  // The slider is required first because this step closes the zone's own gate; cutting earlier
  // would shut it in. The yard gets the search gate in exchange, and CloseZone then sets off the
  // close hook below.
  trailer.Add(
      Use{.flag = "use_knife_3",
          .item = "inv_knife_3",
          .place = "obj_trailer_3_use_knife_3",
          .needs = "get_zipslider_3",
          .refusal = {Caption("bbt_trailer_3_use_knife_3"), Sound("common/audio/level3/aud_xx_tent"),
                      Play("anm_trailer_3_rope_xx")},
          .action = {Sound("common/audio/level3/aud_use_knife_3_yard_3"), Hide("anm_trailer_3_rope_xx"),
                     PlayInstead("anm_trailer_3_knife"), Show("anm_trailer_3_open"), Play("anm_trailer_3_open")},
          .in_room = {OpenGate("gho_yard_3_body"), Show("spr_yard_3_trailer_3_ho"), CloseGate("gzz_yard_3_trailer_3")},
          .in_zone = {Delete("obj_trailer_3_use_knife_3", "anm_trailer_3_rope_xx", "anm_trailer_3_knife"),
                      Show("spr_trailer_3_open", "spr_trailer_3_rope_1_open")},
          .after = {CloseZone()}});
  // The condition keeps an ordinary exit, before the rope is cut, from leading into the search.
  trailer.Add(Hooks{.close = {When("use_knife_3", {LeadInto("ho_body", "tmr_yard_3_gotomg", "win_body")})}});

  // Added to the room rather than the zone, as the search has a gate of its own in the yard.
  Add(Challenge{.flag = "win_body",
                .location = "ho_body",
                .gate = "gho_yard_3_body",
                .in_room = {Delete("gho_yard_3_body", "gzz_yard_3_trailer_3")}});
}

}  // namespace level3
