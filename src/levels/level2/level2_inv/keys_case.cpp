/*
 * Sets up the close-up of inv_keyscase around a sliding puzzle. A click brings the board up, the
 * win swaps it for the open case, and the key inside can then be taken.
 */
#include "levels/kit/puzzle_hosts.h"
#include "levels/level2/level2_inv/inventory.h"
#include "levels/level2/level2_inv/keys_case_puzzle.h"

namespace level2 {

using namespace kit;

void Inventory::AddKeysCase() {
  CloseUp& keys_case = AddCloseUp({.item = "inv_keyscase"});
  KeysCasePuzzle& puzzle = AddPuzzle<KeysCasePuzzle>(keys_case);

  // Restore() comes before the fade, so the board is set before it is seen. The lambda holds the
  // puzzle by reference, so the puzzle has to outlive this entry.
  keys_case.Add(Click{.flag = "clk_keyscase",
                      .place = "obj_keyscase_clk",
                      .action = {Call([&puzzle] { puzzle.Restore(); }), FadeIn("obj_keyscase_mmg")},
                      .in_zone = {Delete("obj_keyscase_clk"), Reveal("obj_keyscase_mmg"), Hide("spr_keyscase_shut")},
                      .after = {puzzle.Begin()}});

  // These steps give the same end state whether the case was opened by play or by skipping, since
  // both go through the puzzle's Win().
  keys_case.Add(Consequence{
      .flag = "win_keyscase",
      .in_zone = {Delete("obj_keyscase_mmg"), Hide("spr_keyscase_shut"), Show("spr_keyscase_key"),
                  Reveal("spr_keyscase_open"),
                  Picture("inv_keyscase", "assets/levels/level2/inv_deploy/inv_keyscase/inv/inv_keyscase_op")}});

  keys_case.Add(Take{.flag = "get_housekey",
                     .object = "spr_keyscase_housekey",
                     .item = "inv_housekey",
                     .in_zone = {Delete("gfx_keyscase_housekey")}});
}

}  // namespace level2
