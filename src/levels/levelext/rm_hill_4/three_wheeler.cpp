/*
 * Builds the three-wheeler zone out of three branches that do not wait for each other. Taking the
 * elf frees a fragment, the scissors free the crowbar, and the handle leads to the pliers, which
 * open the door to the oil and to the cap with the wrench behind it. Within a branch each step
 * enables the next one's sprite or input, so the end states carry the order as much as the needs
 * fields do.
 */
#include "levels/levelext/rm_hill_4/hill.h"

namespace levelext {

using namespace kit;

void Hill::AddThreeWheeler() {
  constexpr const char* ELF_SOUNDS = "common/audio/level1/aud_elf_smal_env";
  // The scissors, pliers and screwdriver flags are left out of finished_by because listed takes
  // imply them: the crowbar is enabled by the scissors, the oil by the pliers and the wrench by
  // the screwdriver.
  Zone& van = AddZone({.name = "zz_threewheeler",
                       .gate = "gzz_hill_4_threewheeler",
                       .frame = FrameKind::Under,
                       .finished_by = {"get_elf_4", "get_crowbar_4", "get_oil_4", "get_wrench_4",
                                       "clk_threewheeler_handle", "get_collect_2_4_2"}});
  // Starts the elf's sounds just while it is still here. The stop on closing has no condition, so
  // they cannot follow the player out into the room.
  van.Add(Hooks{.pre_open = {When(Not("get_elf_4"), {Ambience(ELF_SOUNDS)})}, .close = {StopAmbience(ELF_SOUNDS)}});

  // The fragment's sprite gets its input here, so it can be picked up only after the elf is gone.
  // The sounds are stopped here too, since the zone stays open after the take.
  van.Add(Take{.flag = "get_elf_4",
               .object = "vid_threewheeler_elf",
               .item = "inv_elf_4",
               .in_room = {Delete("gfx_threewheeler_elf_4", "vid_threewheeler_elf", "vid_hill_4_elf"),
                           InputOn("spr_threewheeler_collect_2")},
               .after = {StopAmbience(ELF_SOUNDS)}});
  van.Add(Fragment{.name = "get_collect_2_4_2", .object = "spr_threewheeler_collect_2"});

  // The rattling scrap is hidden before the cutting animation is shown, so the two do not overlap.
  // The end state shows that animation at frame 200 without playing it, which gives the cut scrap
  // again whenever the state is set anew.
  van.Add(Use{
      .flag = "use_scissors_4",
      .item = "inv_scissors_4",
      .place = "obj_threewheeler_use_scissors_4",
      .refusal = {Caption("bbt_threewheeler_use_scissors_4"), Sound("common/audio/levelext/aud_xx_metal_junk"),
                  Play("anm_threewheeler_scrap_xx")},
      .action = {Sound("common/audio/levelext/aud_use_scissors_4_hill_4"), Hide("anm_threewheeler_scrap_xx"),
                 Show("anm_threewheeler_use_scissors"), Play("anm_threewheeler_use_scissors")},
      .in_zone = {Delete("obj_threewheeler_use_scissors_4", "spr_threewheeler_over_scrap", "anm_threewheeler_scrap_xx"),
                  Show("anm_threewheeler_use_scissors"), Frame("anm_threewheeler_use_scissors", 200),
                  Enable("spr_threewheeler_crowbar_4")}});
  van.Add(Take{.flag = "get_crowbar_4",
               .object = "spr_threewheeler_crowbar_4",
               .item = "inv_crowbar_4",
               .in_room = {Delete("gfx_threewheeler_crowbar_4", "spr_hill_4_threewheeler_scrap")}});

  // Needs no item, but it gates the longest branch: it turns on the input of the pliers' place,
  // and use_pliers_4 needs its flag.
  van.Add(Click{.flag = "clk_threewheeler_handle",
                .place = "obj_threewheeler_use_handle",
                .action = {Sound("common/audio/levelext/aud_brake_handle"), Play("anm_threewheeler_handle_off")},
                .in_room = {Delete("spr_hill_4_threewheeler_handle")},
                .in_zone = {Delete("obj_threewheeler_use_handle", "anm_threewheeler_handle_off"),
                            InputOn("obj_threewheeler_use_pliers_4")}});

  // The pliers fade in while they play, and only then is the rattling door replaced by the opening
  // one. The end state keeps the opened door at frame 200 and prepares the next step: it turns on
  // the screwdriver's place, enables the oil and sets PosZ of the screwdriver video to 3 before
  // use_switchscrewdriver plays it.
  van.Add(Use{.flag = "use_pliers_4",
              .item = "inv_pliers_4",
              .place = "obj_threewheeler_use_pliers_4",
              .needs = "clk_threewheeler_handle",
              .refusal = {Caption("bbt_threewheeler_use_pliers_4"), Sound("common/audio/levelext/aud_xx_metal_trunk"),
                          Play("anm_threewheeler_door_xx")},
              .action = {Sound("common/audio/levelext/aud_use_pliers_4_hill_4"),
                         Together({FadeIn("spr_threewheeler_pliers"), Play("anm_threewheeler_use_pliers")}),
                         Hide("anm_threewheeler_door_xx"), Show("anm_threewheeler_door_open"),
                         Play("anm_threewheeler_door_open")},
              .in_room = {Delete("spr_hill_4_threewheeler_close"), Show("spr_hill_4_threewheeler_open")},
              .in_zone = {Delete("obj_threewheeler_use_pliers_4", "anm_threewheeler_door_xx"),
                          Show("anm_threewheeler_door_open"), Frame("anm_threewheeler_door_open", 200),
                          InputOn("obj_threewheeler_use_switchscrewdriver"), Enable("spr_threewheeler_oil_4"),
                          Set("vid_threewheeler_screwdriver", Prop::PosZ, 3)}});
  van.Add(Take{.flag = "get_oil_4",
               .object = "spr_threewheeler_oil_4",
               .item = "inv_oil_4",
               .in_bar = {Show("spr_pencilcase_4_plus_light")},
               .in_room = {Delete("gfx_threewheeler_oil_4")}});

  // The video is played with no Show before it, unlike the scrap and door animations, so it has to
  // be visible already. The cap fades after the video has played, and the end state deletes both
  // and enables the wrench.
  van.Add(Use{.flag = "use_switchscrewdriver",
              .item = "inv_switchscrewdriver",
              .place = "obj_threewheeler_use_switchscrewdriver",
              .needs = "use_pliers_4",
              .refusal = {Caption("bbt_threewheeler_use_switchscrewdriver"),
                          Sound("common/audio/level2/aud_xx_metal_hide"), Play("anm_threewheeler_cap_xx")},
              .action = {Sound("common/audio/levelext/aud_use_switchscrewdriver_hill_4"),
                         Play("vid_threewheeler_screwdriver"), FadeOut("spr_threewheeler_cap")},
              .in_zone = {Delete("obj_threewheeler_use_switchscrewdriver", "spr_threewheeler_cap",
                                 "vid_threewheeler_screwdriver"),
                          Enable("spr_threewheeler_wrench_4")}});
  // The wrench is wanted in another room: the planetarium's projector takes inv_wrench_4.
  van.Add(Take{.flag = "get_wrench_4",
               .object = "spr_threewheeler_wrench_4",
               .item = "inv_wrench_4",
               .in_room = {Delete("gfx_threewheeler_wrench_4")}});
}

}  // namespace levelext
