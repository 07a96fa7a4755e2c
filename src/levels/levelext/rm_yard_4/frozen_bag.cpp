/*
 * Sets up the frozen bag zone, where scissors can be taken and two buttons open the bag to free a
 * cover. Both buttons share one drop place and one refusal, and each checks the flag of the other
 * to learn whether it is the second. Once both flags are set, the place is deleted and the cover
 * is enabled.
 */
#include "levels/levelext/rm_yard_4/yard.h"

namespace levelext {

using namespace kit;

void Yard::AddFrozenBag() {
  Zone& bag = AddZone({.name = "zz_frozen_4",
                       .gate = "gzz_yard_4_frozen_4",
                       .frame = FrameKind::Under,
                       .finished_by = {"get_scissors_4", "get_cover_4", "use_lockbutton_4_1", "use_lockbutton_4_2"}});

  bag.Add(Take{.flag = "get_scissors_4",
               .object = "spr_frozen_4_scissors_4",
               .item = "inv_scissors_4",
               .in_room = {Delete("gfx_frozen_4_scissors_4", "spr_yard_4_frozen_4_scissors")}});
  bag.Add(Take{.flag = "get_cover_4",
               .object = "spr_frozen_4_cover_4",
               .item = "inv_cover_4",
               .in_bar = {NoDrag("inv_cover_4")},
               .in_room = {Delete("gfx_frozen_4_cover_4", "spr_yard_4_frozen_4_cover")}});

  // The closed picture is hidden while the animation stands in for it, then shown again. The
  // choice follows the buttons already in: button 1 gives xx_1, button 2 alone gives xx_2, none
  // gives the plain xx. Both together need no case, because the place is deleted by then.
  bag.Add(Refusal{
      {"obj_frozen_4_use_lockbutton_4_1"},
      {Caption("bbt_frozen_4_use_lockbutton_4_1"), Sound("common/audio/levelext/aud_xx_bag"),
       Hide("spr_frozen_4_close"),
       When("use_lockbutton_4_1", {PlayInstead("anm_frozen_4_clk_xx_1")},
            {When("use_lockbutton_4_2", {PlayInstead("anm_frozen_4_clk_xx_2")}, {PlayInstead("anm_frozen_4_clk_xx")})}),
       Show("spr_frozen_4_close")}});

  // Both buttons are dropped on the one place, in either order.
  const Condition both = {"use_lockbutton_4_1", "use_lockbutton_4_2"};
  struct Button {
    const char *flag, *item, *picture, *other;
  };
  for (const Button& button :
       {Button{"use_lockbutton_4_1", "inv_lockbutton_4_1", "spr_frozen_4_button_1", "use_lockbutton_4_2"},
        Button{"use_lockbutton_4_2", "inv_lockbutton_4_2", "spr_frozen_4_button_2", "use_lockbutton_4_1"}}) {
    // The action looks only at the other button, as its own flag is not set until later. If button
    // 2 comes first, only its picture fades in; button 1 then finds "use_lockbutton_4_2" set and
    // plays the opening.
    bag.Add(Use{
        .flag = button.flag,
        .item = button.item,
        .place = "obj_frozen_4_use_lockbutton_4_1",
        .action = {Sound("common/audio/levelext/aud_use_lockbutton_4_1_yard_4"), FadeIn(button.picture),
                   When(button.other, {Sound("common/audio/levelext/aud_bag_open"), Show("anm_frozen_4_open"),
                                       Hide("spr_frozen_4_close"), Play("anm_frozen_4_open")})},
        .in_room = {When(both, {Delete("spr_yard_4_frozen_4_bag_close"), Show("spr_yard_4_frozen_4_bag_open")})},
        .in_zone = {Show(button.picture),
                    When(both, {Delete("obj_frozen_4_use_lockbutton_4_1", "spr_frozen_4_close", "anm_frozen_4_open"),
                                Reveal("spr_frozen_4_open"), Enable("spr_frozen_4_cover_4")})}});
  }
}

}  // namespace levelext
