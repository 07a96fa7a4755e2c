/*
 * Builds the planetarium door and, nested inside it, a close view of its lock. The leaf enables
 * the pencil's place in the lock, the pencil closes the lock view and enables the fallen key at
 * the door, and the key is then dragged to the keyhole. Each step is recorded as a flag, and the
 * later ones rely on objects that the earlier ones enable. The door's opening animation is held
 * back until the player closes the zone.
 */
#include "levels/levelext/counters.h"
#include "levels/levelext/hall_steps.h"
#include "levels/levelext/rm_entrancehall_4/entrance_hall.h"

namespace levelext {

using namespace kit;

// The key is on the far side: a leaf goes under the door, a pencil pushes the key onto it, and the leaf brings it out.
void EntranceHall::AddPlanetariumDoor() {
  Zone& door = AddZone({.name = "zz_planetariumdoor",
                        .gate = "gzz_entrancehall_4_planetariumdoor",
                        .frame = FrameKind::Under,
                        .finished_by = {"get_rocketpart_4_3", "use_leaf_4", "clk_fallenkey_4", "use_fallenkey_4"}});
  // Nested in the door zone through inside, so the pencil step can close this view and carry on at
  // the door.
  Zone& lock = AddZone({.name = "zz_planetariumlock",
                        .gate = "gzz_entrancehall_4_planetariumlock",
                        .frame = FrameKind::None,
                        .inside = &door});

  // Plays in the room, not in the zone, so the door's close hook is what performs it. The in_room
  // step puts the door at frame 300 without playing the animation.
  Add(Beat{.flag = "vid_entrancehall_4_opendoor",
           .needs = "use_fallenkey_4",
           .timer = "tmr_entrancehall_4_opendoor",
           .action = {Locked({Play("anm_entrancehall_4_door")})},
           .in_room = {Frame("anm_entrancehall_4_door", 300)}});

  // The Not keeps the opening from being performed again: once the beat's flag is set, later
  // closings of the zone skip it.
  door.Add(Hooks{.close = {When({"use_fallenkey_4", Not("vid_entrancehall_4_opendoor")},
                                {BackInRoom("tmr_entrancehall_4_opendoor"), Perform("vid_entrancehall_4_opendoor")})}});

  door.Add(
      Take{.flag = "get_rocketpart_4_3",
           .object = "spr_planetariumdoor_rocketpart_4_3",
           .item = "inv_rocketpart_4_1",
           .in_bar = {set_rocketpart_text()},
           .in_room = {Delete("gfx_planetariumdoor_rocketpart_4_3", "spr_entrancehall_4_planetariumdoor_rocketpart")}});

  // Enables an object of the lock zone from the door zone, so the pencil has nowhere to go before
  // the leaf is down.
  door.Add(
      Use{.flag = "use_leaf_4",
          .item = "inv_leaf_4",
          .place = "obj_planetariumdoor_use_leaf_4",
          .action = {Sound("common/audio/levelext/aud_use_leaf_4_entrancehall_4"), Play("anm_planetariumdoor_paper")},
          .in_room = {Show("spr_entrancehall_4_planetariumdoor_paper")},
          .in_zone = {Delete("obj_planetariumdoor_use_leaf_4"), Enable("obj_planetariumlock_use_pencil_4"),
                      Frame("anm_planetariumdoor_paper", 200)}});

  lock.Add(Use{
      .flag = "use_pencil_4",
      .item = "inv_pencil_4",
      .place = "obj_planetariumlock_use_pencil_4",
      .needs = "use_leaf_4",
      .gate_needs = "use_leaf_4",
      .refusal =
          Rattle("bbt_planetariumdoor_use_pencil_4", "common/audio/levelext/aud_xx_key", "anm_planetariumlock_key_xx"),
      .action = {Sound("common/audio/levelext/aud_use_pencil_4_entrancehall_4"), Show("anm_planetariumlock_pencil"),
                 Hide("anm_planetariumlock_key_xx"), Play("anm_planetariumlock_pencil")},
      .in_room = {Show("spr_entrancehall_4_planetariumdoor_key_1")},
      .in_zone = {Show("spr_planetariumlock_pen"), Delete("obj_planetariumlock_use_pencil_4")},
      .after = {CloseZone()}});
  // Answers the same flag a second time, now for the door zone. The lock's own Use tidies the
  // close view, while this enables the fallen key and deletes the gate to the lock, so the close
  // view cannot be entered again from there.
  door.Add(Consequence{.flag = "use_pencil_4",
                       .in_zone = {Enable("obj_planetariumdoor_fallenkey_4"), Show("spr_planetariumlock_pen"),
                                   Delete("gzz_entrancehall_4_planetariumlock", "anm_planetariumlock_pencil",
                                          "anm_planetariumlock_key_xx")}});

  // The sliding animation is only a transition: in_zone deletes it and shows a still paper at PosY
  // 256 in its place, which then takes input.
  door.Add(
      Click{.flag = "clk_fallenkey_4",
            .place = "obj_planetariumdoor_fallenkey_4",
            .action = {Hide("anm_planetariumdoor_paper"), Show("anm_planetariumdoor_paper_1"),
                       Play("anm_planetariumdoor_paper_1")},
            .in_room = {Position("spr_entrancehall_4_planetariumdoor_paper", {124, 627}),
                        Show("spr_entrancehall_4_planetariumdoor_key_1"), OpenExit("grm_entrancehall_4_planetarium")},
            .in_zone = {Delete("obj_planetariumdoor_fallenkey_4", "anm_planetariumdoor_paper_1"),
                        Hide("anm_planetariumdoor_paper"), Show("spr_planetariumdoor_paper"),
                        Set("spr_planetariumdoor_paper", Prop::PosY, 256), InputOn("obj_planetariumdoor_paper")}});

  // The key and the paper are both raised to depth 10 when the drag begins, and the piece of paper
  // drawn over the key is hidden so that it does not cover the key on its way out.
  obj("spr_planetariumdoor_key_1").On(Trigger::DragStart, [this] {
    Run({Set("spr_planetariumdoor_key_1", Prop::PosZ, 10), Set("obj_planetariumdoor_paper", Prop::PosZ, 10),
         Hide("spr_planetariumdoor_paper_over"), Sound("common/audio/aud_get")});
  });
  // The item is a sprite of this zone, not an inventory item, so its name must stay the same as in
  // the drag handler above. After use, that sprite is deleted and obj_planetariumdoor_key_2 stands
  // in for it at the lock.
  door.Add(
      Use{.flag = "use_fallenkey_4",
          .item = "spr_planetariumdoor_key_1",
          .place = "obj_planetariumdoor_use_key",
          .refusal =
              Rattle("bbt_planetariumdoor_use_key", "common/audio/level2/aud_xx_door2", "anm_planetariumdoor_door_xx"),
          .action = {Sound("common/audio/level2/aud_open_kitchendoor"), Hide("spr_planetariumdoor_key_1"),
                     FadeIn("obj_planetariumdoor_key_2")},
          .in_room = {Delete("spr_entrancehall_4_planetariumdoor_key_1", "spr_entrancehall_4_planetariumdoor_key_2")},
          .in_zone = {Delete("spr_planetariumdoor_key_1", "obj_planetariumdoor_use_key"),
                      Show("obj_planetariumdoor_key_2")}});
}

}  // namespace levelext
