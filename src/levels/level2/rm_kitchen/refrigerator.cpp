/*
 * Sets up the refrigerator, which is locked by a button code. The music sheet is taken off it, the
 * code sheet is put up in its place, and that starts the sequence lock. Winning the lock opens the
 * way to another location, where a further challenge waits, and closing the zone after the win
 * leads straight there.
 */
#include "levels/kit/puzzle_hosts.h"
#include "levels/level2/rm_kitchen/kitchen.h"
#include "levels/level2/sequence_lock.h"

namespace level2 {

using namespace kit;

void Kitchen::AddRefrigerator() {
  Zone& fridge = AddZone({.name = "zz_refrigerator", .gate = "gzz_kitchen_refrigerator", .frame = FrameKind::Under});

  // Runs on each closing, but acts only once the lock is won; before that, closing just returns to
  // the kitchen.
  fridge.Add(Hooks{.close = {When("win_code", {BackInRoom("tmr_kitchen_gotoho"), GotoRoom("ho_refridgerating")})}});
  fridge.Add(Note{.object = "spr_refrigerator_note", .caption = "bbt_refrigerator_note"});

  fridge.Add(Take{.flag = "get_musicsheet",
                  .object = "spr_refrigerator_musicsheet",
                  .item = "inv_musicsheet",
                  .in_room = {Delete("gfx_refrigerator_musicsheet", "spr_kitchen_refrigerator_obj"),
                              InputOn("obj_refrigerator_use_fridgecode")}});

  // Added before the Use below, which needs the reference to build its Begin() step. The buttons
  // become playable with use_fridgecode.
  auto& lock = AddPuzzle<SequenceLock<FridgeCode>>(
      fridge, PuzzleSetup{.name = "code", .playable = "use_fridgecode", .hint_at = "spr_refrigerator_mmg"},
      SequenceLockLook{.buttons = 6,
                       .button = [](int number) { return Join("spr_refrigerator_object_", number); },
                       .light = [](int number) { return Join("spr_refrigerator_object_", number, "_light"); },
                       .right = {Sound("common/audio/level2/aud_clk_sign_light")},
                       .wrong = {Sound("common/audio/level1/aud_shine_off")},
                       .opening = {Sound("common/audio/level2/aud_refrigerator_open"),
                                   Together({FadeOut("spr_refrigerator_mmg"), FadeOut("spr_refrigerator_fridgecode")}),
                                   FadeIn("spr_refrigerator_open_door")}});

  // The code comes from the hallway cabinet. Both the Use and its gate wait for the music sheet,
  // and taking the sheet turns on input for this spot. The lock begins last, after the code and
  // the buttons have faded in.
  fridge.Add(Use{.flag = "use_fridgecode",
                 .item = "inv_fridgecode",
                 .place = "obj_refrigerator_use_fridgecode",
                 .needs = "get_musicsheet",
                 .gate_needs = "get_musicsheet",
                 .refusal = {Caption("bbt_refrigerator_use_fridgecode"),
                             Sound("common/audio/level2/aud_xx_refrigerator"), Play("anm_refrigerator_clk_xx")},
                 .action = {Sound("common/audio/level2/aud_use_fridgecode_kitchen"),
                            FadeIn("spr_refrigerator_fridgecode"), FadeIn("spr_refrigerator_mmg")},
                 .in_zone = {Delete("obj_refrigerator_use_fridgecode"), Show("spr_refrigerator_fridgecode"),
                             Reveal("spr_refrigerator_mmg")},
                 .after = {lock.Begin()}});

  // The opening above fades out the buttons and the code, and in_zone deletes them for good. In
  // the room, the gate into this zone is deleted and the one to the challenge opens in its stead.
  fridge.Add(Consequence{
      .flag = "win_code",
      .in_room = {OpenGate("gho_kitchen_refridgerating"),
                  Delete("gzz_kitchen_refrigerator", "spr_kitchen_refrigerator_close"),
                  Show("spr_kitchen_refrigerator_open")},
      .in_zone = {Show("spr_refrigerator_open_door"),
                  Delete("spr_refrigerator_mmg", "spr_refrigerator_fridgecode", "anm_refrigerator_clk_xx")}});

  // Winning the challenge removes its gate, so it cannot be entered from the kitchen again.
  Add(Challenge{.flag = "win_refridgerating",
                .location = "ho_refridgerating",
                .gate = "gho_kitchen_refridgerating",
                .in_room = {Delete("gho_kitchen_refridgerating")}});
}

}  // namespace level2
