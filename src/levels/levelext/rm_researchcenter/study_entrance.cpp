/*
 * Sets up the study entrance, where an envelope, the printed code and a keypad lead one to the
 * next until the door slides open. The keypad's record, kept under "clk_code_4", holds both the
 * buttons pressed and whether the door has opened. Solving the code and opening the door are
 * separate moments, so either can be the last thing saved when the player leaves.
 */
#include "levels/levelext/rm_researchcenter/lock_rules.h"
#include "levels/levelext/rm_researchcenter/research_centre.h"
#include "shared/progress.h"

namespace levelext {

using namespace kit;

namespace {

std::string Button(int number) { return Join("obj_studyentrance_4_mmg_button_", number); }
std::string Light(int number) { return Join("spr_studyentrance_4_mmg_", number, "_light"); }

Keypad SavedKeypad(const CoreModule& m) { return m.progress().Entry("clk_code_4").Load<Keypad>().value_or(Keypad{}); }

// Loads, changes and stores the whole record, so a press keeps the door's state and opening the
// door keeps the code. An empty load starts from a fresh keypad.
Step ChangeKeypad(std::function<void(Keypad&)> change) {
  return Instant([change = std::move(change)](const CoreModule& m) {
    Keypad keypad = SavedKeypad(m);
    change(keypad);
    m.progress().Entry("clk_code_4").Store(keypad);
  });
}

}  // namespace

void ResearchCentre::AddStudyEntrance() {
  Zone& entrance = AddZone({.name = "zz_studyentrance_4",
                            .gate = "gzz_researchcenter_studyentrance_4",
                            .finished_by = {"get_envelope", "use_code_4", "clk_code_4"}});

  // Taking the envelope is what lets the place beneath accept the printed code, and using the code
  // in turn enables the keypad.
  entrance.Add(Take{.flag = "get_envelope",
                    .object = "spr_studyentrance_4_envelope",
                    .item = "inv_envelope",
                    .in_bar = {NoDrag("inv_envelope")},
                    .in_room = {Delete("gfx_studyentrance_4_envelope", "spr_researchcenter_studyentrance_4_envelope"),
                                InputOn("obj_studyentrance_4_use_code_4")}});

  entrance.Add(Use{
      .flag = "use_code_4",
      .item = "inv_code_4",
      .place = "obj_studyentrance_4_use_code_4",
      .refusal = {Caption("bbt_studyentrance_4_use_code_4"), Sound("common/audio/levelext/aud_xx_metal_door2"),
                  Nudge("spr_studyentrance_4_door", {-2, -1})},
      .action = {Sound("common/audio/levelext/aud_use_code_4_researchcenter"), FadeIn("spr_studyentrance_4_note_2")},
      .in_room = {Show("spr_researchcenter_studyentrance_4_code")},
      .in_zone = {Delete("obj_studyentrance_4_use_code_4"), Show("spr_studyentrance_4_note_2"),
                  Enable("obj_studyentrance_4_mmg")}});

  AddKeypad(entrance);

  // The door slides open in the room, once the zone is out of the way.
  const Condition door_open = Any({"opn_scientiststudy_4", [](const CoreModule& m) { return SavedKeypad(m).door; }});
  // Solved but not yet opened. This is the state that both hooks below look for.
  const Condition door_due = {"clk_code_4", Not(door_open)};
  // Tests door_open itself. It therefore does nothing at the moment the code is solved, and shows
  // the open door once the record says so.
  const Step show_open =
      When(door_open, {Show("spr_researchcenter_studyentrance_4_open"), OpenExit("grm_researchcenter_scientiststudy_4"),
                       Delete("spr_researchcenter_studyentrance_4_close", "anm_researchcenter_door_study")});
  // The record has to change before show_open runs, or its condition would still fail. Once the
  // door is saved as open, the whole step does nothing.
  const Step opn_study_door = When(
      door_due, {Locked({Sound("common/audio/levelext/aud_slide_metal_door"), Play("anm_researchcenter_door_study")}),
                 ChangeKeypad([](Keypad& keypad) { keypad.door = true; }), show_open});
  entrance.Add(
      Consequence{.flag = "clk_code_4", .in_room = {show_open}, .in_zone = {InputOff("obj_studyentrance_4_mmg")}});
  entrance.Add(Hooks{.close = {When(door_due, {BackInRoom("tmr_researchcenter_opn_door"), opn_study_door})}});
  // Catches a player who solved the code but left before the door had slid open.
  Add(Hooks{.open = {opn_study_door}});
}

void ResearchCentre::AddKeypad(Zone& zone) {
  // Lit buttons take no input, so the same number cannot be entered twice. Numbers start at 1
  // because 0 marks an empty slot.
  const Step draw = Call([this] {
    const Keypad keypad = SavedKeypad(*this);
    for (int number = 1; number <= Keypad::BUTTONS; ++number) {
      obj(Button(number)).SetInput(!keypad.IsLit(number));
      obj(Light(number)).SetAlp(keypad.IsLit(number) ? 1 : 0);
    }
  });
  zone.Add(Hooks{.pre_open = {draw}});
  zone.AddClickHint("clk_code_4", "spr_studyentrance_4_door");

  for (int number = 1; number <= Keypad::BUTTONS; ++number) {
    zone.BindHover(Button(number), platform::Cursor::Hand);
    // A wrong code shows only at the fourth press. Pressing 1, 2, 3 leaves {1, 2, 3, 0} with three
    // lamps lit; pressing 4 lights the fourth, fails the comparison and clears the array, and the
    // redraw puts all the lamps out. A full wrong code is never kept, so Press finds an empty slot
    // until the code is solved.
    zone.BindPress(Button(number), {Locked({Sound("common/audio/levelext/aud_clk_button5"), FadeIn(Light(number))}),
                                    ChangeKeypad([number](Keypad& keypad) { keypad.Press(number); }), draw,
                                    When([this] { return SavedKeypad(*this).Solved(); }, {Finish("clk_code_4")})});
  }
}

}  // namespace levelext
