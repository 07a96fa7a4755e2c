/*
 * Describes the close-ups of three inventory items that need two parts each: the drawer, the
 * backpack and the pole. The drawer and the pole accept their parts in either order, so each Use
 * checks the other's flag to tell whether it is the first or the second. The backpack has a fixed
 * order, set by needs and by input that the first step turns on. As action, in_bar and in_zone ask
 * the same question separately, a change to the order rules has to be made in all three.
 */
#include "levels/level3/level3_inv/inventory.h"

namespace level3 {

using namespace kit;

void Inventory::AddDrawerWithHandle() {
  CloseUp& drawer =
      AddCloseUp({.item = "inv_drawerwithhandle", .pays_after = {"use_drawerpart_3_1", "use_drawerpart_3_2"}});

  // Both parts go onto one place, in either order, and the second opens the cover.
  const struct {
    // The last two fields hold the flags of the opposite part, so the two rows must mirror each
    // other.
    std::string flag, item, picture, sound, icon, other_taken, other_used;
  } parts[] = {
      {"use_drawerpart_3_1", "inv_drawerpart_3_1", "spr_drawerwithhandle_drawerpart_3_1",
       "common/audio/level3/aud_use_drawerpart_3_1_drawerwithhandle",
       "assets/levels/level3/rm_infrontoflaboratory/inv/inv_drawerwithhandle_amulet_1", "get_drawerpart_3_2",
       "use_drawerpart_3_2"},
      {"use_drawerpart_3_2", "inv_drawerpart_3_2", "spr_drawerwithhandle_drawerpart_3_2",
       "common/audio/level3/aud_use_drawerpart_3_2_drawerwithhandle",
       "assets/levels/level3/rm_infrontoflaboratory/inv/inv_drawerwithhandle_amulet_2", "get_drawerpart_3_1",
       "use_drawerpart_3_1"},
  };
  // Say part 1 is used first: use_drawerpart_3_2 is not raised, so the part just fades in and the
  // icon gets its amulet_1 picture. Part 2 then finds use_drawerpart_3_1 raised, opens the cover
  // and sets the opened icon. With both flags raised, each Use picks that same opened icon, so it
  // does not matter which in_bar runs last.
  for (const auto& part : parts) {
    // The light goes out only if the other part has not been taken yet. If it has, there is still
    // something to use here and the light is left on.
    drawer.Add(Use{
        .flag = part.flag,
        .item = part.item,
        .place = "obj_drawerwithhandle_use_drawerpart",
        .action = {Sound(part.sound), Animate(part.picture, Prop::Alp, {{0, 0}, {0.3, 1}, {0.6, 1}}),
                   When(part.other_used,
                        {Sound("common/audio/level3/aud_open_wood_cover"), Hide("spr_drawerwithhandle_cover"),
                         Visible("anm_drawerwithhandle_open"), Play("anm_drawerwithhandle_open")})},
        .in_bar = {When(Not(part.other_taken), {Hide("spr_drawerwithhandle_plus_light")}),
                   When(part.other_used,
                        {Picture(
                            "inv_drawerwithhandle",
                            "assets/levels/level3/inv_deploy/inv_drawerwithhandle/inv/inv_drawerwithhandle_op_obj")},
                        {Picture("inv_drawerwithhandle", part.icon)})},
        .in_zone = {
            Show(part.picture),
            When(part.other_used, {Delete("obj_drawerwithhandle_use_drawerpart", "spr_drawerwithhandle_cover",
                                          "anm_drawerwithhandle_open"),
                                   InputOn("spr_drawerwithhandle_drawer"), Enable("spr_drawerwithhandle_wrench_3")})}});
  }
  // Both parts share one place, so the refusal is added once for that place instead of in each
  // Use.
  drawer.Add(Refusal{{"obj_drawerwithhandle_use_drawerpart"},
                     {Caption("bbt_drawerwithhandle_use_drawerpart_3_1"),
                      Sound("common/audio/level3/aud_xx_wood_cover"), Nudge("spr_drawerwithhandle_cover", {0, -2})}});

  // The wrench is enabled by whichever part goes in second.
  drawer.Add(Take{.flag = "get_wrench_3",
                  .object = "spr_drawerwithhandle_wrench_3",
                  .item = "inv_wrench_3",
                  .in_zone = {Delete("gfx_drawerwithhandle_wrench_3")}});
}

void Inventory::AddBackpack() {
  // Rust remover first, zip slider second: the slider's place gets its input when the rust is
  // deleted.
  CloseUp& backpack = AddCloseUp({.item = "inv_backpack_3", .pays_after = {"use_untirust_3", "use_zipslider_3"}});

  // The light goes out if the slider is already used or not yet taken. It stays on in the one
  // remaining case, with the slider taken and still to be used.
  backpack.Add(
      Use{.flag = "use_untirust_3",
          .item = "inv_untirust_3",
          .place = "obj_backpack_3_use_untirust_3",
          .refusal = {Caption("bbt_backpack_3_use_antirust_3"), Show("anm_backpack_3_xx"), Play("anm_backpack_3_xx"),
                      Hide("anm_backpack_3_xx")},
          .action = {Sound("common/audio/level3/aud_use_untirust_3_backpack_3"), Play("anm_backpack_3_use_antirust")},
          .in_bar = {When(Any({"use_zipslider_3", Not("get_zipslider_3")}), {Hide("spr_backpack_3_plus_light")}),
                     Picture("inv_backpack_3", "assets/levels/level3/rm_yard_3/zz_loader/inv/inv_backpack_3_antirust")},
          .in_zone = {
              Delete("obj_backpack_3_use_untirust_3", "spr_backpack_3_backpack_rust", "anm_backpack_3_use_antirust"),
              InputOn("obj_backpack_3_use_zipslider_3")}});

  // needs keeps the slider from working on a rusty zip. The open backpack stays invisible until
  // 1.4 and is fully there at 1.45, so it replaces the animation near its end instead of fading in
  // over it. Frame 200 gives in_zone the opened look without playing anything.
  backpack.Add(Use{
      .flag = "use_zipslider_3",
      .item = "inv_zipslider_3",
      .place = "obj_backpack_3_use_zipslider_3",
      .needs = "use_untirust_3",
      .refusal = {Caption("bbt_backpack_3_use_zipslider_3"), Show("anm_backpack_3_xx_2"), Play("anm_backpack_3_xx_2"),
                  Hide("anm_backpack_3_xx_2")},
      .action = {Sound("common/audio/level3/aud_use_zipslider_3_backpack_3"), Play("anm_backpack_3_use_slider"),
                 Hide("anm_backpack_3_use_slider"), Show("anm_backpack_3_open"),
                 Together({Play("anm_backpack_3_open"),
                           Animate("spr_backpack_3_backpack_open", Prop::Alp, {{0, 0}, {1.4, 0}, {1.45, 1}})})},
      .in_bar = {Picture("inv_backpack_3", "assets/levels/level3/inv_deploy/inv_backpack_3/inv/inv_backpack_3_op_obj"),
                 Hide("spr_backpack_3_plus_light")},
      .in_zone = {
          Delete("obj_backpack_3_use_zipslider_3", "spr_backpack_3_backpack_close", "anm_backpack_3_use_slider"),
          Show("anm_backpack_3_open"), Frame("anm_backpack_3_open", 200), Reveal("spr_backpack_3_backpack_open")}});

  // The wire and the knife can be taken in either order. The icon set by a Take shows the item
  // that is left: taking the wire leads to the picture ending in _knife, and taking the knife to
  // the one ending in _wire.
  backpack.Add(
      Take{.flag = "get_wire_3_2",
           .object = "spr_backpack_3_wire_3_2",
           .item = "inv_wire_3_2",
           .in_bar = {Picture("inv_backpack_3",
                              "assets/levels/level3/inv_deploy/inv_backpack_3/inv/inv_backpack_3_op_obj_knife")},
           .in_zone = {Delete("gfx_backpack_3_wire_3_2")}});
  backpack.Add(
      Take{.flag = "get_knife_3",
           .object = "spr_backpack_3_knife_3",
           .item = "inv_knife_3",
           .in_bar = {Picture("inv_backpack_3",
                              "assets/levels/level3/inv_deploy/inv_backpack_3/inv/inv_backpack_3_op_obj_wire")},
           .in_zone = {Delete("gfx_backpack_3_knife_3")}});
}

// The glue and the fragment come in either order, and the second joins the pole.
void Inventory::AddPole() {
  CloseUp& pole = AddCloseUp({.item = "inv_pole_3", .pays_after = {"use_glue_3", "use_polefragment"}});

  // join plays the joining and joined sets its outcome. Both uses share them, so the pole ends up
  // the same whichever part came last.
  const Step join = InOrder({Hide("spr_pole_3_short"), Show("anm_pole_3_trumpet2"), Play("anm_pole_3_trumpet2")});
  // Frame 255 stands in for the played animation. The long pole's input is turned on nowhere else
  // in this close-up, so it cannot be taken before both parts are in.
  const Step joined = InOrder({Hide("spr_pole_3_short"), Frame("anm_pole_3_trumpet2", 255),
                               Activate("gfx_pole_3_longpole"), InputOn("obj_pole_3_get_longpole")});
  const Step joined_icon = Picture("inv_pole_3", "assets/levels/level3/inv_deploy/inv_pole_3/inv/inv_longpole");

  // With the glue already on, the fragment goes straight into the joining; otherwise its short
  // piece fades in and waits. In in_zone, Show has to come before joined, which hides the short
  // piece again.
  pole.Add(
      Use{.flag = "use_polefragment",
          .item = "inv_polefragment",
          .place = "obj_pole_3_use_polefragment",
          .action = {Sound("common/audio/level3/aud_use_polefragment_pole_3"),
                     When("use_glue_3", {join}, {FadeIn("spr_pole_3_short")})},
          .in_bar = {When(Not("get_glue_3"), {Hide("spr_pole_3_plus_light")}),
                     When("use_glue_3", {joined_icon},
                          {Picture("inv_pole_3", "assets/levels/level3/inv_deploy/inv_pole_3/inv/inv_longpole_2")})},
          .in_zone = {Delete("obj_pole_3_use_polefragment"), Show("spr_pole_3_short"), When("use_glue_3", {joined})}});

  // The glue's own animation plays before the joining. If the fragment is not there yet, in_zone
  // leaves anm_pole_3_trumpet2 visible, ready for the fragment to join.
  pole.Add(Use{
      .flag = "use_glue_3",
      .item = "inv_glue_3",
      .place = "obj_pole_3_use_glue_3",
      .action = {Sound("common/audio/level3/aud_use_glue_3_pole_3"), Play("anm_pole_3_trumpet"),
                 When("use_polefragment", {join})},
      .in_bar = {When(Not("get_polefragment"), {Hide("spr_pole_3_plus_light")}),
                 When("use_polefragment", {joined_icon},
                      {Picture("inv_pole_3", "assets/levels/level3/rm_yard_3/zz_warehousedoor/inv/inv_pole_3_glue")})},
      .in_zone = {Delete("obj_pole_3_use_glue_3", "anm_pole_3_trumpet"), Show("anm_pole_3_trumpet2"),
                  When("use_polefragment", {joined})}});

  // The object to press is a plain zone and not a picture of the pole, so this Take names its own
  // starting point for the flight and its own place for the hint.
  pole.Add(Take{.flag = "get_longpole",
                .object = "obj_pole_3_get_longpole",
                .item = "inv_longpole",
                .flies_from = "deploy_inv_pole_3",
                .hint_at = "obj_pole_3_hint",
                .in_zone = {Delete("gfx_pole_3_longpole")}});
}

}  // namespace level3
