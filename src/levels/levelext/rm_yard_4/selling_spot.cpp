/*
 * Sets up the stall, a chain that ends in a separate search. Using the elf brings out a button and
 * a symbol, and taking the button makes the symbol draggable. That symbol and a second one from
 * the inventory go into the shutters in either order, and the later one opens them. Closing the
 * zone after that leads into the search, whose gate also stands open in the yard until it is won.
 */
#include "levels/levelext/rm_yard_4/yard.h"

namespace levelext {

using namespace kit;

void Yard::AddSellingSpot() {
  Zone& stall =
      AddZone({.name = "zz_sellingspot",
               .gate = "gzz_yard_4_sellingspot",
               .finished_by = {"get_lockbutton_4_2", "use_elf_4_2", "use_tradesymbol_4_2", "use_tradesymbol_4_1"}});

  // Both objects are shown here, but only the button is enabled. The symbol stays out of reach
  // until "get_lockbutton_4_2" is taken, whose in_room step enables it.
  stall.Add(Use{.flag = "use_elf_4_2",
                .item = "inv_elf_4",
                .place = "obj_sellingspot_use_elf_4",
                .returns_from = "spr_sellingspot_elf_end",
                .action = {Sound("common/audio/levelext/aud_use_elf_4_yard_4"), Play("vid_sellingspot_use_elf")},
                .in_zone = {Delete("obj_sellingspot_use_elf_4", "vid_sellingspot_use_elf"),
                            Show("spr_sellingspot_tradesymbol_4_2", "spr_sellingspot_lockbutton_4_2"),
                            Enable("spr_sellingspot_lockbutton_4_2")}});

  stall.Add(Take{.flag = "get_lockbutton_4_2",
                 .object = "spr_sellingspot_lockbutton_4_2",
                 .item = "inv_lockbutton_4_2",
                 .in_room = {Delete("gfx_sellingspot_lockbutton_4_2"), Enable("spr_sellingspot_tradesymbol_4_2")}});

  // The symbols go in in either order, and the second opens the shutters on the search.
  const Condition both = {"use_tradesymbol_4_1", "use_tradesymbol_4_2"};
  // Shared by both symbols. The closed picture gives way to the shaking shutters, and a symbol
  // already set in shakes along with them: with only symbol 1 in, xx and xx_1 play together. All
  // three animations are hidden before the closed picture returns.
  const Script rattle = {
      Caption("bbt_sellingspot_use_tradesymbol_4_1"),
      Sound("common/audio/levelext/aud_xx_wood_latch"),
      Show("anm_sellingspot_xx"),
      Hide("spr_sellingspot_close"),
      Together({Play("anm_sellingspot_xx"),
                When("use_tradesymbol_4_1", {Show("anm_sellingspot_xx_1"), Play("anm_sellingspot_xx_1")}),
                When("use_tradesymbol_4_2", {Show("anm_sellingspot_xx_2"), Play("anm_sellingspot_xx_2")})}),
      Hide("anm_sellingspot_xx", "anm_sellingspot_xx_1", "anm_sellingspot_xx_2"),
      Show("spr_sellingspot_close")};
  const Step set_in = Sound("common/audio/levelext/aud_use_tradesymbol_4_1_yard_4");
  const Script swing_open = {Sound("common/audio/levelext/aud_wood_shutters_open"), Show("anm_sellingspot_open_door"),
                             Hide("spr_sellingspot_close"), Play("anm_sellingspot_open_door")};
  // These two steps run with the flag of the placed symbol already set, so they can ask for both.
  // The actions below run earlier and must ask for the other symbol only.
  const Step open_in_room = When(both, {OpenGate("gho_yard_4_commercial"), Show("spr_yard_4_sellingspot_open"),
                                        Delete("spr_yard_4_sellingspot_close")});
  const Step open_in_zone =
      When(both, {Show("spr_sellingspot_open"), Delete("spr_sellingspot_close", "anm_sellingspot_open_door")});

  stall.Add(
      Use{.flag = "use_tradesymbol_4_1",
          .item = "inv_tradesymbol_4_1",
          .place = "obj_sellingspot_use_tradesymbol_4_1",
          .refusal = rattle,
          .action = {set_in, FadeIn("spr_sellingspot_amulet_1"), When("use_tradesymbol_4_2", swing_open)},
          .in_room = {Show("spr_yard_4_sellingspot_planet_1"), open_in_room},
          .in_zone = {Delete("obj_sellingspot_use_tradesymbol_4_1"), Show("spr_sellingspot_amulet_1"), open_in_zone}});

  // This symbol never enters the inventory: the item is the sprite lying in the zone. It is hidden
  // first in the action, or it would be seen next to the copy fading in at its place.
  stall.Add(Use{.flag = "use_tradesymbol_4_2",
                .item = "spr_sellingspot_tradesymbol_4_2",
                .place = "obj_sellingspot_use_tradesymbol_4_2",
                .refusal = rattle,
                .action = {Hide("spr_sellingspot_tradesymbol_4_2"), set_in, FadeIn("spr_sellingspot_amulet_2"),
                           When("use_tradesymbol_4_1", swing_open)},
                .in_room = {Show("spr_yard_4_sellingspot_planet_2"), open_in_room},
                .in_zone = {Delete("obj_sellingspot_use_tradesymbol_4_2", "spr_sellingspot_tradesymbol_4_2"),
                            Show("spr_sellingspot_amulet_2"), open_in_zone}});
  // The dragged item is a scene object, so its depth and pick-up sound are set here by hand. The
  // handler keeps this, so it must not outlive the room.
  obj("spr_sellingspot_tradesymbol_4_2").On(Trigger::DragStart, [this] {
    Run({Set("spr_sellingspot_tradesymbol_4_2", Prop::PosZ, 4), Sound("common/audio/aud_get")});
  });

  // The search is offered on closing the zone, not at the moment the shutters open, so the player
  // sees the opening to its end.
  stall.Add(Hooks{.close = {When(both, {LeadInto("ho_commercial", "tmr_yard_4_gotoho", "win_commercial")})}});
  Add(Challenge{.flag = "win_commercial",
                .location = "ho_commercial",
                .gate = "gho_yard_4_commercial",
                .in_room = {Delete("gho_yard_4_commercial")}});
}

}  // namespace levelext
