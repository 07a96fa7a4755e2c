/*
 * Sets up the tower, where using the ultraviolet radiator ends in a cut scene and a move to
 * rm_demo. The use performs the beat vid_tower_sessionend from its after script, and the after
 * script of that beat changes the room.
 */
#include "levels/level1/rm_tower/tower.h"

namespace level1 {

using namespace kit;

Tower::Tower(Level& level)
    : Room(level,
           {.name = "rm_tower", .ambience = "common/audio/level1/aud_tower_env", .effects = {"obj_tower_anim"}}) {}

void Tower::Build() {
  Add(Hooks{.pre_open = {Ambience("common/audio/level1/aud_zombie_env")}});
  Add(MorphingObject{"get_collect_morph_item_1_7"});

  Add(Consequence{.flag = "opn_tower",
                  .in_bar = {LockMapRooms(
                      {"starroom_solar", "hill", "yard", "entrancehall", "centralhall", "study", "backyards"}, true)}});

  // StopAmbience has to name the same sound that the pre_open hook started, or that ambience would
  // go on.
  Add(Use{.flag = "use_ultravioletradiator",
          .item = "inv_ultravioletradiator",
          .place = "obj_tower_use_ultravioletradiator",
          .in_room = {Delete("obj_tower_use_ultravioletradiator")},
          .after = {Perform("vid_tower_sessionend"), StopAmbience("common/audio/level1/aud_zombie_env"),
                    Sound("common/audio/level1/aud_use_ultravioletradiator_tower")}});

  // One string serves as the flag, the hint spot and the video, and the Perform above uses it too,
  // so a rename must reach all of them.
  Add(Beat{.flag = "vid_tower_sessionend",
           .hint_at = "vid_tower_sessionend",
           .needs = "use_ultravioletradiator",
           .timer = "tmr_tower_sessionend",
           .action = {CutScene({.video = "vid_tower_sessionend",
                                .sound = "common/audio/level1/aud_tower_sessionend",
                                .voice = "common/audio/level1/aud_tower_sessionend_voc"})},
           .in_room = {Delete("vid_tower_sessionend")},
           .after = {Music(), GotoRoom("rm_demo")}});
}

}  // namespace level1
