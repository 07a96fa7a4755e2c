/*
 * Builds the ventilation zone, in which the elf is sent through the duct. Two tasks prepare the
 * way: the hacksaw opens the grille, and the triangular button is fitted and pressed to stop the
 * fan. With both done the elf can go in, which starts the duct puzzle, and win_ventilation returns
 * him to the bar and uncovers the case sign. The pole fragment, the note and the collectible stand
 * apart from this chain.
 */
#include "levels/kit/puzzle_hosts.h"
#include "levels/level3/rm_yard_3/duct_puzzle.h"
#include "levels/level3/rm_yard_3/yard.h"

namespace level3 {

using namespace kit;

void Yard::AddVentilation() {
  Zone& vent =
      AddZone({.name = "zz_ventilation",
               .gate = "gzz_yard_3_ventilation",
               .finished_by = {"get_polefragment", "get_casesign", "use_elf_3_2", "use_hacksaw_3",
                               "use_triangularbutton_3", "win_ventilation", "clk_button_3", "get_collect_2_3_4"}});

  const Step hum = Ambience("common/audio/level3/aud_ventilation_env", 0);
  const Step hum_fades = StopAmbience("common/audio/level3/aud_ventilation_env", 0.5);
  // The hum plays on opening while the fan still runs, or while the elf is in the duct and the
  // puzzle is not won. Between the two, with clk_button_3 set and use_elf_3_2 not, the zone opens
  // without it. Closing fades it out, so it does not carry on into the yard.
  vent.Add(Hooks{.pre_open = {When(Any({Not("clk_button_3"), {"use_elf_3_2", Not("win_ventilation")}}), {hum})},
                 .pre_close = {hum_fades}});

  vent.Add(Note{.object = "spr_ventilation_note"});
  vent.Add(Fragment{.name = "get_collect_2_3_4", .object = "spr_ventilation_collect_2"});
  // The pole's plus mark lights only if the glue has been both found and used by then.
  vent.Add(Take{.flag = "get_polefragment",
                .object = "spr_ventilation_polefragment",
                .item = "inv_polefragment",
                .in_bar = {When({"get_glue_3", "use_glue_3"}, {Show("spr_pole_3_plus_light")})},
                .in_room = {Delete("spr_yard_3_ventilation_trumpet", "gfx_ventilation_polefragment",
                                   "spr_ventilation_pole_shadow")}});

  // Besides removing the yard's lattice, this enables the place where the elf is used. Frame 555
  // keeps the cutting animation at its end state.
  vent.Add(Use{.flag = "use_hacksaw_3",
               .item = "inv_hacksaw_3",
               .place = "obj_ventilation_use_hacksaw_3",
               .refusal = {Caption("bbt_ventilation_use_hacksaw_3"), Nudge("spr_ventilation_propeler_over", {1, 0})},
               .action = {Sound("common/audio/level3/aud_use_hacksaw_3_yard_3"), Play("anm_ventilation_knife")},
               .in_room = {Delete("spr_yard_3_ventilation_lattice1")},
               .in_zone = {Delete("obj_ventilation_use_hacksaw_3", "spr_ventilation_propeler_over"),
                           Enable("obj_ventilation_use_elf_3"), Frame("anm_ventilation_knife", 555)}});

  // Fitting the button does not stop the fan; it only enables the click area for clk_button_3.
  vent.Add(Use{
      .flag = "use_triangularbutton_3",
      .item = "inv_triangularbutton_3",
      .place = "obj_ventilation_use_triangularbutton_3",
      .action = {Sound("common/audio/level3/aud_use_triangularbutton_3_yard_3"), FadeIn("anm_ventilation_off_button")},
      .in_room = {Show("spr_yard_3_ventilation_button")},
      .in_zone = {Delete("obj_ventilation_use_triangularbutton_3"), Show("anm_ventilation_off_button"),
                  Enable("obj_ventilation_clk_button")}});

  // The yard's small button is set to match: turned by 1.47 radians, about 84 degrees, and moved
  // to suit, while the blades stop. The two Frame steps hold the fan and button animations where
  // they ended. The hum fades here because the fan was its source.
  vent.Add(
      Click{.flag = "clk_button_3",
            .place = "obj_ventilation_clk_button",
            .action = {Sound("common/audio/level3/aud_clk_triangularbutton"), Play("anm_ventilation_off_button"),
                       Hide("anm_ventilation_fan"), Show("anm_ventilation_fan_off"), Play("anm_ventilation_fan_off")},
            .in_room = {Set("spr_yard_3_ventilation_button", Prop::Ang, 1.47),
                        Position("spr_yard_3_ventilation_button", {159, 320}), Stop("anm_yard_3_ventilation_blades")},
            .in_zone = {Delete("obj_ventilation_clk_button", "anm_ventilation_fan"), Show("anm_ventilation_fan_off"),
                        Frame("anm_ventilation_fan_off", 300), Frame("anm_ventilation_off_button", 255)},
            .after = {hum_fades}});

  // The elf stays in the duct, and out of the bar, until the puzzle is won.
  DuctPuzzle& duct = AddPuzzle<DuctPuzzle>(vent);
  // The refusal depends on how far the fan task has come: without the button fitted, the caption
  // is about the button, otherwise about the elf. The note loses its input so that it cannot be
  // opened over the puzzle. The hum faded with the fan, so it is started again after Begin(),
  // matching the second case of pre_open.
  vent.Add(Use{.flag = "use_elf_3_2",
               .item = "inv_elf_3",
               .place = "obj_ventilation_use_elf_3",
               .needs = {"clk_button_3", "use_hacksaw_3"},
               .refusal = {When("use_triangularbutton_3", {Caption("bbt_ventilation_use_elf_3")},
                                {Caption("bbt_ventilation_use_triangularbutton_3")})},
               .action = {Sound("common/audio/level3/aud_use_elf_3_yard_3"), Show("vid_ventilation_elf_in"),
                          Play("vid_ventilation_elf_in"), FadeIn("obj_ventilation_mmg")},
               .in_zone = {Delete("obj_ventilation_use_elf_3", "vid_ventilation_elf_in", "spr_ventilation_case"),
                           Reveal("obj_ventilation_mmg"), InputOff("spr_ventilation_note")},
               .after = {duct.Begin(), hum}});

  // Undoes what use_elf_3_2 set up: the panel goes, the note takes input again and the elf is back
  // as a video item. The case sign is revealed at this point, which makes get_casesign possible.
  vent.Add(Consequence{
      .flag = "win_ventilation",
      .in_bar = {Show("spr_ventilation_elf_fin"), AddItem("inv_elf_3", "spr_ventilation_elf_fin", Kind::Video)},
      .in_zone = {Reveal("spr_ventilation_casesign"), Delete("obj_ventilation_mmg", "vid_ventilation_elf_out"),
                  InputOn("spr_ventilation_note")}});
  vent.Add(Take{.flag = "get_casesign",
                .object = "spr_ventilation_casesign",
                .item = "inv_casesign",
                .in_bar = {Show("spr_case_3_plus_light")},
                .in_room = {Delete("gfx_ventilation_casesign")}});
}

}  // namespace level3
