/*
 * Sets up the drawer close-up, whose small button, tape and paperknife come out one after another.
 * With all three taken, the sign can be used to open the inner part, which opens the gate to
 * ho_drawer. Closing the zone after that leads to ho_drawer, and winning there deletes the gate.
 */
#include "levels/level2/rm_psychologiststudy_2/study.h"

namespace level2 {

using namespace kit;

void Study::AddDrawer() {
  Zone& drawer =
      AddZone({.name = "zz_drawer", .gate = "gzz_psychologiststudy_2_drawer", .finished_by = {"use_hypnotistsign"}});

  drawer.Add(Note{"spr_drawer_note", "bbt_drawer_note"});
  // Before the sign is used, closing simply leaves the zone. Afterwards the same close goes on to
  // ho_drawer, and this relies on use_hypnotistsign already being set when the zone closes.
  drawer.Add(Hooks{
      .close = {When("use_hypnotistsign", {BackInRoom("tmr_psychologiststudy_2_gotoho"), GotoRoom("ho_drawer")})}});

  // Starts a chain: this pickup enables the tape, and the tape enables the paperknife. Without the
  // Enable steps the next item could not be picked up.
  drawer.Add(Take{.flag = "get_smallbutton_2_1",
                  .object = "spr_drawer_smallbutton_2_1",
                  .item = "inv_smallbutton_2_1",
                  .in_bar = {Show("spr_crystalball_plus_light")},
                  .in_room = {Delete("gfx_drawer_smallbutton_2_1", "spr_psychologiststudy_2_drawer_button"),
                              Enable("spr_drawer_tape")}});

  drawer.Add(Take{
      .flag = "get_tape",
      .object = "spr_drawer_tape",
      .item = "inv_tape",
      .in_bar = {Show("spr_crystalball_plus_light")},
      .in_room = {Delete("gfx_drawer_tape", "spr_psychologiststudy_2_drawer_tape"), Enable("spr_drawer_paperknife")}});

  drawer.Add(Take{.flag = "get_paperknife",
                  .object = "spr_drawer_paperknife",
                  .item = "inv_paperknife",
                  .in_bar = {Show("spr_sack_plus_light")},
                  .in_room = {Delete("gfx_drawer_paperknife", "spr_psychologiststudy_2_drawer_knife")}});

  // The sign is refused until all three items are out. When accepted it fades in by 0.3, holds
  // until 0.6 and then fades out as the open drawer fades in; the zone's state shows only that end
  // result.
  drawer.Add(
      Use{.flag = "use_hypnotistsign",
          .item = "inv_hypnosissign",
          .place = "obj_drawer_use_hypnotistsign",
          .needs = {"get_paperknife", "get_smallbutton_2_1", "get_tape"},
          .refusal = {Caption("bbt_drawer_use_hypnotistsign"), Sound("common/audio/level2/aud_xx_drawer"),
                      PlayInstead("anm_drawer_clk_door")},
          .action = {Sound("common/audio/level2/aud_use_hypnotistsign_psychologiststudy_2"),
                     Animate("spr_drawer_hypnotistsign", Prop::Alp, {{0, 0}, {0.3, 1}, {0.6, 1}}),
                     Together({FadeOut("spr_drawer_hypnotistsign"), FadeIn("spr_drawer_open")})},
          .in_room = {OpenGate("gho_psychologiststudy_2_drawer"), Show("spr_psychologiststudy_2_drawer_open")},
          .in_zone = {Delete("obj_drawer_use_hypnotistsign", "spr_drawer_hypnotistsign"), Show("spr_drawer_open")}});

  // The gate has two owners: the sign's room steps open it, and this win deletes it so that the
  // challenge cannot be entered from the room again.
  Add(Challenge{.flag = "win_drawer",
                .location = "ho_drawer",
                .gate = "gho_psychologiststudy_2_drawer",
                .in_room = {Delete("gho_psychologiststudy_2_drawer")}});
}

}  // namespace level2
