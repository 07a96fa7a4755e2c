/*
 * Builds the vending machine zone, where four fitted parts and a press of the button give the
 * parcel with sweets. The old chip has to be clicked away before the new microcircuit can go in,
 * and that click also ends the sparks. The parts are built in a loop over PARTS, and whichever
 * goes in last lights the machine. The button keeps its own list of the same four flags and
 * answers with too_early until they are all set. The poster part, the amulet and the fragment do
 * not depend on any of this.
 */
#include "levels/level3/counters.h"
#include "levels/level3/rm_secondfloor_3/second_floor.h"

namespace level3 {

using namespace kit;

namespace {

// What the machine needs for power, in any order.
constexpr struct Part {
  // Rows are filled by position, so they must keep this order. in_zone and in_room are single
  // names to show here, unlike the step lists of the same names in Use.
  const char *flag, *item, *place, *sound, *in_zone, *in_room;
} PARTS[] = {
    {"use_wire_3_1", "inv_wire_3_1", "obj_vendingmachine_use_wire_3_1",
     "common/audio/level3/aud_use_wire_3_1_secondfloor_3", "obj_vendingmachine_wire_1",
     "spr_secondfloor_3_vendingmachine_wire_1"},
    {"use_wire_3_2", "inv_wire_3_2", "obj_vendingmachine_use_wire_3_2",
     "common/audio/level3/aud_use_wire_3_1_secondfloor_3", "obj_vendingmachine_wire_2",
     "spr_secondfloor_3_vendingmachine_wire_2"},
    {"use_condenser", "inv_condenser", "obj_vendingmachine_use_condenser",
     "common/audio/level3/aud_use_condenser_secondfloor_3", "obj_vendingmachine_cond",
     "spr_secondfloor_3_vendingmachine_capacitor"},
    {"use_microcircuit", "inv_microcircuit", "obj_vendingmachine_use_microcircuit",
     "common/audio/level3/aud_use_microcircuit_secondfloor_3", "obj_vendingmachine_chip",
     "spr_secondfloor_3_vendingmachine_chip"},
};

}  // namespace

void SecondFloor::AddVendingMachine() {
  Zone& machine = AddZone({.name = "zz_vendingmachine",
                           .gate = "gzz_secondfloor_3_vendingmachine",
                           .finished_by = {"get_posterpart_3_1", "get_laboratoryamulet_3_1", "get_parcelwithsweets",
                                           "use_wire_3_1", "use_wire_3_2", "use_condenser", "use_microcircuit",
                                           "clk_microchip", "clk_button_machine", "get_collect_2_3_5"}});

  machine.Add(Fragment{.name = "get_collect_2_3_5", .object = "spr_vendingmachine_collect_2"});
  // Shares the item inv_posterpart with the terrarium's poster part. The flags differ, and both
  // run set_posterpart_icon.
  machine.Add(
      Take{.flag = "get_posterpart_3_1",
           .object = "spr_vendingmachine_posterpart_3_1",
           .item = "inv_posterpart",
           .in_bar = {set_posterpart_icon()},
           .in_room = {Delete("gfx_vendingmachine_posterpart_3_1", "spr_secondfloor_3_vendingmachine_fragment")}});
  machine.Add(
      Take{.flag = "get_laboratoryamulet_3_1",
           .object = "spr_vendingmachine_laboratoryamulet_3_1",
           .item = "inv_laboratoryamulet_3_1",
           .in_bar = {set_laboratoryamulet()},
           .in_room = {Delete("gfx_vendingmachine_laboratoryamulet_3_1", "spr_secondfloor_3_vendingmachine_amulet")}});

  const Step sparks_fade = StopAmbience("common/audio/level3/aud_spark_env", 0.5);
  // The sparks start only while the old chip is still in place. The fade on closing has no such
  // condition and is the same step that the click below uses.
  machine.Add(Hooks{.pre_open = {When(Not("clk_microchip"), {Ambience("common/audio/level3/aud_spark_env", 0)})},
                    .close = {sparks_fade}});
  // The smoke is hidden before the chip animation plays, and in_zone then deletes both. Enable
  // opens the place for use_microcircuit, so that part alone has to wait for this click.
  machine.Add(Click{.flag = "clk_microchip",
                    .place = "obj_vendingmachine_clk_microcircuit_old",
                    .action = {Sound("common/audio/level3/aud_remove_broken_part"), Hide("anm_vendingmachine_smoke"),
                               sparks_fade, Play("anm_vendingmachine_chip_old")},
                    .in_room = {Delete("anm_secondfloor_3_smoke")},
                    .in_zone = {Enable("obj_vendingmachine_use_microcircuit"),
                                Delete("obj_vendingmachine_clk_microcircuit_old", "anm_vendingmachine_chip_old",
                                       "anm_vendingmachine_smoke")}});

  // The flags are gathered in a pass of their own, because the condition of even the first part
  // needs the whole list.
  std::vector<std::string> fitted;
  for (const Part& part : PARTS) fitted.emplace_back(part.flag);
  for (const Part& part : PARTS) {
    // Asks for the other three parts and leaves out this one, so the answer does not hang on
    // whether its own flag is already set while the action runs. With both wires and the condenser
    // in, it holds for the microcircuit, and fitting that powers the machine.
    const Condition others_fitted = AllOf(fitted, part.flag);
    // The same test stands twice: in the action with the sound and the fades, and in in_zone,
    // which just shows the lit sprites as the lasting state.
    machine.Add(Use{
        .flag = part.flag,
        .item = part.item,
        .place = part.place,
        .action = {Sound(part.sound), FadeIn(part.in_zone),
                   When(others_fitted,
                        {Sound("common/audio/level3/aud_machine_poweron"),
                         Together({FadeIn("spr_vendingmachine_button_light"), FadeIn("spr_vendingmachine_over")})})},
        .in_room = {Show(part.in_room)},
        .in_zone = {Delete(part.place), Show(part.in_zone),
                    When(others_fitted, {Show("spr_vendingmachine_button_light", "spr_vendingmachine_over")})}});
  }

  // These needs are written out by hand and not taken from PARTS. A fifth row there would delay
  // the lights but not the button, so it would have to be added here and to finished_by as well.
  // In too_early the button blinks: its alpha falls from 1 to 0 at 0.3 and is back at 1 by 0.6.
  machine.Add(
      Click{.flag = "clk_button_machine",
            .place = "obj_vendingmachine_clk_button",
            .needs = {"use_wire_3_1", "use_wire_3_2", "use_condenser", "use_microcircuit"},
            .too_early = {Caption("bbt_machine_no_work"), Sound("common/audio/level3/aud_clk_button3"),
                          Animate("spr_vendingmachine_button", Prop::Alp, {{0, 1}, {0.3, 0}, {0.6, 1}})},
            .action = {Sound("common/audio/level3/aud_pareelwithsweets"),
                       Together({FadeOut("spr_vendingmachine_button"), FadeIn("spr_vendingmachine_button_light_push"),
                                 Play("anm_vendingmachine_food")})},
            .in_room = {Show("spr_secondfloor_3_vendingmachine_food")},
            .in_zone = {Delete("obj_vendingmachine_clk_button", "spr_vendingmachine_button", "anm_vendingmachine_food"),
                        Reveal("spr_vendingmachine_parcelwithsweets"),
                        Show("spr_vendingmachine_button_light_push", "obj_vendingmachine_food")}});
  // The button's in_zone reveals this parcel. Taking it also clears the food sprites that the
  // button has shown in the zone and in the corridor.
  machine.Add(Take{.flag = "get_parcelwithsweets",
                   .object = "spr_vendingmachine_parcelwithsweets",
                   .item = "inv_parcelwithsweets",
                   .in_room = {Delete("gfx_vendingmachine_parcelwithsweets", "spr_secondfloor_3_vendingmachine_food",
                                      "obj_vendingmachine_food")}});
}

}  // namespace level3
