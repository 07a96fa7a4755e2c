/*
 * Builds the close-up of the crystal ball, a small repair that ends in a pentagonal piece. Taping
 * the wires and fitting the button are independent steps, each swapping a broken part for a mended
 * one. The click on the button ties them together: it can be reached once the button is in, but
 * works only after the tape. It then opens the ball and enables the piece to be taken.
 */
#include "levels/level2/level2_inv/inventory.h"

namespace level2 {

using namespace kit;

// Taped wires and a new button, in either order, and then a press on the button.
void Inventory::AddCrystalBall() {
  CloseUp& ball =
      AddCloseUp({.item = "inv_crystalball", .pays_after = {"use_tape", "use_smallbutton_2_1", "clk_crystalball"}});

  // The shaken parts must match the repairs so far: with the tape used but no button, the joined
  // wires shake together with the bare spring.
  ball.Add(Refusal{
      {"obj_crystalball_shake_ball"},
      {Sound("common/audio/level2/aud_xx_crystalball"),
       Together(
           {Play("anm_crystalball_shake_base"), Play("anm_crystalball_shake_crystallball"),
            When("use_smallbutton_2_1", {Play("anm_crystalball_shake_button")}, {Play("anm_crystalball_shake_spring")}),
            When("use_tape", {Play("anm_crystalball_shake_wireunited")}, {Play("anm_crystalball_shake_wire")})})}});

  // The shut little door in the middle of the base opens only from inside, when the button is pressed.
  ball.Add(Refusal{{"obj_crystalball_clk_panel"}, {Caption("bbt_crystalball_clk_panel")}});

  // An attempt without the tape shakes the loose wires. The action crossfades to the joined wires,
  // and in_zone then deletes the loose ones along with the place, so the tape can't be used again.
  ball.Add(Use{
      .flag = "use_tape",
      .item = "inv_tape",
      .place = "obj_crystalball_use_tape",
      .refusal = {Caption("bbt_crystalball_use_tape"), Sound("common/audio/level2/aud_xx_wires"),
                  PlayInstead("anm_crystalball_wire_xx", "anm_crystalball_shake_wire")},
      .action = {Sound("common/audio/level2/aud_use_tape_crystalball"),
                 Together({FadeOut("anm_crystalball_shake_wire"), FadeIn("anm_crystalball_shake_wireunited")})},
      .in_bar = {Picture("inv_crystalball", "assets/levels/level2/inv_deploy/inv_crystalball/inv/inv_crystalball_2"),
                 Hide("spr_crystalball_plus_light"), When("get_smallbutton_2_1", {Show("spr_crystalball_plus_light")})},
      .in_zone = {Delete("obj_crystalball_use_tape", "anm_crystalball_shake_wire"),
                  Show("anm_crystalball_shake_wireunited")}});

  ball.Add(Use{.flag = "use_smallbutton_2_1",
               .item = "inv_smallbutton_2_1",
               .place = "obj_crystalball_use_smallbutton_2_1",
               .refusal = {Caption("bbt_crystalball_use_smallbutton_2_1"), Sound("common/audio/level2/aud_xx_spring"),
                           PlayInstead("anm_crystalball_spring_xx", "anm_crystalball_shake_spring")},
               .action = {Sound("common/audio/level2/aud_use_smallbutton_2_1_crystalball"),
                          Together({FadeIn("anm_crystalball_shake_button"), FadeOut("anm_crystalball_shake_spring")})},
               .in_bar = {Hide("spr_crystalball_plus_light"), When("get_tape", {Show("spr_crystalball_plus_light")})},
               .in_zone = {Delete("obj_crystalball_use_smallbutton_2_1", "anm_crystalball_shake_spring"),
                           Show("anm_crystalball_shake_button"), InputOn("obj_crystalball_clk_button")}});

  // Shared by the early press and the working one, so the button visibly goes down either way:
  // fully shown at 0.3 and gone at 0.6.
  const Step push = InOrder({Sound("common/audio/level1/aud_clk_button"),
                             Animate("spr_crystalball_shake_button_pushed", Prop::Alp, {{0, 0}, {0.3, 1}, {0.6, 0}})});
  // Needs only the tape, since the button's input already implies that it was fitted. With the
  // button in and the wires loose, a press gives the caption and the push but leaves the ball
  // shut.
  ball.Add(Click{
      .flag = "clk_crystalball",
      .place = "obj_crystalball_clk_button",
      .needs = "use_tape",
      .too_early = {Caption("bbt_crystalball_use_tape"), push},
      .action = {push, Show("anm_crystalball_open"), Loop("anm_crystalball_work"),
                 Sound("common/audio/level2/aud_onen_hide"), Play("anm_crystalball_open")},
      .in_zone = {Picture("inv_crystalball", "assets/levels/level2/inv_deploy/inv_crystalball/inv/inv_crystalball_3"),
                  Delete("obj_crystalball_clk_button", "obj_crystalball_clk_panel", "anm_crystalball_open",
                         "obj_crystalball_shake_ball", "anm_crystalball_shake_base"),
                  Show("spr_crystalball_star", "obj_crystalball_open", "anm_crystalball_work"),
                  Loop("anm_crystalball_work"), Enable("spr_crystalball_pentagonalpiece")}});

  // The piece can be taken only after the click, whose in_zone enables it.
  ball.Add(Take{.flag = "get_pentagonalpiece",
                .object = "spr_crystalball_pentagonalpiece",
                .item = "inv_pentagonalpiece",
                .in_zone = {Delete("gfx_crystalball_pentagonalpiece")}});
}

}  // namespace level2
