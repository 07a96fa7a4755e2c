/*
 * Builds the second floor corridor: the entry steps, the lift shaft, the sliding doors and the
 * laboratory door, with the vending machine and the catalogue added by methods of their own. Three
 * uses here lead to exits: the hawser device to the basement, the expanding tool to the samples
 * storage and the card key to the main laboratory. The first two open theirs straight from the
 * use's in_room. The laboratory exit waits for a second, stored fact, that the door has slid open,
 * so a used card and an open door are two separate states.
 */
#include "levels/level3/rm_secondfloor_3/second_floor.h"
#include "levels/level3/counters.h"
#include "shared/progress.h"

namespace level3 {

using namespace kit;

namespace {

// Kept with "use_cardkey_3".
struct LaboratoryDoor {
  bool door = false;  // it has slid open

  void Fields(auto& field) { field("door", door); }
};

}  // namespace

SecondFloor::SecondFloor(Level& level)
    : Room(level, {.name = "rm_secondfloor_3",
                   .ambience = "common/audio/level3/aud_secondfloor_3_env",
                   .effects = {"obj_secondfloor_3_anim"}}) {}

void SecondFloor::Build() {
  // The condition keeps the key tasks from being changed again once opn_secondfloor_3 is done.
  Add(Hooks{.open = {When(Not("opn_secondfloor_3"), {KeyTaskDone("goup_floor"), KeyTaskAdd("findmason")})}});
  AddLiftShaft();
  AddSlidingDoors();
  AddVendingMachine();
  AddCatalogue();
  AddLaboratoryDoor();
  Add(Collectible{"get_collect_item_3_2"});
  Add(MorphingObject{"get_collect_morph_item_3_4"});
}

void SecondFloor::AddLiftShaft() {
  Zone& shaft =
      AddZone({.name = "zz_liftshaft",
               .gate = "gzz_secondfloor_3_liftshaft",
               .frame = FrameKind::Under,
               .finished_by = {"get_triangularbutton_3", "get_case_3", "use_hawserdevice", "use_hosewithmagnet"}});
  Run({Flicker("spr_liftshaft_light", 0.6)});

  shaft.Add(Take{.flag = "get_case_3",
                 .object = "spr_liftshaft_case_3",
                 .item = "inv_case_3",
                 .in_bar = {NoDrag("inv_case_3")},
                 .in_room = {Delete("gfx_liftshaft_case_3", "spr_secondfloor_3_liftshaft_box",
                                    "spr_secondfloor_3_liftshaft_box_add")}});

  // The magnet reveals the button, and .after then takes it through get_triangularbutton_3 without
  // a click. Perform finds the Take below by that string, so the two names must stay the same.
  shaft.Add(
      Use{.flag = "use_hosewithmagnet",
          .item = "inv_hosewithmagnet",
          .place = "obj_liftshaft_use_hosewithmagnet",
          .refusal = {Caption("bbt_liftshaft_use_hosewithmagnet")},
          .action = {Sound("common/audio/level3/aud_use_hosewithmagnet_secondfloor_3"), Play("anm_liftshaft_magnet")},
          .in_zone = {Delete("obj_liftshaft_use_hosewithmagnet", "anm_liftshaft_magnet"),
                      Reveal("spr_liftshaft_triangularbutton_3")},
          .after = {Perform("get_triangularbutton_3")}});
  shaft.Add(Take{.flag = "get_triangularbutton_3",
                 .object = "spr_liftshaft_triangularbutton_3",
                 .item = "inv_triangularbutton_3",
                 .in_room = {Delete("gfx_liftshaft_triangularbutton_3", "spr_liftshaft_triangularbutton_3_shadow")}});

  // The rope can go in only when the case is gone and the hose has been used; the case alone is
  // not enough. One condition serves both needs and gate_needs, so the two cannot drift apart. The
  // button is not asked for, since the hose's .after already takes it.
  const Condition shaft_cleared = {"get_case_3", "use_hosewithmagnet"};
  // The action fades the zipline in, while in_zone shows it outright as the lasting state.
  shaft.Add(
      Use{.flag = "use_hawserdevice",
          .item = "inv_hawserdevice",
          .place = "obj_liftshaft_use_hawserdevice",
          .needs = shaft_cleared,
          .gate_needs = shaft_cleared,
          .refusal = {Caption("bbt_liftshaft_use_hawserdevice"), Play("anm_liftshaft_cable")},
          .action = {Sound("common/audio/level3/aud_use_hawserdevice_secondfloor_3"), FadeIn("spr_liftshaft_zipline")},
          .in_room = {OpenExit("grm_secondfloor_3_basement"), Show("spr_secondfloor_3_liftshaft_over_rope")},
          .in_zone = {Delete("obj_liftshaft_use_hawserdevice"), Show("spr_liftshaft_zipline")}});
}

void SecondFloor::AddSlidingDoors() {
  Zone& doors = AddZone({.name = "zz_slidingdoors_3",
                         .gate = "gzz_secondfloor_3_slidingdoors_3",
                         .finished_by = {"get_flamesymbol_3_2", "use_expandingtool"}});

  doors.Add(Take{.flag = "get_flamesymbol_3_2",
                 .object = "spr_slidingdoors_3_flamesymbol_3_2",
                 .item = "inv_flamesymbol_3_1",
                 .in_bar = {set_flamesymbol()},
                 .in_room = {Delete("gfx_slidingdoors_3_flamesymbol_3_2", "spr_secondfloor_3_slidingdoors_3_amulet")}});

  // The two door sprites are hidden before the opening animation is shown, so they do not stand in
  // its way. in_zone sets that animation at frame 300 rather than playing it again.
  doors.Add(
      Use{.flag = "use_expandingtool",
          .item = "inv_expandingtool",
          .place = "obj_slidingdoors_3_use_expandingtool",
          .refusal = {Caption("bbt_slidingdoors_3_use_expandingtool"), Sound("common/audio/level3/aud_xx_metal_door1"),
                      Nudge("spr_slidingdoors_3_door_2", {-2, -1})},
          .action = {Sound("common/audio/level3/aud_use_expandingtool_secondfloor_3"),
                     Hide("spr_slidingdoors_3_door_1", "spr_slidingdoors_3_door_2"), Show("anm_slidingdoors_3_open"),
                     Play("anm_slidingdoors_3_open")},
          .in_room = {OpenExit("grm_secondfloor_3_samplesstorage"), Show("spr_secondfloor_3_slidingdoors_3_open"),
                      Delete("spr_secondfloor_3_slidingdoors_3_close_doors")},
          .in_zone = {
              Delete("obj_slidingdoors_3_use_expandingtool", "spr_slidingdoors_3_door_1", "spr_slidingdoors_3_door_2"),
              Show("anm_slidingdoors_3_open"), Frame("anm_slidingdoors_3_open", 300)}});
}

// The card only goes into the reader. The door opens in the room, once the zone has gone or at the next entry.
void SecondFloor::AddLaboratoryDoor() {
  Zone& reader = AddZone({.name = "zz_mainlaboratorydoor",
                          .gate = "gzz_secondfloor_3_mainlaboratorydoor",
                          .frame = FrameKind::Under,
                          .finished_by = {"use_cardkey_3"}});
  Run({Flicker("spr_mainlaboratorydoor_door_add", 1.6)});

  // A missing entry reads as a shut door. The flag use_cardkey_3 alone does not make this true;
  // LaboratoryDoor has to be stored with door set.
  const Condition has_opened = [this] {
    return progress().Entry("use_cardkey_3").Load<LaboratoryDoor>().value_or(LaboratoryDoor{}).door;
  };
  // The lasting state of the open door, its exit included. in_room uses it when the door has
  // opened before, and opn_door ends with it.
  const Step stands_open =
      InOrder({OpenExit("grm_secondfloor_3_mainlaboratory"), Show("spr_secondfloor_3_mainlaboratorydoor_key"),
               Delete("anm_secondfloor_3_door", "anm_secondfloor_3_door_shine")});

  // The card stays at 48 until 0.3 while it fades in, then moves by 80 to reach 128 at 0.8.
  // in_zone sets the same 128, so the last key and that value must change together. While
  // has_opened is false in_room does nothing, and the exit stays shut even though the card has
  // been used.
  reader.Add(
      Use{.flag = "use_cardkey_3",
          .item = "inv_cardkey_3",
          .place = "obj_mainlaboratorydoor_use_cardkey_3",
          .refusal = {Caption("bbt_mainlaboratorydoor_use_cardkey_3")},
          .action = {Sound("common/audio/level3/aud_use_cardkey_3_secondfloor_3"),
                     Together({FadeIn("spr_mainlaboratorydoor_key"),
                               Animate("spr_mainlaboratorydoor_key", Prop::PosY, {{0, 48}, {0.3, 48}, {0.8, 128}})})},
          .in_room = {When(has_opened, {stands_open})},
          .in_zone = {Delete("obj_mainlaboratorydoor_use_cardkey_3"), Show("spr_mainlaboratorydoor_key"),
                      Set("spr_mainlaboratorydoor_key", Prop::PosY, 128)}});

  // Both conditions must hold, so closing the reader without using the card does nothing, and
  // neither does closing it once the door is open. The store follows the animation: if the
  // sequence is cut short before it, the door plays its opening again at the next entry.
  const Step opn_door =
      When({"use_cardkey_3", Not(has_opened)},
           {Lock(), Hide("anm_secondfloor_3_door_shine"), Play("anm_secondfloor_3_door"), Unlock(),
            Call([this] { progress().Entry("use_cardkey_3").Store(LaboratoryDoor{true}); }), stands_open});
  // Leaving the reader is the usual moment for the door to open. The room's open hook shares the
  // step for the case where the card was used but the door had not yet slid, and the stored value
  // keeps the two from both playing it.
  reader.Add(Hooks{.close = {opn_door}});
  Add(Hooks{.open = {opn_door}});
}

}  // namespace level3
