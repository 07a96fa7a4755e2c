/*
 * Sets up the cupboard zone, which is left for a puzzle and entered again to see its door open.
 * The elf fetches the sign for the bag in the armchair, and the logo found there starts the
 * puzzle. After the win the zone reopens, plays the door's opening once, saves that it is open and
 * raises the win flag again, so that the steps which depend on the open door can take effect. The
 * microchip behind the door belongs in the door block.
 */
#include "levels/kit/reopen.h"
#include "levels/levelext/hall_steps.h"
#include "levels/levelext/rm_scientiststudy_4/scientists_study.h"
#include "shared/progress.h"

namespace levelext {

using namespace kit;

namespace {

// Kept with "win_cupboard", in place of the puzzle's board once that is won.
struct CupboardDoor {
  bool open = false;

  void Fields(auto& field) { field("open", open); }
};

}  // namespace

void ScientistsStudy::AddCupboard() {
  Zone& cupboard =
      AddZone({.name = "zz_cupboard_4",
               .gate = "gzz_scientiststudy_4_cupboard_4",
               .finished_by = {"get_travelingbagsign", "get_microchip_4", "use_elf_4_3", "use_corporationlogo"}});
  cupboard.Add(Note{.object = "spr_cupboard_4_note", .caption = "bbt_cupboard_4_note"});

  // The elf comes back to the player after use. The sign is enabled and then taken by the
  // performed row, without a press.
  cupboard.Add(
      Use{.flag = "use_elf_4_3",
          .item = "inv_elf_4",
          .place = "obj_cupboard_4_use_elf_4",
          .returns_from = "spr_cupboard_4_elf_end",
          .action = {Sound("common/audio/levelext/aud_use_elf_4_scientiststudy_4"), Play("vid_cupboard_4_use_elf")},
          .in_zone = {Delete("obj_cupboard_4_use_elf_4", "vid_cupboard_4_use_elf"),
                      Enable("spr_cupboard_4_travelingbagsign")},
          .after = {Perform("get_travelingbagsign")}});

  cupboard.Add(Take{.flag = "get_travelingbagsign",
                    .object = "spr_cupboard_4_travelingbagsign",
                    .item = "inv_travelingbagsign",
                    .in_room = {Delete("gfx_cupboard_4_travelingbagsign", "spr_scientiststudy_4_cupboard_4_sing")}});

  // The gates change over before the zone closes, so the puzzle can be entered by the time the
  // close hook leads there.
  cupboard.Add(Use{.flag = "use_corporationlogo",
                   .item = "inv_corporationlogo",
                   .place = "obj_cupboard_4_use_corporationlogo",
                   .refusal = Rattle("bbt_cupboard_4_use_corporationlogo", "common/audio/levelext/aud_xx_metal_trunk",
                                     "anm_cupboard_4_door_xx"),
                   .action = {Sound("common/audio/levelext/aud_use_corporationlogo_scientiststudy_4"),
                              FadeIn("anm_cupboard_4_cap"), Hide("obj_cupboard_4_close"), Play("anm_cupboard_4_cap")},
                   .in_room = {OpenGate("gmg_scientiststudy_4_cupboard"), CloseGate("gzz_scientiststudy_4_cupboard_4")},
                   .in_zone = {Delete("obj_cupboard_4_use_corporationlogo", "obj_cupboard_4_emblem")},
                   .after = {CloseZone()}});

  // The door swings open before the player's eyes, so the zone comes back until it has.
  const Condition door_open =
      Any({"get_microchip_4",
           [this] { return progress().Entry("win_cupboard").Load<CupboardDoor>().value_or(CupboardDoor{}).open; }});
  // The win is tested as well as the door, because until then the entry may hold the puzzle's
  // board. Opening the door stores over that entry, so it must not happen earlier.
  const Condition door_due = {"win_cupboard", Not(door_open)};
  // The due condition lets the zone reopen on a later visit too, if the player left before the
  // door had swung open.
  Add(Hooks{.open = {ReopenAfterWin(
                cupboard, {.win_flag = "win_cupboard", .timer = "tmr_scientiststudy_4_gotozz", .due = door_due})}});
  // The store has to come before Raise: the rows for "win_cupboard" test door_open, which was
  // still false when the puzzle was won. If the animation is broken off, nothing is stored and the
  // door stays due.
  cupboard.Add(Hooks{
      .open = {When(door_due, {Lock(), Sound("common/audio/level2/aud_open_safe"),
                               Hide("anm_cupboard_4_door_xx", "anm_cupboard_4_cap"), Show("anm_cupboard_4_door_open"),
                               Play("anm_cupboard_4_door_open"), Unlock(),
                               Call([this] { progress().Entry("win_cupboard").Store(CupboardDoor{.open = true}); }),
                               Raise("win_cupboard")})},
      .close = {
          When("use_corporationlogo", {LeadInto("mg_cupboard", "tmr_scientiststudy_4_gotomg", "win_cupboard")})}});

  // Gives the zone its gate back at once, but shows the cupboard open in the room only when the
  // door has really swung.
  Add(Challenge{.flag = "win_cupboard",
                .location = "mg_cupboard",
                .gate = "gmg_scientiststudy_4_cupboard",
                .in_room = {Delete("gmg_scientiststudy_4_cupboard"), OpenGate("gzz_scientiststudy_4_cupboard_4"),
                            When(door_open, {Show("spr_scientiststudy_4_cupboard_4_open")})}});
  // Puts the door in its open state without playing it, and enables the microchip. Until the door
  // is open, this does nothing.
  cupboard.Add(Consequence{.flag = "win_cupboard",
                           .in_zone = {When(door_open, {Enable("spr_cupboard_4_microchip_4"),
                                                        Show("obj_cupboard_4_open", "anm_cupboard_4_door_open"),
                                                        Delete("obj_cupboard_4_close", "anm_cupboard_4_door_xx"),
                                                        Frame("anm_cupboard_4_door_open", 200)})}});

  cupboard.Add(Take{.flag = "get_microchip_4",
                    .object = "spr_cupboard_4_microchip_4",
                    .item = "inv_microchip_4",
                    .in_room = {Delete("gfx_cupboard_4_microchip_4")}});
}

}  // namespace levelext
