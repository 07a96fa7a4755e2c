/*
 * Builds the door block zone, where a broken chip is replaced, powder brings out fingerprints, and
 * a button lock then opens the way to the hall. The chip and the powder can be used in either
 * order, and the lock takes input only after both. The lock's board lives in the progress entry of
 * "clk_picking": it is loaded afresh for each question and each press, and the lamps are drawn
 * from it. Solving it finishes that flag, whose consequence opens the exit.
 */
#include "levels/levelext/hall_steps.h"
#include "levels/levelext/rm_researchcenter/lock_rules.h"
#include "levels/levelext/rm_researchcenter/research_centre.h"
#include "shared/progress.h"

namespace levelext {

using namespace kit;

namespace {

std::string Button(int number) { return Join("obj_doorblock_4_button_clk_", number); }
std::string Light(int number) { return Join("spr_doorblock_4_button_", number); }
// The second layer of a lamp: Glow(8) is "spr_doorblock_4_button_8_add", over Light(8),
// "spr_doorblock_4_button_8".
std::string Glow(int number) { return Light(number) + "_add"; }

ButtonLock SavedLock(const CoreModule& m) {
  return m.progress().Entry("clk_picking").Load<ButtonLock>().value_or(ButtonLock{});
}

// Builds one animation for each button, to be run together after a wrong press. Each lamp goes
// from 0 to 1 at FADE and back to 0 at 2 * FADE, so the lamps end dark and the caller has to
// redraw those that should stay lit.
Script FlashAll() {
  Script flashes;
  for (int number = 1; number <= LOCK_BUTTONS; ++number) {
    flashes.push_back(Animate(Light(number), Prop::Alp, {{0, 0}, {FADE, 1}, {2 * FADE, 0}}));
  }
  return flashes;
}

}  // namespace

void ResearchCentre::AddDoorBlock() {
  Zone& block =
      AddZone({.name = "zz_doorblock_4",
               .gate = "gzz_researchcenter_doorblock_4",
               .finished_by = {"get_shawl_4", "clk_microchip_4", "use_microchip_4", "use_powder_4", "clk_picking"}});

  block.Add(Take{.flag = "get_shawl_4",
                 .object = "spr_doorblock_4_shawl_4",
                 .item = "inv_shawl_4",
                 .in_room = {Delete("gfx_doorblock_4_shawl_4", "spr_researchcenter_doorblock_4_scarf")}});

  // The old chip drops from -21 to 200 over 0.8, stays opaque until 0.5 and has faded out by the
  // end. Only then does the place for the new chip take input.
  block.Add(
      Click{.flag = "clk_microchip_4",
            .place = "obj_doorblock_4_clk_microchip_4",
            .action = {Sound("common/audio/level3/aud_remove_broken_part"),
                       Pulse("spr_doorblock_4_chip_1", Prop::Ang, {{0, 0}, {0.8, 1}}),
                       Together({FadeOut("anm_doorblock_4_smoke"),
                                 Animate("spr_doorblock_4_chip_1", Prop::PosY, {{0, -21}, {0.8, 200}}),
                                 Animate("spr_doorblock_4_chip_1", Prop::Alp, {{0, 1}, {0.5, 1}, {0.8, 0}})})},
            .in_room = {Delete("spr_researchcenter_doorblock_4_chip")},
            .in_zone = {Delete("spr_doorblock_4_chip_1", "obj_doorblock_4_clk_microchip_4", "anm_doorblock_4_smoke"),
                        InputOn("obj_doorblock_4_use_microchip_4")}});

  // Sits in the rows of both the chip and the powder. The first of them finds the other flag unset
  // and does nothing; the second turns the lock on.
  const Step wake_lock = When({"use_microchip_4", "use_powder_4"}, {InputOn("obj_doorblock_4_mmg")});
  block.Add(Use{
      .flag = "use_microchip_4",
      .item = "inv_microchip_4",
      .place = "obj_doorblock_4_use_microchip_4",
      .needs = "clk_microchip_4",
      .gate_needs = "clk_microchip_4",
      .action = {Sound("common/audio/levelext/aud_use_microchip_4_researchcenter"), FadeIn("spr_doorblock_4_chip_2")},
      .in_room = {Show("spr_researchcenter_doorblock_4_chip_new")},
      .in_zone = {Delete("obj_doorblock_4_use_microchip_4"), Show("spr_doorblock_4_chip_2"), wake_lock}});

  // The prints appear on buttons 8, 6, 4 and 2, the same numbers that ButtonLock is declared with.
  // A change to the code has to be made in both places.
  block.Add(
      Use{.flag = "use_powder_4",
          .item = "inv_powder_4",
          .place = "obj_doorblock_4_use_powder_4",
          .action = {Sound("common/audio/levelext/aud_use_powder_4_researchcenter"), Play("anm_doorblock_4_prints")},
          .in_zone = {Delete("obj_doorblock_4_use_powder_4", "spr_doorblock_4_powered"),
                      Show("spr_doorblock_4_button_8_finger", "spr_doorblock_4_button_6_finger",
                           "spr_doorblock_4_button_4_finger", "spr_doorblock_4_button_2_finger"),
                      wake_lock}});

  AddButtonLock(block);
}

void ResearchCentre::AddButtonLock(Zone& zone) {
  // Makes the screen match the saved board: a lit button shows both its layers and takes no input,
  // so it cannot be picked twice.
  const Step draw = Call([this] {
    const ButtonLock lock = SavedLock(*this);
    for (int number = 1; number <= LOCK_BUTTONS; ++number) {
      obj(Button(number)).SetInput(!lock.IsLit(number));
      for (const std::string& lamp : {Light(number), Glow(number)}) obj(lamp).SetAlp(lock.IsLit(number) ? 1 : 0);
    }
  });
  zone.Add(Hooks{.pre_open = {draw}});
  zone.AddClickHint("clk_picking", "obj_doorblock_4_mmg_hint");

  for (int number = 1; number <= LOCK_BUTTONS; ++number) {
    // Tries the press on a temporary copy of the board, which is then dropped. This only chooses
    // between the two responses; nothing is saved here.
    const Condition right = [this, number] { return SavedLock(*this).Pick(number); };
    // The press that counts: it loads the board again, picks and stores the result.
    const Step pick = Call([this, number] {
      ButtonLock lock = SavedLock(*this);
      lock.Pick(number);
      progress().Entry("clk_picking").Store(lock);
    });
    zone.BindHover(Button(number), platform::Cursor::Hand);
    // The order matters. The trial must see the board as it was before the press, so the response
    // comes ahead of pick. The redraw then corrects what the fades and flashes left behind, and
    // the solved test reads the board just stored.
    zone.BindPress(
        Button(number),
        {Locked({When(
             right,
             {Sound("common/audio/levelext/aud_clk_button7"), Together({FadeIn(Light(number)), FadeIn(Glow(number))})},
             {Sound("common/audio/level3/aud_clk_button3"), Together(FlashAll())})}),
         pick, draw,
         When([this] { return SavedLock(*this).Solved(); }, {Finish("clk_picking"), DropKeyTask("enter_mindpower")})});
  }

  // The buttons go dead: solving the lock again would end whichever key task has come since.
  zone.Add(Consequence{
      .flag = "clk_picking",
      .in_room = {Show("spr_researchcenter_doorblock_4_open"), Delete("spr_researchcenter_doorblock_4_close"),
                  OpenExit("grm_researchcenter_hallofmindpower")},
      .in_zone = {InputOff("obj_doorblock_4_mmg")}});
}

}  // namespace levelext
