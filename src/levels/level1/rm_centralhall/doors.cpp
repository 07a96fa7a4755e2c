/*
 * Sets up the two locked doors of the hall. At the study door, the lock element opens the way to
 * the minigame, and winning that lets the door swing open and opens the exit. At the iron door,
 * opening the zone starts the knocking, and closing it after the keycard is used brings on the
 * monster. In both, the follow-up is started by the zone's close hook, so the uses that lead to it
 * close the zone themselves.
 */
#include "levels/level1/rm_centralhall/central_hall.h"
#include "platform/random.h"

namespace level1 {

using namespace kit;

void CentralHall::AddStudyDoor() {
  Zone& door = AddZone({.name = "zz_studydoor", .gate = "gzz_centralhall_studydoor", .frame = FrameKind::Under});

  door.Add(Take{.flag = "get_wirepiece",
                .object = "spr_studydoor_wire",
                .item = "inv_wirepiece",
                .in_bar = {Show("spr_waistbag_plus_light")},
                .in_room = {Delete("gfx_studydoor_wire", "spr_centralhall_studydoor_wire")}});

  // The zone's gate closes as the minigame's opens, so the same door now leads to the minigame.
  door.Add(
      Use{.flag = "use_studylockelement",
          .item = "inv_studylockelement",
          .place = "obj_studydoor_use_studylockelement",
          .needs = "use_baton",
          .gate_needs = "use_baton",
          .refusal = {Caption("bbt_studydoor_use_photowithscheme"), Sound("common/audio/level1/aud_xx_door_handle"),
                      Play("anm_studydoor_door")},
          .action = {Sound("common/audio/level1/aud_use_studylockelement_centralhall"), FadeIn("spr_studydoor_button")},
          .in_room = {Show("spr_centralhall_studydoor_button_used"), CloseGate("gzz_centralhall_studydoor"),
                      OpenGate("gmg_centralhall_studies")},
          .in_zone = {Delete("obj_studydoor_use_studylockelement"), Show("spr_studydoor_button")},
          .after = {CloseZone()}});

  // Runs on every close, so the flag is tested: leaving the zone before the lock element is in
  // place leads nowhere.
  door.Add(Hooks{
      .close = {When("use_studylockelement", {LeadInto("mg_studies", "tmr_centralhall_gotomg", "win_studies")})}});

  // The flag is set by using the photo in the minigame, and this makes the photo appear on the
  // door in the hall as well.
  Add(Consequence{.flag = "use_photowithscheme",
                  .in_room = {Show("spr_studydoor_photo", "spr_centralhall_studydoor_photo"),
                              Delete("spr_centralhall_studydoor_photo_1")}});

  // Winning reverses the swap of gates: the minigame's goes for good and the zone's takes input
  // again, now with a press area on the lock element.
  Add(Challenge{.flag = "win_studies",
                .location = "mg_studies",
                .gate = "gmg_centralhall_studies",
                .in_room = {Delete("gmg_centralhall_studies"),
                            Enable("gzz_centralhall_studydoor", "obj_studydoor_clk_studylockelement")}});
  door.BindPress("obj_studydoor_clk_studylockelement", {MarkDone("clk_studydoor"), CloseZone()});

  // The still picture of the door is swapped for the animated one before it plays. Afterwards the
  // zone's gate is deleted, so that only the exit to the study is left there.
  Add(Beat{.flag = "vid_studydoor_open_anim",
           .needs = "win_studies",
           .timer = "tmr_centralhall_open_studydoor",
           .prepare = {Hide("spr_centralhall_studydoor_closed"), Show("anm_centralhall_studydoor_closed")},
           .action = {Locked({Sound("common/audio/level1/aud_open_door1"), Play("anm_centralhall_studydoor_closed")})},
           .in_room = {Delete("spr_centralhall_studydoor_closed", "gzz_centralhall_studydoor"),
                       Show("anm_centralhall_studydoor_closed"), Frame("anm_centralhall_studydoor_closed", 22222),
                       OpenExit("grm_centralhall_study")}});
}

void CentralHall::AddIronDoor() {
  Zone& door = AddZone({.name = "zz_irondoor",
                        .gate = "gzz_centralhall_irondoor",
                        .frame = FrameKind::None,
                        .close_button = Vec2{200, -150}});

  // Testing the monster's own flag keeps it from coming again on a later close.
  door.Add(Hooks{.open = {Call([this] { Knock(); })},
                 .close = {When({"use_keycard", Not("vid_centralhall_monster")},
                                {BackInRoom("tmr_centralhall_monster"), Perform("vid_centralhall_monster")})}});

  // One of the four symbols for the clock. The keycard's use deletes this zone's gate, so the
  // symbol has to be reachable without the card.
  door.Add(Take{.flag = "get_capricornsymbol",
                .object = "spr_irondoor_capricornsymbol",
                .item = "inv_capricornsymbol",
                .flies_from = "spr_irondoor_capricorn_symb_sh",
                .in_room = {Delete("gfx_irondoor_capricornsymbol", "spr_irondoor_capricornsymbol")}});

  // The card ends the zone, so it waits until the symbol is out.
  door.Add(Use{.flag = "use_keycard",
               .item = "inv_keycard",
               .place = "obj_irondoor_use_keycard",
               .needs = {"get_capricornsymbol", "use_baton"},
               .gate_needs = "use_baton",
               .refusal = {Sound("common/audio/level1/aud_xx_door_handle1"), Caption("bbt_irondoor_use_keycard"),
                           Play("anm_irondoor_clk_knob")},
               .in_room = {Delete("gzz_centralhall_irondoor")},
               .in_zone = {Delete("obj_irondoor_use_keycard")},
               .after = {CloseZone()}});
}

// Someone pounds on the iron door every few seconds, until it is unlocked or the player leaves the hall.
void CentralHall::Knock() {
  platform::Random& random = platform().random();
  // Each round builds its script afresh and so draws a new sound from 1 to 6. The next round is
  // wrapped in Call because calling Knock() directly while building the script would recurse
  // without end.
  const Script knock = {
      FadeIn("anm_irondoor_knocking2"),   Sound(Join("common/audio/level1/aud_kicking_metal_door_", random.Int(1, 6))),
      Play("anm_irondoor_knocking2"),     FadeOut("anm_irondoor_knocking2"),
      Frame("anm_irondoor_knocking2", 0), Call([this] { Knock(); })};
  // The condition is tested after the wait of 5 to 10, so a card used or a room left in the
  // meantime still prevents the knock. As the script itself starts the next round, one failed test
  // ends the chain until the zone is opened again.
  Run({Wait("tmr_irondoor_knocking", random.Int(5, 10)), When({Not("use_keycard"), IsShown()}, knock)});
}

}  // namespace level1
