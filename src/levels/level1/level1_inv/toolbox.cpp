/*
 * Builds the toolbox's close-up around a sliding puzzle: the disk uncovers the board, solving it
 * opens the box, and the screwdriver inside can then be taken. The puzzle reports back through the
 * flag win_toolbox, whose consequence sets the opened state.
 */
#include "levels/kit/puzzle_hosts.h"
#include "levels/level1/level1_inv/inventory.h"
#include "levels/level1/level1_inv/toolbox_puzzle.h"

namespace level1 {

using namespace kit;

void Inventory::AddToolbox() {
  CloseUp& toolbox = AddCloseUp({.item = "inv_toolbox", .pays_after = {"use_disk", "win_toolbox"}});
  // The steps below keep this reference and use it after the method has returned, so the puzzle
  // must live as long as they do.
  ToolboxPuzzle& puzzle = AddPuzzle<ToolboxPuzzle>(toolbox);

  // The cover tilts by 0.959931 radians, which is 55 degrees, while it sinks and fades.
  const Step drop_cover = Together({FadeOut("spr_toolbox_cap_over_mmg", 0.6),
                                    Animate("spr_toolbox_cap_over_mmg", Prop::PosY, {{0, 24}, {0.6, 55}}),
                                    Animate("spr_toolbox_cap_over_mmg", Prop::Ang, {{0, 0}, {0.6, 0.959931}})});
  // The puzzle is restored before its board fades in, so the pieces already stand on their cells
  // when they come into view. Begin waits until the use is complete.
  toolbox.Add(Use{.flag = "use_disk",
                  .item = "inv_disk",
                  .place = "obj_toolbox_use_disk",
                  .refusal = {Caption("bbt_toolbox_use_disk"), Sound("common/audio/level1/aud_xx_toolbox"),
                              Nudge("anm_toolbox_open_box", {0, -3})},
                  .action = {Sound("common/audio/level1/aud_use_disk_toolbox"), FadeIn("spr_toolbox_amulet"),
                             drop_cover, Call([&puzzle] { puzzle.Restore(); }), FadeIn("obj_toolbox_mmg")},
                  .in_zone = {Delete("obj_toolbox_use_disk", "spr_toolbox_cap_over_mmg"), Show("spr_toolbox_amulet"),
                              Reveal("obj_toolbox_mmg"),
                              Picture("inv_toolbox", "assets/levels/level1/inv_deploy/inv_toolbox/inv/inv_toolbox_2")},
                  .after = {puzzle.Begin(), TutorialShow("tutorial_page_11")}});

  // No press leads here. The puzzle has already faded out its board and the amulet, and this
  // deletes them for good.
  toolbox.Add(Consequence{
      .flag = "win_toolbox",
      .in_zone = {Delete("obj_toolbox_mmg", "spr_toolbox_amulet"), Frame("anm_toolbox_open_box", 222),
                  Reveal("spr_toolbox_screwdriver"),
                  Picture("inv_toolbox", "assets/levels/level1/inv_deploy/inv_toolbox/inv/inv_toolbox_op")}});

  toolbox.Add(Take{.flag = "get_screwdriver",
                   .object = "spr_toolbox_screwdriver",
                   .item = "inv_screwdriver",
                   .in_zone = {Delete("gfx_toolbox_screwdriver")}});
}

}  // namespace level1
