/*
 * Sets up the armchair zone, a chain in which each step frees the next: the sign opens the bag,
 * the bag holds a small search, its win frees the place for the lever, and pulling the lever
 * uncovers the logo. The capsule handle can be taken apart from this chain. The small search is
 * run by small_searches(), which is told when to start, when to resume and what was found; the
 * code here follows its state through "win_mini_ho_armchair_4". The items won here go on to the
 * cupboard, the capsule and the door block.
 */
#include "levels/common/hints.h"
#include "levels/common/small_searches.h"
#include "levels/levelext/hall_steps.h"
#include "levels/levelext/rm_scientiststudy_4/scientists_study.h"
#include "shared/interface/interface.h"

namespace levelext {

using namespace kit;

void ScientistsStudy::AddArmchair() {
  Zone& armchair = AddZone({.name = "zz_armchair_4",
                            .gate = "gzz_scientiststudy_4_armchair_4",
                            .finished_by = {"get_capsulehandle", "get_corporationlogo", "use_travelingbagsign",
                                            "use_lever_4", "win_mini_ho_armchair_4", "clk_lever_4"}});

  armchair.Add(Take{.flag = "get_capsulehandle",
                    .object = "spr_armchair_4_capsulehandle",
                    .item = "inv_capsulehandle",
                    .in_room = {Delete("gfx_armchair_4_capsulehandle")}});

  // Has to come before the row for the sign, which runs the returned step as soon as the bag is
  // open.
  const Step begin_search = AddBagSearch(armchair);
  // The lever's place stops taking input while the bag lies open for the search; the win turns it
  // on again.
  armchair.Add(Use{
      .flag = "use_travelingbagsign",
      .item = "inv_travelingbagsign",
      .place = "obj_armchair_4_use_travelingbagsign",
      .refusal =
          Rattle("bbt_armchair_4_use_travelingbagsign", "common/audio/levelext/aud_xx_bag", "anm_armchair_4_bag_xx"),
      .action = {Sound("common/audio/levelext/aud_use_travelingbagsign_scientiststudy_4"),
                 Hide("anm_armchair_4_bag_xx"), FadeIn("spr_armchair_4_bag_letter"),
                 Together({FadeOut("obj_armachair_4_bag_close"), FadeIn("obj_armachair_4_bag_open")})},
      .in_room = {Show("spr_scientiststudy_4_armchair_4_open")},
      .in_zone = {Delete("obj_armchair_4_use_travelingbagsign", "obj_armachair_4_bag_close", "anm_armchair_4_bag_xx"),
                  InputOff("obj_armchair_4_use_lever_4"), Reveal("obj_armachair_4_bag_open")},
      .after = {begin_search}});

  // Fitting the lever only prepares it: the pull is a click of its own, and its place takes input
  // from here on.
  armchair.Add(Use{.flag = "use_lever_4",
                   .item = "inv_lever_4",
                   .place = "obj_armchair_4_use_lever_4",
                   .needs = "win_mini_ho_armchair_4",
                   .refusal = {Caption("bbt_armchair_4_use_lever_4"), Sound("common/audio/level2/aud_xx_wires"),
                               Together({Play("anm_armchair_4_wire_xx"), Play("anm_armchair_4_xx")})},
                   .action = {Sound("common/audio/levelext/aud_use_lever_4_scientiststudy_4"),
                              Together({FadeIn("anm_armchair_4_clk_lever"), FadeOut("anm_armchair_4_wire_xx")})},
                   .in_room = {Show("spr_scientiststudy_4_armchair_4_lever")},
                   .in_zone = {Delete("obj_armchair_4_use_lever_4", "spr_armchair_4_close", "spr_armachair_4_switch"),
                               Hide("anm_armchair_4_wire_xx"), InputOn("obj_armchair_4_clk_lever_4"),
                               Show("anm_armchair_4_clk_lever")}});

  // The opening is played as an animation and then replaced by a still picture. The logo is
  // enabled only now, so it cannot be taken through the closed cover.
  armchair.Add(Click{
      .flag = "clk_lever_4",
      .place = "obj_armchair_4_clk_lever_4",
      .action = {Sound("common/audio/levelext/aud_clk_lever_4_scientiststudy_4"), Play("anm_armchair_4_clk_lever"),
                 Hide("anm_armchair_4_xx"), Show("anm_armchair_4_open"), Play("anm_armchair_4_open")},
      .in_room = {Delete("spr_scientiststudy_4_armchair_4_close"), Show("spr_scientiststudy_4_armchair_4_cap_op")},
      .in_zone = {Delete("obj_armchair_4_clk_lever_4"), Hide("anm_armchair_4_xx", "anm_armchair_4_open"),
                  Enable("spr_armchair_4_corporationlogo"), Frame("anm_armchair_4_clk_lever", 300),
                  Show("spr_armchair_4_open")}});

  armchair.Add(Take{.flag = "get_corporationlogo",
                    .object = "spr_armchair_4_corporationlogo",
                    .item = "inv_corporationlogo",
                    .in_room = {Delete("gfx_armchair_4_corporationlogo", "spr_scientiststudy_4_armchair_4_logo")}});
}

// The small search in the open bag. Gives the step that starts it.
Step ScientistsStudy::AddBagSearch(Zone& armchair) {
  const std::vector<MiniHoTask> tasks = {{"glove"}, {"brush"}, {"lipstick"}, {"hairbrush"}, {"toothbrush"}, {"cake"}};
  // True only between the start of the search and its win.
  const Condition running = {Started("win_mini_ho_armchair_4"), Not("win_mini_ho_armchair_4")};
  for (const MiniHoTask& task : tasks) {
    const std::string object = "spr_armchair_4_mini_ho_" + task.name;
    // Copies the object's name and the task, because the step runs long after this loop has ended.
    // For "glove" the object is "spr_armchair_4_mini_ho_glove".
    const Step find =
        Call([this, object, task] { small_searches().MiniHoTaskFind(object, task.name, "zz_armchair_4"); });
    // Input goes off before the find is reported, so a second press cannot report the same object
    // again. Presses outside a running search do nothing.
    armchair.BindPress(object, {When(running, {InputOff(object), find})});
  }

  // Covers both ways into the search: one already under way is resumed, otherwise a new one is set
  // up. With the bag still shut or the search won, neither happens.
  const Step prepare = When({"use_travelingbagsign", Not("win_mini_ho_armchair_4")},
                            {When(running, {Call([this] { small_searches().ProcessMiniHoStart("armchair_4"); })},
                                  {Call([this] { small_searches().InitMiniHo("armchair_4"); })})});
  const Step show_list =
      When(running, {Call([this, tasks] { small_searches().MiniHoTaskPanelShow(tasks, "zz_armchair_4"); })});
  // A player who leaves and returns gets the search and its list back, while closing the zone
  // takes the list off the screen.
  armchair.Add(Hooks{.pre_open = {prepare},
                     .open = {show_list},
                     .pre_close = {When(running, {Call([this] { ui().MiniHoHide(InterfaceWidget::MiniHO); })})}});

  // The win is not a Take, Use or Click row, so its hint is registered by hand. It is a copy of
  // the zone's own way with only the type changed.
  common_impl::HintRecord hint = armchair.way();
  hint.type = common_impl::HintType::Win;
  hints().Add("win_mini_ho_armchair_4", hint);
  armchair.Add(
      Consequence{.flag = "win_mini_ho_armchair_4",
                  .in_bar = {AddItem("inv_powder_4", "spr_armchair_4_win")},
                  .in_room = {Delete("spr_scientiststudy_4_armchair_4_ho"), Show("spr_scientiststudy_4_armchair_4_op")},
                  .in_zone = {Delete("obj_armchair_4_mini_ho_objects"), InputOn("obj_armchair_4_use_lever_4")}});
  // The list is shown only if the search is running, so the step that starts it has to come first.
  return InOrder({prepare, show_list});
}

}  // namespace levelext
