/*
 * Builds the lantern's close-up as a chain: the cap comes off, the lamp goes in, the cap goes back
 * on, the button lights the lamp and the bright lantern is taken. The in_zone steps of each row
 * turn on the input that the next one needs, which keeps the order. Opening and closing share one
 * press place, whose press picks the row by whether the lamp is in.
 */
#include "levels/level1/level1_inv/inventory.h"

namespace level1 {

using namespace kit;

namespace {

// The cap is lifted, carried aside and put down, turning all the way.
constexpr Vec2 CAP_ON{-6, -252};
constexpr Vec2 CAP_LIFTED{-6, -350};
constexpr Vec2 CAP_ASIDE{-287, -350};
constexpr Vec2 CAP_OFF{-287, 75};
// In radians, about 95 degrees, so the cap ends slightly past lying flat on its side.
constexpr double CAP_OFF_ANGLE = 1.65806;
// The cap's press place lies over the closed cap; once the cap lies aside on its side, the place goes with it.
constexpr Vec2 CAP_OFF_PLACE{-280, 75};
constexpr Vec2 CAP_OFF_PLACE_SIZE{170, 320};

Step CapPlaceAside() {
  return Change("obj_lantern_clk_cap", [](const Obj& place) {
    place.SetPos(CAP_OFF_PLACE).SetInputRect(Rect::Around({}, CAP_OFF_PLACE_SIZE));
  });
}

// Three legs of 0.6 take the cap through the four points, and the turn spans the full 1.8. Closing
// passes the same points in reverse with the angles swapped, so it retraces the opening.
Step CarryCap(const std::array<Vec2, 4>& path, double from_angle, double to_angle) {
  return Together(
      {Animate("spr_lantern_cap", PropXy::Pos, {{0, path[0]}, {0.6, path[1]}, {1.2, path[2]}, {1.8, path[3]}}),
       Animate("spr_lantern_cap", Prop::Ang, {{0, from_angle}, {1.8, to_angle}})});
}

}  // namespace

void Inventory::AddLantern() {
  CloseUp& lantern =
      AddCloseUp({.item = "inv_lantern", .pays_after = {"clk_open_cap", "use_lamp", "clk_close_cap", "clk_button"}});

  // The place goes dead until the lamp is in, because a press before that would perform this same
  // row again. The cap's final position and angle are also set outright, so the end state does not
  // depend on the animation having played.
  lantern.Add(Click{.flag = "clk_open_cap",
                    .place = "obj_lantern_clk_cap",
                    .action = {Sound("common/audio/level1/aud_open_lamp"),
                               CarryCap({CAP_ON, CAP_LIFTED, CAP_ASIDE, CAP_OFF}, 0, CAP_OFF_ANGLE)},
                    .in_zone = {InputOff("obj_lantern_clk_cap"), Position("spr_lantern_cap", CAP_OFF), CapPlaceAside(),
                                Set("spr_lantern_cap", Prop::Ang, CAP_OFF_ANGLE), InputOn("obj_lantern_use_lamp"),
                                Picture("inv_lantern", "assets/levels/level1/inv_deploy/inv_lantern/inv/inv_lantern_4"),
                                When(Not("get_lamp"), {Hide("spr_lantern_plus_light")})}});

  // Meanwhile lets the bulb drop from -300 to -2 during the fade-in that follows it. The last step
  // wakes the cap's place again, now for closing.
  lantern.Add(Use{.flag = "use_lamp",
                  .item = "inv_lamp",
                  .place = "obj_lantern_use_lamp",
                  .needs = "clk_open_cap",
                  .action = {Sound("common/audio/level1/aud_use_lamp_lantern"),
                             Meanwhile({Animate("spr_lantern_bulb", Prop::PosY, {{0, -300}, {0.6, -2}})}),
                             FadeIn("spr_lantern_bulb")},
                  .in_zone = {Delete("obj_lantern_use_lamp"), Show("inv_lantern_2"), Reveal("spr_lantern_bulb"),
                              InputOn("obj_lantern_clk_cap")}});

  // The shared place is deleted for good here: with the lamp in, another press would only ask for
  // this row again.
  lantern.Add(Click{
      .flag = "clk_close_cap",
      .place = "obj_lantern_clk_cap",
      .action = {Sound("common/audio/level1/aud_close_lamp"),
                 CarryCap({CAP_OFF, CAP_ASIDE, CAP_LIFTED, CAP_ON}, CAP_OFF_ANGLE, 0)},
      .in_zone = {Delete("obj_lantern_clk_cap"), Position("spr_lantern_cap", CAP_ON),
                  Set("spr_lantern_cap", Prop::Ang, 0), InputOn("obj_lantern_clk_button"),
                  Picture("inv_lantern", "assets/levels/level1/rm_entrancehall/zz_solarsystem/inv/inv_lantern")}});
  // The two rows share their place.
  lantern.BindPress("obj_lantern_clk_cap", {When("use_lamp", {Perform("clk_close_cap")}, {Perform("clk_open_cap")})});

  // Until the cap is closed on the lamp, the switch's press place takes no input and the place under it answers.
  lantern.Add(
      Refusal{{"obj_lantern_switch_remark"},
              {When("use_lamp", {Caption("bbt_lantern_clk_button_open")}, {Caption("bbt_lantern_clk_button_empty")})}});

  // The button takes input only after clk_close_cap has turned it on. Its place is deleted
  // afterwards, so the lamp is lit once and cannot be switched off.
  lantern.Add(Click{.flag = "clk_button",
                    .place = "obj_lantern_clk_button",
                    .action = {Sound("common/audio/level1/aud_clk_lamp"), Play("anm_lantern_button"),
                               FadeIn("spr_lantern_light_add")},
                    .in_zone = {Delete("obj_lantern_clk_button"), Frame("anm_lantern_button", 350),
                                Show("inv_lantern_add", "spr_lantern_light_add", "gfx_lantern_brightlantern"),
                                InputOn("obj_lantern_get")}});

  // The place that takes the press and the picture the item flies from are separate objects here.
  lantern.Add(Take{.flag = "get_brightlantern",
                   .object = "obj_lantern_get",
                   .item = "inv_brightlantern",
                   .flies_from = "spr_lantern_brightlantern",
                   .in_zone = {Delete("gfx_lantern_brightlantern")}});
}

}  // namespace level1
