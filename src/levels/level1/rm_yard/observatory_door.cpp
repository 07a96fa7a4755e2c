/*
 * Builds the zone of the observatory door, which gives a star and the oval button and then opens
 * with the amulet. Clicks that lead nowhere go through ShakeDoor. The amulet step needs both
 * takes, opens the exit to the entrance hall and finishes the zone by itself.
 */
#include "levels/level1/counters.h"
#include "levels/level1/rm_yard/yard.h"

namespace level1 {

using namespace kit;

namespace {

// Chooses the door picture by get_ovalbutton. While the button is still on the door, the second
// clip plays with the separate button object hidden, and that object is shown again afterwards.
// Once the button is taken the plain clip has to be used, because that take deletes the second
// one.
Script ShakeDoor(std::string_view caption) {
  return {Caption(caption), Sound("common/audio/level1/aud_xx_door"),
          When("get_ovalbutton", {Play("anm_observatorydoor_door")},
               {Hide("obj_observatorydoor_ovalbutton"), Play("anm_observatorydoor_door_2"),
                Show("obj_observatorydoor_ovalbutton")})};
}

}  // namespace

void Yard::AddObservatoryDoor() {
  Zone& door = AddZone({.name = "zz_observatorydoor",
                        .gate = "gzz_yard_observatorydoor",
                        .frame = FrameKind::Under,
                        .finished_by = {"use_starskyamulet"}});

  // This covers the spot of use_starskyamulet as well, which is why that Use has no refusal of its
  // own.
  door.Add(Refusal{{"obj_observatorydoor_use_starskyamulet", "spr_observatorydoor_close"},
                   ShakeDoor("bbt_observatorydoor_use_starskyamulet")});
  door.Add(Refusal{{"obj_observatorydoor_bbt_1", "obj_observatorydoor_bbt_2"}, ShakeDoor("bbt_observatorydoor_bbt_1")});

  door.Add(Take{.flag = "get_star_1_1",
                .object = "spr_observatorydoor_star_1_1",
                .item = "inv_star",
                .in_bar = {Picture("inv_star", "assets/levels/level1/inv_deploy/inv_astronomersamulet/inv/star_1"),
                           set_star_icon()},
                .in_room = {Delete("gfx_observatorydoor_star_1_1")}});

  // Besides giving the item, this exchanges the door clip with the button for the plain one, in
  // step with the choice made in ShakeDoor.
  door.Add(Take{.flag = "get_ovalbutton",
                .object = "spr_observatorydoor_ovalbutton",
                .item = "inv_ovalbutton",
                .in_room = {Delete("gfx_observatorydoor_ovalbutton", "spr_observatorydoor_ovalbutton_over",
                                   "anm_observatorydoor_door_2", "spr_yard_observatorydoor_obj"),
                            Show("anm_observatorydoor_door")}});

  // The zone is finished by this flag alone, so needs keeps the star and the button from being
  // left behind. It also ensures that anm_observatorydoor_door is the clip on show when the action
  // replaces it with the opening door.
  door.Add(Use{.flag = "use_starskyamulet",
               .item = "inv_starskyamulet",
               .place = "obj_observatorydoor_use_starskyamulet",
               .needs = {"get_star_1_1", "get_ovalbutton"},
               .action = {Sound("common/audio/level1/aud_use_starskyamulet_yard"), FadeIn("spr_observatorydoor_amulet"),
                          Hide("spr_observatorydoor_amulet", "anm_observatorydoor_door"),
                          Show("anm_observatorydoor_dooropen"), Play("anm_observatorydoor_dooropen")},
               .in_room = {OpenExit("grm_yard_entrancehall"), Show("spr_yard_observatorydoor_open")},
               .in_zone = {Delete("obj_observatorydoor_use_starskyamulet", "obj_observatorydoor_crop",
                                  "obj_observatorydoor_bbt_1", "obj_observatorydoor_bbt_2"),
                           Show("spr_observatorydoor_open")}});
}

}  // namespace level1
