/*
 * Describes the close-ups of four inventory items that need one part or only clicks: the hose, the
 * case, the folder and the drill. Each is a chain of steps ending in a Take, and a step makes the
 * next one possible by turning on its input or enabling its object. In a step, action plays the
 * change, in_zone sets the result directly and in_bar updates the item's look in the bar. When a
 * step changes, its action and in_zone must still end in the same picture.
 */
#include "levels/level3/level3_inv/inventory.h"

namespace level3 {

using namespace kit;

void Inventory::AddHose() {
  // pays_after names the three steps that come before the Take. The other close-ups here follow
  // the same pattern, so a step added before a Take belongs in this list as well.
  CloseUp& hose =
      AddCloseUp({.item = "inv_hose_3", .pays_after = {"use_magnet_3_1", "clk_hosemagnet_1", "clk_hosemagnet_2"}});

  // The magnet unlocks the rest of the chain: its in_zone gives input to the first click place,
  // the first click gives it to the second, and the second to the finished item. Dropping one
  // InputOn would leave the later steps out of reach.
  hose.Add(Use{.flag = "use_magnet_3_1",
               .item = "inv_magnet_3",
               .place = "obj_hose_3_use_magnet_3",
               .action = {Sound("common/audio/level3/aud_use_magnet_3_hose_3"), FadeIn("spr_hose_3_magnet")},
               .in_bar = {Show("spr_hose_3_plus_light"),
                          Picture("inv_hose_3", "assets/levels/level3/inv_deploy/inv_hose_3/inv/inv_hosewithmagnet")},
               .in_zone = {Delete("obj_hose_3_use_magnet_3"), Show("spr_hose_3_magnet"),
                           InputOn("obj_hose_3_clk_hosemagnet_1")}});
  hose.Add(Click{.flag = "clk_hosemagnet_1",
                 .place = "obj_hose_3_clk_hosemagnet_1",
                 .action = {FadeIn("spr_hose_3_hose_part_1")},
                 .in_zone = {Delete("obj_hose_3_clk_hosemagnet_1"), Show("spr_hose_3_hose_part_1"),
                             InputOn("obj_hose_3_clk_hosemagnet_2")}});
  // The two hose pictures cross-fade together. in_zone then deletes the first one and shows the
  // second outright, so the result does not depend on the fade having played.
  hose.Add(
      Click{.flag = "clk_hosemagnet_2",
            .place = "obj_hose_3_clk_hosemagnet_2",
            .action = {Sound("common/audio/level3/aud_make_knot"),
                       Together({FadeOut("spr_hose_3_hose_part_1"), FadeIn("spr_hose_3_hose_part_2")})},
            .in_zone = {Delete("obj_hose_3_clk_hosemagnet_2", "spr_hose_3_hose_part_1"), Show("spr_hose_3_hose_part_2"),
                        InputOn("spr_hose_3_hosewithmagnet"), Activate("gfx_hose_3_hosewithmagnet")}});
  hose.Add(Take{.flag = "get_hosewithmagnet",
                .object = "spr_hose_3_hosewithmagnet",
                .item = "inv_hosewithmagnet",
                .in_zone = {Delete("gfx_hose_3_hosewithmagnet")}});
}

void Inventory::AddCase() {
  // One part is enough here: the sign opens the case, and the tool can then be taken.
  CloseUp& tool_case = AddCloseUp({.item = "inv_case_3", .pays_after = {"use_casesign"}});

  // The refusal plays anm_case_3_xx, so the action hides that animation before the case opens over
  // it. The sign's picture reaches full alpha at 0.3 and holds until 0.6, and the closed and open
  // pictures cross-fade after that.
  tool_case.Add(
      Use{.flag = "use_casesign",
          .item = "inv_casesign",
          .place = "obj_case_3_use_casesign",
          .refusal = {Sound("common/audio/level1/aud_xx_toolbox"), Play("anm_case_3_xx")},
          .action = {Sound("common/audio/level3/aud_use_casesign_case_3"), Hide("anm_case_3_xx"),
                     Animate("spr_case_3_case_amulet", Prop::Alp, {{0, 0}, {0.3, 1}, {0.6, 1}}),
                     Together({FadeOut("spr_case_3_case_close"), FadeIn("spr_case_3_case_open")})},
          .in_bar = {Show("spr_case_3_plus_light"),
                     Picture("inv_case_3", "assets/levels/level3/inv_deploy/inv_case_3/inv/inv_case_3_op_obj")},
          .in_zone = {Delete("obj_case_3_use_casesign", "spr_case_3_case_close", "anm_case_3_xx"),
                      Reveal("spr_case_3_case_open")}});
  tool_case.Add(Take{.flag = "get_expandingtool",
                     .object = "spr_case_3_expandingtool",
                     .item = "inv_expandingtool",
                     .in_zone = {Delete("gfx_case_3_expandingtool")}});
}

void Inventory::AddFolder() {
  // No item is used on the folder: two clicks open it and move the note aside.
  CloseUp& folder = AddCloseUp({.item = "inv_folder", .pays_after = {"clk_folder", "clk_notefolder"}});

  folder.Add(Click{.flag = "clk_folder",
                   .place = "obj_folder_clk_folder",
                   .action = {Sound("common/audio/level3/aud_open_folder"),
                              Together({FadeIn("spr_folder_open"), FadeOut("spr_folder_close")})},
                   .in_bar = {Picture("inv_folder", "assets/levels/level3/inv_deploy/inv_folder/inv/inv_folder_op")},
                   .in_zone = {Delete("obj_folder_clk_folder", "spr_folder_close"), Show("spr_folder_open"),
                               InputOn("obj_folder_clk_notefolder")}});
  // The note slides, turns and fades over the same 0.6, but stays opaque for the first 0.3, so it
  // is seen moving before it vanishes. The amulet is enabled in in_zone, once the note that
  // covered it has been deleted.
  folder.Add(Click{
      .flag = "clk_notefolder",
      .place = "obj_folder_clk_notefolder",
      .action = {Sound("common/audio/level3/aud_clk_page"),
                 Together({Move("spr_folder_note_1", {16, 8}, {150, 20}, 0.6),
                           Animate("spr_folder_note_1", Prop::Ang, {{0, 0}, {0.6, 1}}),
                           Animate("spr_folder_note_1", Prop::Alp, {{0, 1}, {0.3, 1}, {0.6, 0}})})},
      .in_bar = {Picture("inv_folder", "assets/levels/level3/inv_deploy/inv_folder/inv/inv_folder_op_obj")},
      .in_zone = {Delete("obj_folder_clk_notefolder", "spr_folder_note_1"), Enable("spr_folder_alpinistamulet")}});
  // The folder's icon has already changed twice by now, to the open folder and then to the one
  // with the object, so this Take sets no picture of its own.
  folder.Add(Take{.flag = "get_alpinistamulet",
                  .object = "spr_folder_alpinistamulet",
                  .item = "inv_alpinistamulet",
                  .in_zone = {Delete("gfx_folder_alpinistamulet")}});
}

void Inventory::AddDrill() {
  // The part used here, inv_twistdrill, is the reward of the warehouses search.
  CloseUp& drill = AddCloseUp({.item = "inv_drill_3", .pays_after = {"use_twistdrill"}});

  // The finished drill is a separate sprite with its own glow. Both come on here, and the Take
  // below removes the glow again.
  drill.Add(
      Use{.flag = "use_twistdrill",
          .item = "inv_twistdrill",
          .place = "obj_drill_3_use_twistdrill",
          .action = {Sound("common/audio/level3/aud_use_twistdrill_drill_3"), FadeIn("spr_drill_3_twistdrill")},
          .in_bar = {Picture("inv_drill_3", "assets/levels/level3/inv_deploy/inv_drill_3/inv/inv_workingdrill_3")},
          .in_zone = {Delete("obj_drill_3_use_twistdrill"), Show("spr_drill_3_twistdrill"),
                      InputOn("spr_drill_3_workingdrill_3"), Activate("gfx_drill_3_workingdrill_3")}});
  drill.Add(Take{.flag = "get_workingdrill_3",
                 .object = "spr_drill_3_workingdrill_3",
                 .item = "inv_workingdrill_3",
                 .in_zone = {Delete("gfx_drill_3_workingdrill_3")}});
}

}  // namespace level3
