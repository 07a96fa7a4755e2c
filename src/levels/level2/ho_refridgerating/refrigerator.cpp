/*
 * Sets up a word-list search in which three tasks start out marked because their things can't be
 * reached yet. Breaking the egg releases the yolk, and dragging the bananas to their place
 * releases the corn and the garnet. In both cases the step turns on the input of what it uncovers
 * and removes what was used.
 */
#include "levels/level2/ho_refridgerating/refrigerator.h"

namespace level2 {

using namespace kit;

Refrigerator::Refrigerator(Level& level, Ending ending)
    : Search(level, {.name = "refridgerating",
                     .ending = ending,
                     .chapter = "level2",
                     .exit_room = "rm_kitchen",
                     .gate = "gho_kitchen_refridgerating",
                     .reward = "inv_hamsterfood",
                     .music = false}) {}

void Refrigerator::Build() {
  AddTasks({"chilli", "feed", "fish", "garlic", "lemon", "mint", "peas", "plum", "scoop"});
  for (const char* task : {"garnet", "corn"}) {
    Add(Task{.name = task,
             .marked = true,
             .hint = {{"spr_refridgerating_bananas2", "obj_refridgerating_bananas_use"},
                      {Join("spr_refridgerating_", task)}}});
  }
  Add(Task{.name = "yolk", .marked = true, .hint = {{"spr_refridgerating_yolk"}, {"obj_refridgerating_egg_clk"}}});

  // The shell and its press area are deleted together, so the egg can't be broken twice.
  Add(ExtraStep{
      .field = "clk_egg",
      .object = "obj_refridgerating_egg_clk",
      .action = {When([this] { return is_replay(); }, {Caption("bbt_glovecompartment_clk_button")}),
                 Sound("common/audio/level2/aud_break_egg"), FadeOut("spr_refridgerating_egg_1")},
      .state = {InputOn("spr_refridgerating_yolk"), Delete("spr_refridgerating_egg_1", "obj_refridgerating_egg_clk")},
      .releases = {"yolk"}});

  // Lifting brings the bananas forward and tilts them by 0.8; a miss sets them straight again. The
  // state repeats the end of the action, with the box open and the bananas gone.
  Add(ExtraStep{
      .field = "use_bananas",
      .object = "spr_refridgerating_bananas2",
      .place = "obj_refridgerating_bananas_use",
      .lift = {Set("spr_refridgerating_bananas2", Prop::PosZ, 22), Set("spr_refridgerating_bananas2", Prop::Ang, 0.8)},
      .miss = {Set("spr_refridgerating_bananas2", Prop::Ang, 0)},
      .action = {Hide("spr_refridgerating_bananas2"), Sound("common/audio/level2/aud_insert_amulet"),
                 FadeIn("spr_refridgerating_bananas"),
                 Together({FadeIn("spr_refridgerating_op"), FadeOut("spr_refridgerating_bananas")})},
      .state = {InputOn("spr_refridgerating_garnet", "spr_refridgerating_corn"), Show("spr_refridgerating_op"),
                Delete("spr_refridgerating_bananas2", "obj_refridgerating_bananas_use")},
      .releases = {"corn", "garnet"}});
}

}  // namespace level2
