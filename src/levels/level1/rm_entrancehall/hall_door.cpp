/*
 * Takes the sealed door from its first close-up to the open passage into the central hall. Two
 * objects must be cleared away, then the sun and moon symbols go in, which brings out the disk and
 * leads into the doors puzzle. Winning the puzzle reopens the close-up and enables the last click,
 * which opens the exit. The step reached is kept in flags, and the hall also reads the puzzle's
 * own record to show its first stage.
 */
#include "levels/kit/reopen.h"
#include "levels/level1/counters.h"
#include "levels/level1/rm_entrancehall/entrance_hall.h"
#include "shared/progress.h"

namespace level1 {

using namespace kit;

namespace {

// What the hall reads of the doors puzzle's record.
struct DoorsStage {
  // Stays false when the puzzle has no record yet. The name given to field() is the key in that
  // record, so the two must agree.
  bool winFirst = false;

  void Fields(auto& field) { field("winFirst", winFirst); }
};

// Shakes along with the door, unless it has been taken.
Step Rattle(std::string_view object, double x, double by) {
  // The positions are absolute, so x must be where the object rests: 235 with by = 2 goes to 237
  // after FADE and back to 235 after 2 * FADE.
  return Change(object, [=](const Obj& o) { o.Animate(Prop::PosX, {{0, x}, {FADE, x + by}, {2 * FADE, x}}); });
}

// The last key repeats full opacity, which stretches the animation by one more FADE and lets the
// picture stand before the next step.
Step FadeInAndHold(std::string_view object) { return Animate(object, Prop::Alp, {{0, 0}, {FADE, 1}, {2 * FADE, 1}}); }

}  // namespace

void EntranceHall::AddHallDoor() {
  Zone& door = AddZone({.name = "zz_halldoor", .gate = "gzz_entrancehall_halldoor"});

  // The piece enters the bar under the item name "inv_statueelement_1_1", which differs from its
  // flag. Its copy on the hall's distant door is deleted too.
  door.Add(Take{.flag = "get_statueelement_1_3",
                .object = "spr_halldoor_statueelement_1_3",
                .item = "inv_statueelement_1_1",
                .in_bar = {set_statueelement_text()},
                .in_room = {Delete("gfx_halldoor_statueelement_1_3", "spr_halldoor_over_object",
                                   "spr_entrancehall_halldoor_statueelement_1_3")}});

  door.Add(Take{.flag = "get_pinwheel",
                .object = "spr_halldoor_pinwheel",
                .item = "inv_pinwheel",
                .in_room = {Delete("gfx_halldoor_pinwheel")}});

  // The second symbol, whichever it is, brings out the puzzle's disk.
  const Condition cleared = {"get_statueelement_1_3", "get_pinwheel"};
  const Condition both = {"use_sunsymbol", "use_moonsymbol"};
  const Step place_sound = Sound("common/audio/level1/aud_use_sunsymbol_entrancehall");
  const Script show_disk = {Sound("common/audio/level1/aud_show_disk"), FadeInAndHold("spr_halldoor_close_mmg")};
  // The door has one working gate at a time: the puzzle's gate opens as the close-up's closes.
  const Step offer_puzzle = When(both, {OpenGate("gmg_entrancehall_doors"), CloseGate("gzz_entrancehall_halldoor")});

  // The action asks only for the other symbol, while the later lists ask for both. If the sun goes
  // in first, "use_moonsymbol" is not done, so no disk appears and the zone stays open. When the
  // moon follows, its action finds "use_sunsymbol" done, fades in the disk, exchanges the gates
  // and closes the zone.
  door.Add(Use{
      .flag = "use_sunsymbol",
      .item = "inv_sunsymbol",
      .place = "obj_halldoor_use_sunsymbol",
      .needs = cleared,
      .refusal = {Caption("bbt_halldoor_use_sunsymbol"), Sound("common/audio/level1/aud_xx_door1"),
                  Rattle("spr_halldoor_statueelement_1_3", 235, 2), Rattle("spr_halldoor_over_object", 244, 2),
                  Rattle("spr_halldoor_over_object_2", -152, 2), Nudge("spr_halldoor_close_right", {2, 0})},
      .action = {place_sound, Together({FadeIn("spr_halldoor_close_sun_shadow"), FadeIn("spr_halldoor_close_sun")}),
                 When("use_moonsymbol", show_disk)},
      .in_room = {Show("spr_entrancehall_halldoor_sunsymbol"), offer_puzzle},
      .in_zone = {Delete("obj_halldoor_use_sunsymbol"), Show("spr_halldoor_close_sun", "spr_halldoor_close_sun_shadow"),
                  When(both, {Show("spr_halldoor_close_mmg")})},
      .after = {When(both, {CloseZone()})}});

  // The moon's half mirrors the sun's on the left leaf. In the refusal the pinwheel goes from -179
  // to -180, the same single step left as the leaf it hangs on.
  door.Add(Use{.flag = "use_moonsymbol",
               .item = "inv_moonsymbol",
               .place = "obj_halldoor_use_moonsymbol",
               .needs = cleared,
               .refusal = {Caption("bbt_halldoor_use_moonsymbol"), Sound("common/audio/level1/aud_xx_door1"),
                           Rattle("spr_halldoor_pinwheel", -179, -1), Nudge("spr_halldoor_close_left", {-1, 0})},
               .action = {place_sound, FadeIn("spr_halldoor_close_moon"), When("use_sunsymbol", show_disk)},
               .in_room = {Show("spr_entrancehall_halldoor_moonsymbol"), offer_puzzle},
               .in_zone = {Delete("obj_halldoor_use_moonsymbol"), Show("spr_halldoor_close_moon"),
                           When(both, {Show("spr_halldoor_close_mmg")})},
               .after = {When(both, {CloseZone()})}});

  // CloseZone() in either symbol's .after ends up here, and this hook is what carries the player
  // on into the puzzle.
  door.Add(Hooks{.close = {When(both, {LeadInto("mg_doors", "tmr_entrancehall_gotomg", "win_doors")})}});

  // Winning gives the gates back: the puzzle's is deleted, the close-up's opens again, and the
  // area for the last click is enabled.
  Add(Challenge{.flag = "win_doors",
                .location = "mg_doors",
                .gate = "gmg_entrancehall_doors",
                .in_room = {Delete("gmg_entrancehall_doors"), OpenGate("gzz_entrancehall_halldoor"),
                            Enable("obj_halldoor_clk_halldoor_open"), Set("spr_halldoor_close_mg", Prop::PosX, 305)}});

  // Read apart from "win_doors", because the first stage can be won while the puzzle as a whole is
  // not.
  const Condition first_stage_won = [this] {
    return progress().Entry("win_doors").Load<DoorsStage>().value_or(DoorsStage{}).winFirst;
  };
  // The cover stands at its shifted position from the first stage until the door is opened. The
  // open hook then handles the return to the close-up after a win.
  Add(Hooks{.pre_open = {When({first_stage_won, Not("clk_halldoor")},
                              {Set("spr_entrancehall_halldoor_close_cover", Prop::PosX, 213)})},
            .open = {ReopenAfterWin(door, {.win_flag = "win_doors", .timer = "tmr_entrancehall_gotozz"})}});

  // It has no .needs: the area stays out of use until "win_doors" enables it. The open door fades
  // in while the right leaf fades out, so no gap shows between them. Afterwards the gate is
  // deleted, since the way now leads through the exit.
  door.Add(Click{
      .flag = "clk_halldoor",
      .place = "obj_halldoor_clk_halldoor_open",
      .action = {Sound("common/audio/level1/aud_open_door"),
                 Together({FadeInAndHold("obj_halldoor_open"), FadeOut("spr_halldoor_close_right")})},
      .in_room = {Delete("gzz_entrancehall_halldoor", "obj_entrancehall_halldoor_close"),
                  Show("obj_entrancehall_halldoor_open"), OpenExit("grm_entrancehall_centralhall")},
      .in_zone = {Delete("obj_halldoor_clk_halldoor_open", "spr_halldoor_close_right"), Show("obj_halldoor_open")},
      .after = {CloseZone()}});
}

}  // namespace level1
