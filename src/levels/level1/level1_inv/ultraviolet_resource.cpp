/*
 * Sets up the close-up of the ultraviolet lamp as a chain of three steps. The battery is used
 * first, the button click names that step's flag in needs, and the click's in_zone list turns on
 * input for the radiator that the last step takes. For the first two steps in_zone repeats the
 * outcome of the action in settled form, Show where the action has FadeIn, so both lists have to
 * end in the same state.
 */
#include "levels/level1/level1_inv/inventory.h"

namespace level1 {

using namespace kit;

namespace {

constexpr Vec2 SWITCH_UP{146, -197};
constexpr Vec2 SWITCH_DOWN{143, -192};

// The button starts up, is down at 0.3 and reaches rest at 0.6. With SWITCH_UP as rest it springs
// back, with SWITCH_DOWN it stays pressed.
Step PressSwitch(Vec2 rest) {
  return InOrder(
      {Sound("common/audio/level1/aud_clk_button"),
       Animate("spr_ultravioletresource_button_1", PropXy::Pos, {{0, SWITCH_UP}, {0.3, SWITCH_DOWN}, {0.6, rest}})});
}

}  // namespace

void Inventory::AddUltravioletResource() {
  CloseUp& lamp =
      AddCloseUp({.item = "inv_ultravioletresource", .pays_after = {"use_battery", "clk_ultraviolet_button"}});

  lamp.Add(Use{
      .flag = "use_battery",
      .item = "inv_battery",
      .place = "obj_ultravioletresource_use_battery",
      .action = {Sound("common/audio/level1/aud_use_battery_ultravioletresource"),
                 Together(
                     {FadeIn("spr_ultravioletresource_battery"), FadeIn("spr_ultravioletresource_battery_shadow")})},
      .in_zone = {Delete("obj_ultravioletresource_use_battery"),
                  Show("spr_ultravioletresource_battery", "spr_ultravioletresource_battery_shadow"),
                  Picture("inv_ultravioletresource",
                          "assets/levels/level1/inv_deploy/inv_ultravioletresource/inv/inv_ultravioletradiator_1")}});

  // Position sets the button to SWITCH_DOWN, the same rest on which the action's press ends, so
  // the two have to change together.
  lamp.Add(Click{
      .flag = "clk_ultraviolet_button",
      .place = "obj_ultravioletresource_clk_button",
      .needs = "use_battery",
      .too_early = {Caption("bbt_ultravioletresource_use_battery"), PressSwitch(SWITCH_UP)},
      .action = {PressSwitch(SWITCH_DOWN), FadeIn("spr_ultravioletresource_light")},
      .in_zone = {Delete("obj_ultravioletresource_clk_button"),
                  Position("spr_ultravioletresource_button_1", SWITCH_DOWN), Show("spr_ultravioletresource_light"),
                  InputOn("spr_ultravioletresource_ultravioletradiator"),
                  Activate("gfx_ultravioletresource_ultravioletradiator"),
                  Picture("inv_ultravioletresource",
                          "assets/levels/level1/inv_deploy/inv_ultravioletresource/inv/inv_ultravioletradiator_2")}});

  lamp.Add(Take{.flag = "get_ultravioletradiator",
                .object = "spr_ultravioletresource_ultravioletradiator",
                .item = "inv_ultravioletradiator",
                .in_zone = {Delete("gfx_ultravioletresource_ultravioletradiator")}});
}

}  // namespace level1
