/*
 * Builds the synthesiser, which gets its power switch once both the keys and the music sheet are
 * in place, in either order. Clicking the switch opens the box with inv_freedomsymbol, the item
 * for the cap in the kitchen sink, and taking it closes the zone. The amulet and the fragment can
 * be collected apart from that chain. The toys answer clicks but advance nothing.
 */
#include "levels/level2/rm_nursery/nursery.h"

namespace level2 {

using namespace kit;

namespace {

void AddToys(Zone& synthesiser) {
  // The number ties a click area to its animation: for n = 2, obj_synthesiser_clk_bear_2 plays
  // anm_synthesiser_bear_2.
  for (const int n : {1, 2}) {
    synthesiser.Add(Refusal{{Join("obj_synthesiser_clk_bear_", n)},
                            {Caption("bbt_synthesiser_bear"), Sound("common/audio/level2/aud_xx_bear"),
                             Play(Join("anm_synthesiser_bear_", n))}});
    synthesiser.Add(Refusal{{Join("obj_synthesiser_clk_paw_", n)},
                            {Caption("bbt_nursery_bear_paw"), Sound("common/audio/level2/aud_xx_bear"),
                             Play(Join("anm_nursery_bear_paw_", n))}});
  }
  // The clicked animation stands in for the idle cat, which is then put back to frame 0.
  synthesiser.Add(Refusal{{"obj_synthesiser_clk_cat"},
                          {Caption("bbt_nursery_cat"), Sound("common/audio/level2/aud_xx_cat"),
                           PlayInstead("anm_nursery_cat_clk", "anm_nursery_cat"), Frame("anm_nursery_cat", 0)}});
}

}  // namespace

void Nursery::AddSynthesiser() {
  Zone& synthesiser = AddZone({.name = "zz_synthesiser",
                               .gate = "gzz_nursery_synthesiser",
                               .finished_by = {"get_freedomsymbol", "get_collect_2_2_8"}});

  AddToys(synthesiser);
  synthesiser.Add(Fragment{.name = "get_collect_2_2_8", .object = "spr_synthesiser_collect_8"});

  synthesiser.Add(Take{.flag = "get_stashpiece_2_3",
                       .object = "spr_synthesiser_stashpiece_2_3",
                       .item = "inv_stashpiece_2_3",
                       .in_room = {Delete("gfx_synthesiser_stashpiece_2_3", "spr_nursery_synthesiser_amulet_1")}});

  // Goes into .in_zone of both uses, because either can come second. With the keys in first,
  // use_musicsheet is unset and nothing appears; the sheet then finds both flags set. This relies
  // on a use raising its own flag before its .in_zone runs.
  const Step power_when_ready = When({"use_key_2_1", "use_musicsheet"}, {Reveal("obj_synthesiser_clk_power")});
  // Both keys share the item inv_key_2_1, so the two get flags are what shows that the pair is
  // complete. One use then fills both locks, which is why the places of both are deleted together.
  synthesiser.Add(Use{.flag = "use_key_2_1",
                      .item = "inv_key_2_1",
                      .place = "obj_synthesiser_use_key_2_1",
                      .needs = {"get_key_2_1", "get_key_2_2"},
                      .action = {Sound("common/audio/level2/aud_use_key_2_1_nursery"),
                                 Together({FadeIn("spr_synthesiser_key_1"), FadeIn("spr_synthesiser_key_2")})},
                      .in_room = {Show("spr_nursery_synthesiser_obj_1", "spr_nursery_synthesiser_obj_2")},
                      .in_zone = {Delete("obj_synthesiser_use_key_2_1", "obj_synthesiser_use_key_2_2"),
                                  Show("spr_synthesiser_key_1", "spr_synthesiser_key_2"), power_when_ready}});

  synthesiser.Add(Use{
      .flag = "use_musicsheet",
      .item = "inv_musicsheet",
      .place = "obj_synthesiser_use_musicsheet",
      .action = {Sound("common/audio/level2/aud_use_musicsheet_nursery"), FadeIn("spr_synthesiser_shadow_notes")},
      .in_room = {Show("spr_nursery_synthesiser_notes")},
      .in_zone = {Delete("obj_synthesiser_use_musicsheet"), Show("spr_synthesiser_shadow_notes"), power_when_ready}});

  // The symbol gets its input here, so it cannot be taken before the box is open.
  synthesiser.Add(
      Click{.flag = "clk_power",
            .place = "obj_synthesiser_clk_power",
            .action = {Sound("common/audio/level2/aud_open_synthesiser_hide"), Play("anm_synthesiser_open")},
            .in_room = {Show("spr_nursery_synthesiser_box")},
            .in_zone = {Reveal("spr_synthesiser_box"), InputOn("spr_synthesiser_freedomsymbol"),
                        Delete("obj_synthesiser_clk_power", "anm_synthesiser_open")}});

  synthesiser.Add(Take{.flag = "get_freedomsymbol",
                       .object = "spr_synthesiser_freedomsymbol",
                       .item = "inv_freedomsymbol",
                       .in_room = {Delete("spr_nursery_synthesiser_amulet_2", "gfx_synthesiser_freedomsymbol")},
                       .after = {CloseZone()}});
}

}  // namespace level2
