/*
 * Builds the bus zone, whose door stands between two groups of finds. The hook and the drawer can
 * be had before it opens; the extinguisher, the gear and the place for the file are turned on
 * after it. Both lock halves close the zone and lead into mg_bus_4, and its win swaps the gates
 * back and brings the zone up again, where the door fades open once. The flag win_bus_4 and the
 * mark gotozz together tell whether that fade is still to come.
 */
#include "levels/levelext/rm_hill_4/hill.h"

#include "levels/kit/reopen.h"
#include "shared/progress.h"

namespace levelext {

using namespace kit;

void Hill::AddBus() {
  // The win itself is not listed in finished_by, but it is implied: use_file_4 is listed and needs
  // win_bus_4.
  Zone& bus = AddZone(
      {.name = "zz_bus_4",
       .gate = "gzz_hill_4_bus_4",
       .frame = FrameKind::Under,
       .finished_by = {"get_fireextinguisher_4", "get_hook_4", "get_drawer_4_1", "get_gear_4_1", "get_glasscatter_4",
                       "use_lockpart_4_2", "use_lockpart_4_1", "use_file_4", "get_collect_2_4_1"}});
  AddBusLock(bus);
  AddBusDoor(bus);
  bus.Add(Fragment{.name = "get_collect_2_4_1", .object = "spr_bus_4_collect_2"});

  // Taking the hook also enables the drawer, so the two finds come in this order.
  bus.Add(Take{.flag = "get_hook_4",
               .object = "spr_bus_4_hook_4",
               .item = "inv_hook_4",
               .in_bar = {NoDrag("inv_hook_4")},
               .in_room = {Delete("gfx_bus_4_hook_4", "spr_hill_4_bus_4_hook"), Enable("spr_bus_4_drawer_4_1")}});
  bus.Add(Take{.flag = "get_drawer_4_1",
               .object = "spr_bus_4_drawer_4_1",
               .item = "inv_drawer_4_1",
               .in_room = {Delete("gfx_bus_4_drawer_4_1", "spr_hill_4_bus_4_box")}});
  bus.Add(Take{.flag = "get_fireextinguisher_4",
               .object = "spr_bus_4_fireextinguisher_4",
               .item = "inv_fireextinguisher_4",
               .in_room = {Delete("gfx_bus_4_fireextinguisher_4", "spr_hill_4_bus_4_extinguisher")}});
  bus.Add(Take{.flag = "get_gear_4_1",
               .object = "spr_bus_4_gear_4_1",
               .item = "inv_gear_4_1",
               .in_room = {Delete("gfx_bus_4_gear_4_1", "spr_hill_4_bus_4_cogwheel")}});

  // Needs the win because the chain is reached through the opened door. The refusal plays the
  // chain animation, so the action hides that one before it shows the file at work. The end state
  // keeps the file animation and sets it to frame 350 instead of playing it, and enables the glass
  // cutter's sprite for the take below.
  bus.Add(Use{.flag = "use_file_4",
              .item = "inv_file_4",
              .place = "obj_bus_4_use_file_4",
              .needs = "win_bus_4",
              .refusal = {Caption("bbt_bus_4_use_file_4"), Sound("common/audio/levelext/aud_xx_box_chain"),
                          Play("anm_bus_4_xx_chain")},
              .action = {Sound("common/audio/levelext/aud_use_file_4_hill_4"), Hide("anm_bus_4_xx_chain"),
                         Show("anm_bus_4_use_file"), Play("anm_bus_4_use_file")},
              .in_room = {Delete("spr_hill_4_bus_4_cover")},
              .in_zone = {Delete("obj_bus_4_use_file_4", "anm_bus_4_xx_chain"), Show("anm_bus_4_use_file"),
                          Frame("anm_bus_4_use_file", 350), Enable("spr_bus_4_glasscatter_4")}});
  bus.Add(Take{.flag = "get_glasscatter_4",
               .object = "spr_bus_4_glasscatter_4",
               .item = "inv_glasscatter_4",
               .in_room = {Delete("gfx_bus_4_glasscatter_4")}});
}

// The lock's halves go in in either order, and the second leads into the puzzle.
void Hill::AddBusLock(Zone& bus) {
  const Condition both = {"use_lockpart_4_1", "use_lockpart_4_2"};
  // The rattle depends on which half is in: with none it plays xx_1, with only use_lockpart_4_1 it
  // plays xx_2, with only use_lockpart_4_2 it plays xx_3. The panel is hidden for the length of
  // the animation and shown again after it, so the two are not drawn over each other.
  const Script rattle = {Caption("bbt_bus_4_use_lockpart_4_2"), Sound("common/audio/levelext/aud_xx_metal_door2"),
                         Hide("spr_bus_4_panel"),
                         When("use_lockpart_4_1", {Play("anm_bus_4_door_xx_2")},
                              {When("use_lockpart_4_2", {Play("anm_bus_4_door_xx_3")}, {Play("anm_bus_4_door_xx_1")})}),
                         Show("spr_bus_4_panel")};

  // The field rattling is the animation that fits a lock holding only this half, so it must agree
  // with the branches of rattle above. The field other is the flag of the opposite half.
  struct Half {
    const char *flag, *item, *place, *picture, *rattling, *other;
  };
  for (const Half& half : {Half{"use_lockpart_4_1", "inv_lockpart_4_1", "obj_bus_4_use_lockpart_4_1",
                                "spr_bus_4_panel_1", "anm_bus_4_door_xx_2", "use_lockpart_4_2"},
                           Half{"use_lockpart_4_2", "inv_lockpart_4_2", "obj_bus_4_use_lockpart_4_2",
                                "spr_bus_4_panel_2", "anm_bus_4_door_xx_3", "use_lockpart_4_1"}}) {
    // The action asks only for the other half's flag, which gives the right answer whether or not
    // this half's own flag is set at that moment. Example: 4_2 goes in first and finds 4_1
    // missing, so just its picture fades in; then 4_1 finds 4_2 set, and the panel gives way to
    // spr_bus_4_door_1. With both in, the puzzle's gate opens, the zone's own gate closes and the
    // zone shuts.
    bus.Add(Use{.flag = half.flag,
                .item = half.item,
                .place = half.place,
                .refusal = rattle,
                .action = {Sound("common/audio/level3/aud_use_safepart_3_1_basement"), FadeIn(half.picture),
                           When(half.other, {Sound("common/audio/level2/aud_clk_panel"),
                                             Together({FadeOut("spr_bus_4_panel"), FadeIn("spr_bus_4_door_1")})})},
                .in_room = {When(both, {OpenGate("gmg_hill_4_bus_4"), CloseGate("gzz_hill_4_bus_4"),
                                        Delete("spr_hill_4_bus_4_panel")})},
                .in_zone = {Show(half.picture, half.rattling), Delete(half.place, "anm_bus_4_door_xx_1"),
                            When(both, {Delete("spr_bus_4_panel"), Show("spr_bus_4_door_1")})},
                .after = {When(both, {CloseZone()})}});
  }
  // CloseZone in the second half's after list ends up here. The test for both halves lets a player
  // leave with one half in, or none, without being sent to the puzzle.
  bus.Add(Hooks{.close = {When(both, {LeadInto("mg_bus_4", "tmr_hill_4_gotomg", "win_bus_4")})}});
}

// The puzzle's win sets `gotozz`, which stays set until the player has seen the door open.
void Hill::AddBusDoor(Zone& bus) {
  const Condition about_to_open = MarkedByWin("win_bus_4");
  // One step for the final look of the door, used by two routes, so that a door just faded open
  // and a door opened long ago end up the same.
  const Step stand_open =
      InOrder({Delete("spr_bus_4_door"), Show("spr_bus_4_door_open"),
               Enable("spr_bus_4_fireextinguisher_4", "spr_bus_4_gear_4_1"), InputOn("obj_bus_4_use_file_4")});

  // Undoes the gate swap made by the second lock half: the puzzle's gate goes for good and the
  // zone's gate opens again. Without that the player could not get back to the file's place.
  Add(Challenge{.flag = "win_bus_4",
                .location = "mg_bus_4",
                .gate = "gmg_hill_4_bus_4",
                .in_room = {Delete("spr_hill_4_bus_4_door", "gmg_hill_4_bus_4"), OpenGate("gzz_hill_4_bus_4"),
                            Show("spr_hill_4_bus_4_open")}});
  // Covers a win whose fade has already been seen. With win_bus_4 set and the mark cleared, the
  // open door is set at once; with the mark still set this does nothing and leaves the door shut
  // for the fade below.
  bus.Add(Consequence{.flag = "win_bus_4", .in_zone = {When(Not(about_to_open), {stand_open})}});

  // The mark is kept here because the zone's own open hook still has to read it. If it were
  // cleared on the way in, about_to_open would be false and the fade would be skipped.
  Add(Hooks{
      .open = {ReopenAfterWin(bus, {.win_flag = "win_bus_4", .timer = "tmr_hill_4_gotozz", .keeps_mark = true})}});
  // Input is locked just for the sound and the fade. The mark is cleared after them, and
  // stand_open then removes the shut door and turns on what lies behind it. The lambda captures
  // this, so the hook must not outlive the room.
  bus.Add(Hooks{.open = {When(about_to_open,
                              {Lock(), Sound("common/audio/levelext/aud_open_metal_door"),
                               Together({FadeOut("spr_bus_4_door"), FadeIn("spr_bus_4_door_open")}), Unlock(),
                               Call([this] { progress().FindToChange("win_bus_4")->gotozz = false; }), stand_open})}});
}

}  // namespace levelext
