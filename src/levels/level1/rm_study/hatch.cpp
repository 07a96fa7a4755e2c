/*
 * Sets up the hatch under the study's carpet. Pulling the carpet aside uncovers a portrait and the
 * places for two symbols, and the symbols, in either order, open the hatch. Both symbol flags
 * together finish the zone, open the gate to ho_mystery in the room and make closing the zone lead
 * into that search. Animations stand in `action`, and the `in_room` and `in_zone` steps set the
 * same results outright.
 */
#include "levels/level1/rm_study/study.h"

namespace level1 {

using namespace kit;

namespace {

Script RattleHatch(std::string_view caption) {
  return {Caption(caption), Sound("common/audio/level1/aud_xx_hatch"), Nudge("obj_hatch_closedoor", {2, 0})};
}

// The second symbol, whichever it is, opens the hatch.
Script PlaceSymbol(std::string_view picture, const char* other_symbol) {
  // Tests only the other symbol's flag. With the meteor placed first, use_cometsymbol is not set
  // and the hatch stays shut; the comet then finds use_meteorsymbol set and opens it.
  return {Sound("common/audio/level1/aud_use_meteorsymbol_study"), FadeIn(picture),
          When(other_symbol, {Sound("common/audio/level1/aud_open_hatch"),
                              Together({FadeOut("obj_hatch_closedoor"), FadeIn("obj_hatch_opendoor")})})};
}

}  // namespace

void Study::AddHatch() {
  Zone& hatch =
      AddZone({.name = "zz_hatch", .gate = "gzz_study_hatch", .finished_by = {"use_meteorsymbol", "use_cometsymbol"}});

  const Condition both_symbols = {"use_meteorsymbol", "use_cometsymbol"};
  // With only one symbol placed, closing the zone leads nowhere. The last name is the flag of the
  // Challenge added below.
  hatch.Add(Hooks{.close = {When(both_symbols, {LeadInto("ho_mystery", "tmr_study_gotoho", "win_mystery")})}});

  // What lies under the carpet is enabled only here, in `in_zone`. The two symbol uses also name
  // clk_carpet in `needs`, so a change to this flag has to reach them as well.
  hatch.Add(
      Click{.flag = "clk_carpet",
            .place = "obj_hatch_clk_carpet",
            .action = {Sound("common/audio/level1/aud_clk_carpet"),
                       Together({FadeIn("obj_hatch_opencarpet"), FadeOut("obj_hatch_closecarpet")})},
            .in_room = {Delete("spr_study_hatch_carpet1"), Show("spr_study_hatch_carpet2")},
            .in_zone = {Delete("obj_hatch_clk_carpet", "obj_hatch_closecarpet"), Show("obj_hatch_opencarpet"),
                        Enable("obj_hatch_use_cometsymbol", "obj_hatch_use_meteorsymbol", "spr_hatch_portrait_1_2"),
                        Set("spr_hatch_portrait_1_2", Prop::PosZ, 6)}});

  hatch.Add(Take{.flag = "get_portrait_1_2",
                 .object = "spr_hatch_portrait_1_2",
                 .item = "inv_portrait_1_2",
                 .in_room = {Delete("spr_study_hatch_portrait2", "gfx_hatch_portrait_1_2")}});

  // This step and the next are shared by both symbols and test both flags, so the one placed first
  // leaves the closed hatch as it is in the room and in the zone.
  const Step open_in_room = When(
      both_symbols, {Show("spr_study_hatch_open_luke"), Delete("spr_study_hatch_luke"), OpenGate("gho_study_mystery")});
  const Step open_in_zone = When(both_symbols, {Show("obj_hatch_opendoor"), Delete("obj_hatch_closedoor")});

  // Mirrors the use below it. The flag handed to PlaceSymbol has to be that of the other symbol,
  // and the picture faded in there has to be the one that `in_zone` shows.
  hatch.Add(Use{.flag = "use_meteorsymbol",
                .item = "inv_meteorsymbol",
                .place = "obj_hatch_use_meteorsymbol",
                .needs = "clk_carpet",
                .refusal = RattleHatch("bbt_hatch_use_meteorsymbol"),
                .action = PlaceSymbol("spr_hatch_close_meteor", "use_cometsymbol"),
                .in_room = {Show("spr_study_hatch_meteor"), open_in_room},
                .in_zone = {Delete("obj_hatch_use_meteorsymbol"), Show("spr_hatch_close_meteor"), open_in_zone}});

  hatch.Add(Use{.flag = "use_cometsymbol",
                .item = "inv_cometsymbol",
                .place = "obj_hatch_use_cometsymbol",
                .needs = "clk_carpet",
                .refusal = RattleHatch("bbt_hatch_use_cometsymbol"),
                .action = PlaceSymbol("spr_hatch_close_comet", "use_meteorsymbol"),
                .in_room = {Show("spr_study_hatch_comet"), open_in_room},
                .in_zone = {Delete("obj_hatch_use_cometsymbol"), Show("spr_hatch_close_comet"), open_in_zone}});

  // Belongs to the study and not to the hatch zone, as its gate stands in the room. Winning
  // removes the gate that the second symbol opened.
  Add(Challenge{.flag = "win_mystery",
                .location = "ho_mystery",
                .gate = "gho_study_mystery",
                .in_room = {Delete("gho_study_mystery")}});
}

}  // namespace level1
