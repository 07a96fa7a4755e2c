/*
 * Builds the catalogue zone and the puzzle it leads to. Using the sack closes the zone, and its
 * close hook leads into mg_catalogues. The win opens the zone's gate again and the room's open
 * hook brings the zone back, where the drawer slides out once and leaves the folder to be taken.
 * Whether it has slid is stored under win_catalogues as a value of its own, apart from the win
 * flag. The drawer sign and the microcircuit form a separate branch that feeds the vending
 * machine.
 */
#include "levels/kit/reopen.h"
#include "levels/level3/counters.h"
#include "levels/level3/rm_secondfloor_3/second_floor.h"
#include "shared/progress.h"

namespace level3 {

using namespace kit;

namespace {

// Kept with "win_catalogues" once the puzzle is won and no longer needs its board.
struct FolderDrawer {
  bool open = false;

  void Fields(auto& field) { field("open", open); }
};

}  // namespace

void SecondFloor::AddCatalogue() {
  // get_folder and use_sackwithfragments are added in AddCataloguePuzzle, so a flag renamed there
  // has to be renamed here too.
  Zone& catalogue = AddZone({.name = "zz_catalogue",
                             .gate = "gzz_secondfloor_3_catalogue",
                             .frame = FrameKind::Under,
                             .finished_by = {"get_loaderkey", "get_microcircuit", "get_safepart_3_1", "get_folder",
                                             "use_drawersign", "use_sackwithfragments"}});

  catalogue.Add(Note{.object = "spr_catalogue_note", .caption = "bbt_catalogue_note"});
  catalogue.Add(Take{.flag = "get_loaderkey",
                     .object = "spr_catalogue_loaderkey",
                     .item = "inv_loaderkey",
                     .in_room = {Delete("gfx_catalogue_loaderkey", "spr_secondfloor_3_catalogue_key")}});
  catalogue.Add(Take{.flag = "get_safepart_3_1",
                     .object = "spr_catalogue_safepart_3_1",
                     .item = "inv_safepart_3_1",
                     .in_bar = {set_safepart()},
                     .in_room = {Delete("gfx_catalogue_safepart_3_1", "spr_secondfloor_3_catalogue_detail")}});

  // in_zone enables the microcircuit for the Take below, and removes both box animations, the
  // refusal's and the action's, in favour of obj_catalogue_open.
  catalogue.Add(
      Use{.flag = "use_drawersign",
          .item = "inv_drawersign",
          .place = "obj_catalogue_use_drawersign",
          .refusal = {Caption("bbt_catalogue_use_drawersign"), Sound("common/audio/level2/aud_xx_drawer2"),
                      Play("anm_catalogue_click_box_xx")},
          .action = {Sound("common/audio/level3/aud_use_drawersign_secondfloor_3"), Show("anm_catalogue_open_box"),
                     Hide("anm_catalogue_click_box_xx"), Play("anm_catalogue_open_box")},
          .in_room = {Show("spr_secondfloor_3_catalogue_open_2")},
          .in_zone = {Delete("obj_catalogue_use_drawersign", "anm_catalogue_click_box_xx", "anm_catalogue_open_box",
                             "obj_catalogue_amulet_used"),
                      Enable("spr_catalogue_microcircuit"), Show("obj_catalogue_open")}});
  catalogue.Add(Take{.flag = "get_microcircuit",
                     .object = "spr_catalogue_microcircuit",
                     .item = "inv_microcircuit",
                     .in_room = {Delete("gfx_catalogue_microcircuit")}});

  AddCataloguePuzzle(catalogue);
}

// The sack leads into the puzzle. After the win the zone opens by itself, and a drawer slides out with the folder.
void SecondFloor::AddCataloguePuzzle(Zone& catalogue) {
  // The gates change over here: the puzzle's opens and the zone's closes, until the win deletes
  // the first and opens the second again. CloseZone is what sets off the close hook below, and
  // with it the way into the puzzle.
  catalogue.Add(
      Use{.flag = "use_sackwithfragments",
          .item = "inv_sackwithfragments",
          .place = "obj_catalogue_use_sackwithfragments",
          .refusal = {Caption("bbt_catalogue_use_sackwithfragments")},
          .action = {Sound("common/audio/level3/aud_use_sackwithfragments_secondfloor_3"), Play("anm_catalogue_bag")},
          .in_room = {Show("spr_secondfloor_3_catalogue_bag"), OpenGate("gmg_secondfloor_3_catalogues"),
                      CloseGate("gzz_secondfloor_3_catalogue")},
          .in_zone = {Delete("obj_catalogue_use_sackwithfragments"), Frame("anm_catalogue_bag", 555)},
          .after = {CloseZone()}});
  // Closing the zone before the sack is used leads nowhere, as the flag is not yet set.
  catalogue.Add(Hooks{.close = {When("use_sackwithfragments",
                                     {LeadInto("mg_catalogues", "tmr_secondfloor_3_gotomg", "win_catalogues")})}});

  Add(Challenge{.flag = "win_catalogues",
                .location = "mg_catalogues",
                .gate = "gmg_secondfloor_3_catalogues",
                .in_room = {Delete("gmg_secondfloor_3_catalogues"),
                            Show("spr_secondfloor_3_catalogue_part", "spr_secondfloor_3_catalogue_open_1"),
                            OpenGate("gzz_secondfloor_3_catalogue")}});

  Add(Hooks{.open = {ReopenAfterWin(catalogue, {.win_flag = "win_catalogues", .timer = "tmr_secondfloor_3_gotozz"})}});

  // With nothing stored to load, value_or falls back to a default FolderDrawer, so the drawer
  // counts as shut. As a lambda it reads the stored value afresh when the condition is tested.
  const Condition has_opened = [this] {
    return progress().Entry("win_catalogues").Load<FolderDrawer>().value_or(FolderDrawer{}).open;
  };
  const Step sorted = Delete("anm_catalogue_bag", "spr_catalogue_sack_parts");
  const Step stands_open =
      InOrder({sorted, Reveal("spr_catalogue_folder"), Show("spr_catalogue_folder_open", "obj_catalogue_sack_used")});
  // Between the win and the slide this adds nothing, so the zone opens with the drawer still shut
  // and the hook below can show it opening.
  catalogue.Add(Consequence{.flag = "win_catalogues", .in_zone = {When(has_opened, {stands_open})}});
  // Meant for the first opening after the win. sorted runs ahead of the animation, so the sack is
  // gone before the drawer moves, and it runs again as part of stands_open. The store comes last:
  // if the sequence is cut short before it, has_opened stays false and the drawer slides again at
  // the next opening.
  catalogue.Add(
      Hooks{.open = {When({"win_catalogues", Not(has_opened)},
                          {Lock(), sorted, Show("anm_catalogue_open"), Sound("common/audio/level3/aud_open_drawer2"),
                           Play("anm_catalogue_open"), Unlock(), Hide("anm_catalogue_open"), stands_open,
                           Call([this] { progress().Entry("win_catalogues").Store(FolderDrawer{true}); })})}});

  catalogue.Add(Take{.flag = "get_folder",
                     .object = "spr_catalogue_folder",
                     .item = "inv_folder",
                     .in_bar = {NoDrag("inv_folder")},
                     .in_room = {Delete("gfx_catalogues_folder", "spr_secondfloor_3_catalogue_folder")}});
}

}  // namespace level3
