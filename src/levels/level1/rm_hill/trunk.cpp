/*
 * Builds the trunk close-up, which holds two chains of steps. Taking the elf allows the order
 * symbol to open the trunk, where the wrench has to be taken before the toolbox; at the fuel tank,
 * the cap, the hose and the bottle follow one another. The order is kept by needs flags and by
 * places that the step before reveals or enables. The elf's sound and the tutorial pages are
 * handled by the zone's hooks and by the items' own scripts.
 */
#include "levels/common/tutorial.h"
#include "levels/level1/rm_hill/hill.h"

namespace level1 {

using namespace kit;

void Hill::AddTrunk() {
  Zone& trunk = AddZone({.name = "zz_trunk",
                         .gate = "gzz_hill_trunk",
                         .frame = FrameKind::Under,
                         .finished_by = {"get_bottlewithfuel", "get_collect_2_1_1"}});

  // Asked each time the zone is about to close, because the sidewalk marks this page too: a player
  // who has already been there is not sent to it again.
  const Condition sidewalk_not_pointed_out = [this] { return !tutorial().IsPageShown("tutorial_page_3"); };
  // The elf's sound is stopped both here on leaving and in the elf's own Take, since either can
  // come first.
  trunk.Add(Hooks{.pre_open = {When(Not("get_elf_1_1"), {Ambience("common/audio/level1/aud_elf_smal_env")})},
                  .pre_close = {When({"get_elf_1_1", sidewalk_not_pointed_out}, {TutorialShow("tutorial_page_3")})},
                  .close = {StopAmbience("common/audio/level1/aud_elf_smal_env")}});

  // The order symbol's script switches on the input of this note when the trunk opens.
  trunk.Add(Note{.object = "spr_trunk_note", .caption = "bbt_trunk_paper"});
  trunk.Add(Fragment{.name = "get_collect_2_1_1", .object = "spr_trunk_collect_2"});

  trunk.Add(Take{.flag = "get_elf_1_1",
                 .object = "vid_trunk_elf",
                 .item = "inv_elf_1_1",
                 .in_room = {Delete("gfx_trunk_elf_1_1", "vid_hill_elf")},
                 .after = {StopAmbience("common/audio/level1/aud_elf_smal_env"), TutorialSetShown("tutorial_page_2")}});

  // The symbol fades in on the closed trunk and is hidden with it just before the opening
  // animation appears. When that has played, the still obj_trunk_open replaces it, and the wrench
  // and the note can be used.
  trunk.Add(Use{.flag = "use_ordersymbol",
                .item = "inv_ordersymbol",
                .place = "obj_trunk_use_ordersymbol",
                .needs = "get_elf_1_1",
                .gate_needs = "get_elf_1_1",
                .refusal = {Caption("bbt_trunk_use_ordersymbol"), Sound("common/audio/level1/aud_xx_trunk"),
                            Play("anm_trunk_trunk_xx")},
                .action = {Sound("common/audio/level1/aud_use_ordersymbol_hill"), FadeIn("spr_trunk_close_amulet"),
                           Hide("anm_trunk_trunk_xx", "spr_trunk_close_amulet"), Show("anm_trunk_open_trunk"),
                           Play("anm_trunk_open_trunk")},
                .in_room = {Show("spr_hill_trunk_open")},
                .in_zone = {Delete("obj_trunk_use_ordersymbol", "spr_trunk_close_amulet", "anm_trunk_trunk_xx",
                                   "anm_trunk_open_trunk"),
                            Enable("spr_trunk_wrench"), Show("obj_trunk_open"), InputOn("spr_trunk_note")}});

  // Also enables the toolbox, which names get_wrench in its needs as well, so the order does not
  // rest on the picture alone.
  trunk.Add(Take{.flag = "get_wrench",
                 .object = "spr_trunk_wrench",
                 .item = "inv_wrench",
                 .in_room = {Delete("gfx_trunk_wrench", "spr_hill_trunk_wrench"), Enable("spr_trunk_toolbox")}});

  // The other half of the disk's check in the cabin: page 8 appears with the toolbox if the disk
  // is already taken, and otherwise with the disk.
  trunk.Add(Take{.flag = "get_toolbox",
                 .object = "spr_trunk_toolbox",
                 .item = "inv_toolbox",
                 .needs = "get_wrench",
                 .in_bar = {NoDrag("inv_toolbox")},
                 .in_room = {Delete("gfx_trunk_toolbox", "spr_hill_trunk_box")},
                 .after = {When("get_disk", {TutorialShow("tutorial_page_8")})}});

  // Needs no item, so a press is enough; the place for the hose is revealed here and not before.
  trunk.Add(Click{.flag = "clk_gasolinetankcap",
                  .place = "obj_trunk_clk_gasolinetankcap",
                  .action = {Sound("common/audio/level1/aud_clk_cup"), Play("anm_trunk_clk_cap")},
                  .in_room = {Delete("spr_hill_trunk_cover")},
                  .in_zone = {Delete("obj_trunk_clk_gasolinetankcap", "spr_trunk_cap", "anm_trunk_clk_cap"),
                              Reveal("obj_trunk_use_hose")}});

  // The hose's animation is left at frame 150 and not deleted, so the hose stays in view while the
  // bottle is filled.
  trunk.Add(
      Use{.flag = "use_hose",
          .item = "inv_hose",
          .place = "obj_trunk_use_hose",
          .needs = "clk_gasolinetankcap",
          .gate_needs = "clk_gasolinetankcap",
          .refusal = {Caption("bbt_trunk_use_hose")},
          .action = {Sound("common/audio/level1/aud_use_hose_hill"), Play("anm_trunk_use_hose")},
          .in_room = {Show("spr_hill_trunk_hose")},
          .in_zone = {Delete("obj_trunk_use_hose"), Reveal("obj_trunk_use_bottle"), Frame("anm_trunk_use_hose", 150)}});

  // The full bottle is collected without a press, because Perform sets off its Take. This comes in
  // after, when the in_zone script has already revealed the bottle that the Take works on.
  trunk.Add(
      Use{.flag = "use_bottle",
          .item = "inv_bottle",
          .place = "obj_trunk_use_bottle",
          .needs = "use_hose",
          .gate_needs = "use_hose",
          .refusal = {Caption("bbt_trunk_use_bottle")},
          .action = {Sound("common/audio/level1/aud_use_bottle_hill"), Play("anm_trunk_use_bottle")},
          .in_zone = {Delete("obj_trunk_use_bottle", "anm_trunk_use_bottle"),
                      Show("spr_trunk_bottle_over", "gfx_trunk_bottlewithfuel"), Reveal("spr_trunk_bottlewithfuel")},
          .after = {Perform("get_bottlewithfuel")}});

  // The flag is the last of the tank's chain, so naming it in the zone's finished_by covers the
  // cap, the hose and the bottle too.
  trunk.Add(Take{.flag = "get_bottlewithfuel",
                 .object = "spr_trunk_bottlewithfuel",
                 .item = "inv_bottlewithfuel",
                 .in_bar = {Show("spr_lighter_plus_light")},
                 .in_room = {Delete("gfx_trunk_bottlewithfuel")}});
}

}  // namespace level1
