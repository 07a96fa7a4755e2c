/*
 * Sets up the tree zone, where plank, nails and hammer are used in that order to build the way up
 * to the tower. Each step enables the place for the next one. The hammer shuts the exit to the
 * central hall and opens the one to the tower, and closing the zone after it starts the climb,
 * which ends by moving the player to the tower.
 */
#include "levels/level1/rm_backyards/backyards.h"

namespace level1 {

using namespace kit;

void Backyards::AddTree() {
  Zone& tree = AddZone(
      {.name = "zz_tree", .gate = "gzz_backyards_tree", .frame = FrameKind::None, .finished_by = {"use_hammer"}});

  // The climb plays in the room, so it has to wait until the zone is closed. Testing its own flag
  // keeps a later close from playing it twice.
  tree.Add(Hooks{.close = {When({"use_hammer", Not("vid_backyards_climb")},
                                {BackInRoom("tmr_backyards_climb"), Perform("vid_backyards_climb")})}});

  // Stands apart from the building steps: it needs none of them and none of them needs it.
  tree.Add(Take{.flag = "get_globeelement",
                .object = "spr_tree_globeelement",
                .item = "inv_globeelement",
                .in_room = {Delete("gfx_tree_globeelement", "spr_backyards_obj")}});

  // The order is kept twice, by enabling the next place here and by the needs of the later steps.
  // A change to the order has to touch both.
  tree.Add(
      Use{.flag = "use_plank",
          .item = "inv_plank",
          .place = "obj_tree_use_plank",
          .action = {Sound("common/audio/level1/aud_use_plank_backyards"), Show("anm_tree_use_plank"),
                     Hide("anm_tree_planks_reel"), Play("anm_tree_use_plank")},
          .in_room = {Delete("spr_backyards_tree_bred1"), Show("spr_backyards_tree_plank", "spr_backyards_tree_bred2")},
          .in_zone = {Delete("obj_tree_use_plank", "anm_tree_planks_reel"), Show("anm_tree_use_plank"),
                      Frame("anm_tree_use_plank", 300), Enable("obj_tree_use_nails")}});

  // This enables the hammer's place and itself needs the plank, so by the time the hammer can be
  // tried the battery is the need left open, which is why the too_early caption speaks of that
  // alone.
  tree.Add(Use{.flag = "use_nails",
               .item = "inv_nails",
               .place = "obj_tree_use_nails",
               .needs = "use_plank",
               .action = {Sound("common/audio/level1/aud_use_nails_backyards"), Show("anm_tree_use_nails"),
                          Play("anm_tree_use_nails")},
               .in_room = {Show("spr_backyards_tree_nail")},
               .in_zone = {Delete("obj_tree_use_nails"), Show("anm_tree_use_nails", "spr_tree_nails"),
                           Frame("anm_tree_use_nails", 200), Enable("obj_tree_use_hammer")}});

  // There is no way back after this, and the tower's lamp is no use without the battery from the study.
  tree.Add(Use{.flag = "use_hammer",
               .item = "inv_hammer",
               .place = "obj_tree_use_hammer",
               .needs = {"use_plank", "use_nails", "get_battery"},
               .too_early = {Caption("bbt_tree_use_hammer_battery")},
               .action = {Sound("common/audio/level1/aud_use_hammer_backyards"), Show("anm_tree_use_hammer"),
                          Hide("anm_tree_use_nails", "anm_tree_use_plank"), Play("anm_tree_use_hammer")},
               .in_room = {Delete("spr_backyards_tree_nail", "spr_backyards_tree_nail_bred"),
                           Show("spr_backyards_tree_nail_used"), CloseExit("grm_backyards_centralhall"),
                           Hide("grm_backyards_centralhall"), OpenExit("grm_backyards_tower")},
               .in_zone = {Delete("obj_tree_use_hammer")}});

  // The room change stands last in after, so the caption and the music are started before the
  // player leaves the yard.
  Add(Beat{.flag = "vid_backyards_climb",
           .hint_at = "vid_backyards_climb",
           .needs = "use_hammer",
           .timer = "tmr_backyards_climb",
           .action = {CutScene({.video = "vid_backyards_climb",
                                .sound = "common/audio/level1/aud_backyards_climb",
                                .voice = "common/audio/level1/aud_backyards_climb_voc"})},
           .in_room = {Delete("vid_backyards_climb")},
           .after = {Caption("bbt_vid_backyards_climb"), Music("common/audio/aud_danger_moment1_mus"),
                     GotoRoom("rm_tower")}});
}

}  // namespace level1
