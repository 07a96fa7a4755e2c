/*
 * Sets up the astronomer's desk, which holds two separate tasks. Two portraits, placed in either
 * order, slide out a box with tweezers; the spiral symbol opens a door, finishes the zone and
 * leads into the ho_narrative search when the zone closes. Each placement describes its result
 * twice, as an animation in `action` and as plain end states in `in_room` and `in_zone`, and the
 * two have to agree.
 */
#include "levels/level1/rm_study/study.h"

namespace level1 {

using namespace kit;

namespace {

// Positions along y, shut and slid out. The box travels 29 units and the tweezers 39, so each
// needs its own pair.
constexpr double BOX_IN = -104;
constexpr double BOX_OUT = -75;
constexpr double TWEEZERS_IN = -126;
constexpr double TWEEZERS_OUT = -87;

// The nudge points to smaller y, against the way the box later slides out, so the box jerks but
// does not seem to open.
Script RattleBox(std::string_view caption) {
  return {Caption(caption), Sound("common/audio/level1/aud_xx_cabinet_smal"),
          Nudge("spr_astronomersdesk_box", {0, -1})};
}

// The second portrait, whichever it is, slides the box out.
Script PlacePortrait(std::string_view picture, const char* other_portrait) {
  // Only the other portrait's flag is tested. If portrait 1 goes in first, use_portrait_1_2 is not
  // set and its picture just fades in; portrait 2 then finds use_portrait_1_1 set and runs the
  // slide. Passing a portrait its own flag would break this.
  return {
      Sound("common/audio/level1/aud_use_portrait_1_1_study"), FadeIn(picture),
      When(other_portrait, {Sound("common/audio/level1/aud_open_stash2"),
                            Together({Animate("spr_astronomersdesk_box", Prop::PosY, {{0, BOX_IN}, {FADE, BOX_OUT}}),
                                      Animate("spr_astronomersdesk_tweezersforlenses", Prop::PosY,
                                              {{0, TWEEZERS_IN}, {FADE, TWEEZERS_OUT}})})})};
}

}  // namespace

void Study::AddDesk() {
  Zone& desk =
      AddZone({.name = "zz_astronomersdesk", .gate = "gzz_study_astronomersdesk", .finished_by = {"use_spiralsymbol"}});

  desk.Add(Note{.object = "spr_astronomersdesk_note", .caption = "bbt_astronomersdesk_note"});
  // Closing the desk leads on only once the symbol is in place. The last name is the flag of the
  // Challenge added at the end of this function.
  desk.Add(Hooks{.close = {When("use_spiralsymbol", {LeadInto("ho_narrative", "tmr_study_gotoho", "win_narrative")})}});

  // Both portraits carry the two steps below, and each step tests both flags. One portrait alone
  // therefore changes nothing, and the order in which they were placed does not matter.
  const Condition both_portraits = {"use_portrait_1_1", "use_portrait_1_2"};
  const Step box_out_in_room = When(both_portraits, {Show("obj_study_astronomersdesk_box")});
  // Uses the same end positions as the slide, so the picture does not jump between the two. Input
  // on the tweezers is switched on here and not in the animation; without this step they could not
  // be taken.
  const Step box_out_in_zone =
      When(both_portraits, {Set("spr_astronomersdesk_box", Prop::PosY, BOX_OUT),
                            Set("spr_astronomersdesk_tweezersforlenses", Prop::PosY, TWEEZERS_OUT),
                            InputOn("spr_astronomersdesk_tweezersforlenses")});

  desk.Add(Use{.flag = "use_portrait_1_1",
               .item = "inv_portrait_1_1",
               .place = "obj_astronomersdesk_use_portrait_1_1",
               .refusal = RattleBox("bbt_astronomersdesk_use_portrait_1_1"),
               .action = PlacePortrait("spr_astronomersdesk_photo_1", "use_portrait_1_2"),
               .in_room = {Show("spr_study_portrait1"), box_out_in_room},
               .in_zone = {Delete("obj_astronomersdesk_use_portrait_1_1"), Show("spr_astronomersdesk_photo_1"),
                           box_out_in_zone}});

  desk.Add(Use{.flag = "use_portrait_1_2",
               .item = "inv_portrait_1_2",
               .place = "obj_astronomersdesk_use_portrait_1_2",
               .refusal = RattleBox("bbt_astronomersdesk_use_portrait_1_2"),
               .action = PlacePortrait("spr_astronomersdesk_photo_2", "use_portrait_1_1"),
               .in_room = {Show("spr_study_portrait2"), box_out_in_room},
               .in_zone = {Delete("obj_astronomersdesk_use_portrait_1_2"), Show("spr_astronomersdesk_photo_2"),
                           box_out_in_zone}});

  desk.Add(Take{.flag = "get_tweezersforlenses",
                .object = "spr_astronomersdesk_tweezersforlenses",
                .item = "inv_tweezersforlenses",
                .in_room = {Delete("spr_study_tweezers", "gfx_astronomersdesk_tweezersforlenses")}});

  // Names no needed flag, so the symbol can go in before the portraits. OpenGate works on the gate
  // in the study itself, the one that the Challenge below removes after the win.
  desk.Add(Use{
      .flag = "use_spiralsymbol",
      .item = "inv_spiralsymbol",
      .place = "obj_astronomersdesk_use_spiralsymbol",
      .refusal = {Caption("bbt_astronomersdesk_use_spiralsymbol"), Sound("common/audio/level1/aud_xx_shelving"),
                  Nudge("spr_astronomersdesk_close_door", {-1, 0})},
      .action = {Sound("common/audio/level1/aud_use_spiralsymbol_study"), FadeIn("spr_astronomersdesk_amulet_infinity"),
                 Together({FadeIn("spr_astronomersdesk_open_door"), FadeOut("spr_astronomersdesk_close_door")})},
      .in_room = {Show("spr_study_open_door"), OpenGate("gho_study_narrative")},
      .in_zone = {Delete("obj_astronomersdesk_use_spiralsymbol")}});

  // Added to the room and not to the desk, because the gate to the search stands in the study.
  Add(Challenge{.flag = "win_narrative",
                .location = "ho_narrative",
                .gate = "gho_study_narrative",
                .in_room = {Delete("gho_study_narrative")}});
}

}  // namespace level1
