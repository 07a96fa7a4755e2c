/*
 * Sets up the telescope close-up, where two separate chains each yield an item: one frees a
 * waistbag, the other a gear. Both wait for "use_baton", so neither can begin before the ghost is
 * dealt with. Each use reveals the sprite that the matching take then collects.
 */
#include "levels/level1/rm_centralhall/central_hall.h"

namespace level1 {

using namespace kit;

void CentralHall::AddTelescope() {
  // The zone is finished by what is taken from it, not by the uses: a revealed waistbag still
  // lying there keeps it unfinished.
  Zone& telescope = AddZone({.name = "zz_telescope",
                             .gate = "gzz_centralhall_telescope",
                             .frame = FrameKind::Under,
                             .finished_by = {"get_waistbag", "get_gear", "get_collect_2_1_7"}});

  // The frame goes between the sky and the telescope.
  telescope.Add(Hooks{.pre_open = {Set("int_frame_subroom_zz_telescope", Prop::PosZ, 1)}});
  telescope.Add(Fragment{.name = "get_collect_2_1_7", .object = "spr_telescope_collect_2"});

  // The action hides the shine before the clip plays. Afterwards the wire and the bag go from the
  // hall's own view as well, so the room and the close-up agree.
  telescope.Add(Use{.flag = "use_elf_1_2",
                    .item = "inv_elf_1_1",
                    .place = "obj_telescope_use_elf_1_2",
                    .needs = "use_baton",
                    .gate_needs = "use_baton",
                    .returns_from = "spr_telescope_elf_telescope",
                    .refusal = {Caption("bbt_telescope_use_elf_1_2")},
                    .action = {Deactivate("spr_telescope_shine_1"), Hide("spr_telescope_shine_1"),
                               Sound("common/audio/level1/aud_use_elf_1_1_centralhall"), Play("vid_telescope_use_elf")},
                    .in_room = {Delete("spr_centralhall_telescope_wire", "spr_centralhall_telescope_bag")},
                    .in_zone = {Delete("spr_telescope_bag", "obj_telescope_use_elf_1_2", "vid_telescope_use_elf"),
                                Reveal("spr_telescope_waistbag")}});

  telescope.Add(Take{.flag = "get_waistbag",
                     .object = "spr_telescope_waistbag",
                     .item = "inv_waistbag",
                     .in_bar = {NoDrag("inv_waistbag")},
                     .in_room = {Delete("gfx_telescope_waistbag")}});

  // In the refusal the first gear sits inside Meanwhile so that it turns along with the second
  // rather than before it. On success the second gear gives way to the key animation, and both are
  // deleted once the gear sprite is revealed.
  telescope.Add(Use{.flag = "use_wrench_2",
                    .item = "inv_wrench_1",
                    .place = "obj_telescope_use_wrench",
                    .needs = "use_baton",
                    .gate_needs = "use_baton",
                    .refusal = {Sound("common/audio/level1/aud_xx_wheals"), Caption("bbt_telescope_use_wrench"),
                                Meanwhile({Play("anm_telescope_gears_1")}), Play("anm_telescope_gears_2")},
                    .action = {Sound("common/audio/level1/aud_use_wrench_centralhall"), Hide("anm_telescope_gears_2"),
                               Show("anm_telescope_key"), Play("anm_telescope_key")},
                    .in_zone = {Delete("obj_telescope_use_wrench", "anm_telescope_gears_2", "anm_telescope_key"),
                                Reveal("spr_telescope_gear")},
                    .after = {Perform("get_gear")}});

  // The wrench performs this take itself in .after, so the gear goes to the bar without a separate
  // press.
  telescope.Add(Take{.flag = "get_gear",
                     .object = "spr_telescope_gear",
                     .item = "inv_gear",
                     .in_bar = {Show("spr_smallchest_plus_light")},
                     .in_room = {Delete("gfx_telescope_gear")}});
}

}  // namespace level1
