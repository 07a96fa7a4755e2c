/*
 * Sets up the microscope zone, where two knobs and a pendant are fitted in any order and the last
 * one starts a search. Fitting the last part swaps the room's gates and closes the zone, and the
 * closing leads into the search. Winning it swaps the gates back and reopens the zone, where a
 * printed code comes out for the player to tear off. That code is the item used at the study
 * entrance.
 */
#include "levels/kit/condition.h"
#include "levels/kit/reopen.h"
#include "levels/levelext/rm_researchcenter/research_centre.h"

namespace levelext {

using namespace kit;

void ResearchCentre::AddMicroscope() {
  Zone& microscope = AddZone({.name = "zz_microscope_4",
                              .gate = "gzz_researchcenter_microscope_4",
                              .finished_by = {"get_gear_4_3", "get_exhibititemsign_4_1", "get_code_4",
                                              "use_turningknob_4_1", "use_turningknob_4_2", "use_miniaturependant"}});
  microscope.Add(Note{.object = "spr_microscope_4_note", .caption = "bbt_microscope_4_note"});

  microscope.Add(Take{.flag = "get_gear_4_3",
                      .object = "spr_microscope_4_gear_4_3",
                      .item = "inv_gear_4_3",
                      .in_room = {Delete("gfx_microscope_4_gear_4_3")}});

  microscope.Add(Take{.flag = "get_exhibititemsign_4_1",
                      .object = "spr_microscope_4_exhibititemsign_4_1",
                      .item = "inv_exhibititemsign_4_1",
                      .in_room = {Delete("gfx_microscope_4_exhibititemsign_4_1")}});

  // Whichever part comes last starts the microscope, and the search takes the place of the zone. The video
  // has a second knob of its own, which turns.
  const std::vector<std::string> parts = {"use_turningknob_4_1", "use_turningknob_4_2", "use_miniaturependant"};
  const Condition assembled = AllOf(parts);
  // Adds the steps shared by the three parts to each row before handing it to the zone. With both
  // knobs fitted, for example, the pendant's row is the one that plays the video, swaps the gates
  // and closes the zone; the earlier rows carry the same steps, but their conditions fail.
  const auto add_part = [&](Use row) {
    // The row's own flag is passed apart from the list, because this runs as part of the action
    // that is still fitting the part. The steps below use the plain test of all three.
    row.action.push_back(When(
        AllOf(parts, row.flag),
        {Sound("common/audio/levelext/aud_microscope"), When("use_turningknob_4_2", {Hide("spr_microscope_4_knob_2")}),
         Together({FadeIn("anm_microscope_4_light_1"), Play("vid_microscope_4_use")})}));
    row.in_room.push_back(
        When(assembled, {OpenGate("gho_researchcenter_microscopic"), CloseGate("gzz_researchcenter_microscope_4")}));
    // Reads the row's place, so it has to stay ahead of the move into the zone. The light is shown
    // outright here, where the action fades it in.
    row.in_zone.push_back(InOrder({Delete(row.place), When(assembled, {Show("anm_microscope_4_light_1")})}));
    row.after = {When(assembled, {CloseZone()})};
    microscope.Add(std::move(row));
  };
  add_part({.flag = "use_turningknob_4_1",
            .item = "inv_turningknob_4_1",
            .place = "obj_microscope_4_use_turningknob_4_1",
            .action = {Sound("common/audio/levelext/aud_use_turningknob_4_1_researchcenter"),
                       FadeIn("spr_microscope_4_knob_1")},
            .in_zone = {Show("spr_microscope_4_knob_1")}});
  // This part works the other way round from the first knob: it fades out and deletes a covering
  // picture instead of showing a new one.
  add_part({.flag = "use_turningknob_4_2",
            .item = "inv_turningknob_4_2",
            .place = "obj_microscope_4_use_turningknob_4_2",
            .action = {Sound("common/audio/levelext/aud_use_turningknob_4_1_researchcenter"),
                       FadeOut("spr_microscope_4_over_knob")},
            .in_zone = {Delete("spr_microscope_4_over_knob")}});
  add_part({.flag = "use_miniaturependant",
            .item = "inv_miniaturependant",
            .place = "obj_microscope_4_use_miniaturependant",
            .action = {Sound("common/audio/levelext/aud_use_miniaturependant_researchcenter"),
                       FadeIn("spr_microscope_4_pendant")},
            .in_room = {Show("spr_researchcenter_microscope_4_obj")},
            .in_zone = {Show("spr_microscope_4_pendant")}});

  // Reverses the gate swap made by the last part: the search's gate goes for good and the zone can
  // be entered again.
  Add(Challenge{.flag = "win_microscopic",
                .location = "ho_microscopic",
                .gate = "gho_researchcenter_microscopic",
                .in_room = {Delete("gho_researchcenter_microscopic"), OpenGate("gzz_researchcenter_microscope_4")}});
  Add(Hooks{
      .open = {ReopenAfterWin(microscope, {.win_flag = "win_microscopic", .timer = "tmr_researchcenter_gotozz"})}});
  // Closing the zone with all parts fitted leads into the search. The condition still holds after
  // the win, so LeadInto is given the win flag as well. On the way back, the opening zone starts
  // the printing.
  microscope.Add(
      Hooks{.open = {When("win_microscopic", {Perform("print_list")})},
            .close = {When(assembled, {LeadInto("ho_microscopic", "tmr_researchcenter_gotoho", "win_microscopic")})}});

  // Enables the object that the player presses, so the code cannot be taken before it has been
  // printed.
  Add(Beat{.flag = "print_list",
           .action = {Sound("common/audio/levelext/aud_print"), Play("anm_microscope_4_printer")},
           .in_room = {Enable("spr_microscope_4_code_4"), Delete("anm_microscope_4_printer"),
                       Show("anm_microscope_4_code_get")}});

  microscope.Add(
      Take{.flag = "get_code_4",
           .object = "spr_microscope_4_code_4",
           .item = "inv_code_4",
           .flies_from = "anm_microscope_4_code_get",
           .in_room = {Delete("gfx_microscopic_code_4", "anm_microscope_4_code_get", "spr_microscope_4_code_4")}});
  // It has to be torn off first.
  microscope.BindPress("spr_microscope_4_code_4",
                       {Locked({Sound("common/audio/levelext/aud_tear_paper"), Play("anm_microscope_4_code_get")}),
                        Perform("get_code_4")});
}

}  // namespace levelext
