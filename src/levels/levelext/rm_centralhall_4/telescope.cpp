/*
 * Builds the telescope zone of the central hall and the challenge it leads to. The steps are tied
 * together by flags: removing the old lens makes way for the new one, and once the new lens and
 * the constellations book are both in place, the gate to mg_telescope opens and closing the zone
 * leads there. The star cassette and the turning knob are finds of their own and play no part in
 * that condition.
 */
#include "levels/levelext/rm_centralhall_4/central_hall.h"

namespace levelext {

using namespace kit;

void CentralHall::AddTelescope() {
  Zone& telescope = AddZone({.name = "zz_telescope_4",
                             .gate = "gzz_centralhall_4_telescope_4",
                             .finished_by = {"get_starcassette", "get_turningknob_4_1", "clk_lens_4", "use_lens_4",
                                             "use_constellationsbook"}});
  // Both flags are required, but neither use names the other in its needs, so the lens and the
  // book can come in either order.
  const Condition ready = {"use_lens_4", "use_constellationsbook"};
  // Listed under in_room by both uses, because either can be the one that completes the pair. With
  // the lens placed first, it is the book's copy of this step that meets the condition and opens
  // the gate.
  const Step offer_puzzle = When(ready, {OpenGate("gmg_centralhall_4_telescope")});
  telescope.Add(Hooks{.close = {When(ready, {LeadInto("mg_telescope", "tmr_centralhall_4_gotomg", "win_telescope")})}});
  telescope.Add(Note{.object = "spr_telescope_4_note", .caption = "bbt_telescope_4_note"});

  telescope.Add(Take{.flag = "get_starcassette",
                     .object = "spr_telescope_4_starcassette",
                     .item = "inv_starcassette",
                     .in_bar = {NoDrag("inv_starcassette")},
                     .in_room = {Delete("gfx_telescope_4_starcassette", "spr_centralhall_4_telescope_4_box")}});

  telescope.Add(
      Take{.flag = "get_turningknob_4_1",
           .object = "spr_telescope_4_turningknob_4_1",
           .item = "inv_turningknob_4_1",
           .in_room = {Delete("gfx_telescope_4_turningknob_4_1", "spr_centralhall_4_telescope_4_turningknob")}});

  // Turns on input for the place of the new lens, which is why use_lens_4 names this flag in needs
  // and gate_needs.
  telescope.Add(Click{.flag = "clk_lens_4",
                      .place = "obj_telescope_4_clk_lens_4",
                      .action = {Sound("common/audio/levelext/aud_remove_lens"), Play("anm_telescope_4_old_lens")},
                      .in_zone = {Delete("obj_telescope_4_clk_lens_4", "anm_telescope_4_old_lens"),
                                  InputOn("obj_telescope_4_use_lens_4")}});

  telescope.Add(
      Use{.flag = "use_lens_4",
          .item = "inv_lens_4",
          .place = "obj_telescope_4_use_lens_4",
          .needs = "clk_lens_4",
          .gate_needs = "clk_lens_4",
          .action = {Sound("common/audio/levelext/aud_use_lens_4_centralhall_4"), FadeIn("spr_telescope_4_lens")},
          .in_room = {offer_puzzle},
          .in_zone = {Delete("obj_telescope_4_use_lens_4"), Show("spr_telescope_4_lens")}});

  telescope.Add(Use{.flag = "use_constellationsbook",
                    .item = "inv_constellationsbook",
                    .place = "obj_telescope_4_use_constellationsbook",
                    .action = {Sound("common/audio/levelext/aud_use_constellationsbook_centralhall_4"),
                               FadeIn("spr_telescope_4_book")},
                    .in_room = {offer_puzzle, Show("spr_centralhall_4_telescope_4_book")},
                    .in_zone = {Delete("obj_telescope_4_use_constellationsbook"), Show("spr_telescope_4_book"),
                                InputOff("spr_telescope_4_note")}});

  // Added to the room, not to the zone. The flag has to match the one handed to LeadInto above,
  // and winning removes the gate that offer_puzzle opened.
  Add(Challenge{.flag = "win_telescope",
                .location = "mg_telescope",
                .gate = "gmg_centralhall_4_telescope",
                .in_room = {Delete("gmg_centralhall_4_telescope")}});
}

}  // namespace levelext
