/*
 * Sets up the barrel's close-up as two separate chains of item uses. In one, the elf brings out
 * the pressvalve; in the other, the drill lets the acid run and the testmixer is then filled with
 * it. The uses of the elf and the testmixer go straight on to the matching take. The drill's flag
 * also governs the sound of the acid, which runs only while the zone is open.
 */
#include "levels/level3/rm_basement/basement.h"

namespace level3 {
namespace {

using namespace kit;

constexpr std::string_view ACID = "common/audio/level3/aud_acid_pour_env";

}  // namespace

void Basement::AddBarrel() {
  Zone& barrel = AddZone({.name = "zz_barrel_3",
                          .gate = "gzz_basement_barrel_3",
                          .frame = FrameKind::Under,
                          .finished_by = {"get_pressvalve", "get_testmixerwithacid", "use_elf_3_3", "use_testmixer",
                                          "use_workingdrill_3", "get_collect_2_3_9"}});
  barrel.Add(Fragment{"get_collect_2_3_9", "spr_barrel_3_collect_2"});
  // Covers visits after the drilling. On the visit in which the drill is used the zone is already
  // open, so the drill's own last step starts the sound instead. Both go by the same flag, so an
  // undrilled barrel stays silent.
  barrel.Add(Hooks{.pre_open = {When("use_workingdrill_3", {Ambience(ACID, 0)})},
                   .close = {When("use_workingdrill_3", {StopAmbience(ACID, 0.5)})}});

  // The in_zone list enables the pressvalve before the last step performs its take, so the object
  // is ready by then.
  barrel.Add(
      Use{.flag = "use_elf_3_3",
          .item = "inv_elf_3",
          .place = "obj_barrel_3_use_elf_3",
          .returns_from = "spr_barrel_3_elf",
          .action = {Sound("common/audio/level3/aud_use_elf_3_basement"), Play("vid_barrel_3_use_elf")},
          .in_room = {Delete("spr_basement_barrel_3_twister")},
          .in_zone = {Delete("obj_barrel_3_use_elf_3", "vid_barrel_3_use_elf"), Enable("spr_barrel_3_pressvalve")},
          .after = {Perform("get_pressvalve")}});
  barrel.Add(Take{.flag = "get_pressvalve",
                  .object = "spr_barrel_3_pressvalve",
                  .item = "inv_pressvalve",
                  .in_room = {Delete("gfx_barrel_3_pressvalve")}});

  // The running acid is part of the zone's state for this flag and not of the action, which plays
  // only the drilling. The place for the testmixer gets its input here, since there is nothing to
  // fill it with earlier.
  barrel.Add(Use{.flag = "use_workingdrill_3",
                 .item = "inv_workingdrill_3",
                 .place = "obj_barrel_3_use_workingdrill_3",
                 .action = {Sound("common/audio/level3/aud_use_workingdrill_3_basement"),
                            Show("vid_barrel_3_use_drill"), Play("vid_barrel_3_use_drill")},
                 .in_room = {Show("anm_basement_barrel_3_acid")},
                 .in_zone = {Delete("obj_barrel_3_use_workingdrill_3", "vid_barrel_3_use_drill"),
                             InputOn("obj_barrel_3_use_testmixer"), Show("vid_barrel_3_acid_loop"),
                             Loop("vid_barrel_3_acid_loop")},
                 .after = {Ambience(ACID, 0)}});

  // The acid loop gives way to the flask video and is shown again afterwards. Without that last
  // Show the barrel would look dry although the acid still runs.
  barrel.Add(Use{
      .flag = "use_testmixer",
      .item = "inv_testmixer",
      .place = "obj_barrel_3_use_testmixer",
      .needs = "use_workingdrill_3",
      .gate_needs = "use_workingdrill_3",
      .action = {Sound("common/audio/level3/aud_use_testmixer_basement"), Hide("vid_barrel_3_acid_loop"),
                 Show("vid_barrel_3_flask"), Play("vid_barrel_3_flask")},
      .in_zone = {Delete("obj_barrel_3_use_testmixer", "vid_barrel_3_flask"), Reveal("spr_barrel_3_testmixerwithacid")},
      .after = {Show("vid_barrel_3_acid_loop"), Perform("get_testmixerwithacid")}});
  barrel.Add(Take{.flag = "get_testmixerwithacid",
                  .object = "spr_barrel_3_testmixerwithacid",
                  .item = "inv_testmixerwithacid",
                  .in_room = {Delete("gfx_barrel_3_testmixerwithacid")}});
}

}  // namespace level3
