/*
 * Sets up the yard room: its ambience and effects, two story scenes, and the zones reached from
 * it. Build calls one Add method per zone, and these register steps that later run on flags. Zones
 * depend on each other through those flags and items; the loader's hacksaw, for example, opens the
 * ventilation. The warehouse door and the fire ladder open the room's two exits, and the way up
 * also passes through the overheard scene.
 */
#include "levels/level3/rm_yard_3/yard.h"
#include "shared/interface/interface.h"

namespace level3 {

using namespace kit;

// The effects include objects from the close-ups as well as the yard, such as the loader lamps and
// the fire ladder's bushes. An object renamed in its zone must be renamed here too.
Yard::Yard(Level& level)
    : Room(level, {.name = "rm_yard_3",
                   .ambience = "common/audio/level3/aud_yard_3_env",
                   .effects = {"obj_yard_3_anim", "anm_trailer_3_branch", "anm_loader_back", "anm_warehousedoor_lights",
                               "anm_yard_3_sky", "anm_yard_3_lock", "anm_yard_3_over", "spr_loader_light_add",
                               "spr_loader_light_add_up", "anm_yard_3_ventilation_blades", "anm_fireladder_add",
                               "anm_fireladder_add_bushes", "anm_fireladder_bushes"}}) {}

void Yard::Build() {
  AddStory();
  AddLoader();
  AddFirePoint();
  AddWarehouseDoor();
  AddVentilation();
  AddTrailer();
  AddFireLadder();
  Add(Collectible{"get_collect_item_3_1"});
  Add(MorphingObject{"get_collect_morph_item_3_2"});
}

void Yard::AddStory() {
  // The gates ignore input while the scene runs, so the player cannot leave in the middle of it;
  // the last action gives the input back. The video and the subtitle timer are deleted together,
  // as neither is needed once the flag is set. The key task for the territory is then replaced by
  // the one for the upper floor.
  Add(Beat{
      .flag = "vid_yard_3_unhappy",
      .timer = "tmr_yard_3_unhappy",
      .action = {InputOff("obj_yard_3_gates"),
                 SubtitledScene({.video = "anm_yard_3_unhappy",
                                 .sound = "common/audio/level3/aud_yard_3_miserable",
                                 .voice = "common/audio/level3/aud_yard_3_miserable_voc"},
                                "sub_yard_3_unhappy_1", "tmr_yard_3_sub_hide", 5),
                 InputOn("obj_yard_3_gates")},
      .in_room = {Delete("anm_yard_3_unhappy", "tmr_yard_3_sub_hide")},
      .after = {Music("common/audio/aud_danger2_mus"), KeyTaskDone("complex_territory"), KeyTaskAdd("goup_floor")}});

  // This beat names no timer: it starts from the press bound below. Its after list changes the
  // room, so the first press both plays the scene and completes the trip upstairs.
  Add(Beat{.flag = "vid_yard_3_overheard",
           .hint_at = "grm_yard_3_secondfloor_3",
           .action = {CutScene({.video = "vid_yard_3_overheard",
                                .sound = "common/audio/level3/aud_yard_3_overheard",
                                .voice = "common/audio/level3/aud_yard_3_overheard_voc"}),
                      Caption("bbt_vid_yard_3_overheard"), Music("common/audio/aud_danger3_mus")},
           .in_room = {Delete("vid_yard_3_overheard")},
           .after = {GotoRoom("rm_secondfloor_3"), ShowWidgets()}});
  // The first press performs the scene and later ones go straight to the second floor. Without the
  // condition the beat would be asked for again after its video has been deleted. The exit itself
  // is opened by use_longpole.
  BindPress("grm_yard_3_secondfloor_3",
            {When("vid_yard_3_overheard", {GotoRoom("rm_secondfloor_3")}, {Perform("vid_yard_3_overheard")})});
}

void Yard::AddWarehouseDoor() {
  Zone& door = AddZone({.name = "zz_warehousedoor",
                        .gate = "gzz_yard_3_warehousedoor",
                        .finished_by = {"get_pole_3", "use_triangularkey_3"}});

  // The pole bars the door. Taking it removes the closed pen pictures and turns on input for the
  // key's place, and use_triangularkey_3 also lists this flag as a need.
  door.Add(Take{
      .flag = "get_pole_3",
      .object = "spr_warehousedoor_pole_3",
      .item = "inv_pole_3",
      .in_bar = {NoDrag("inv_pole_3")},
      .in_room = {Delete("spr_yard_3_warehousedoor_trumpet1", "gfx_warehousedoor_pole_3", "spr_warehousedoor_close_pen",
                         "spr_warehousedoor_close_pen_over", "spr_warehousedoor_pen_shadow"),
                  InputOn("obj_warehousedoor_use_triangularkey_3")}});

  // At the end of the action the key animation fades while the open door appears over it, reaching
  // full alpha at 0.3 and holding it until 0.6. The exit to the warehouse opens in the same step
  // that moves the yard's door picture, so the picture and the passage agree.
  door.Add(Use{.flag = "use_triangularkey_3",
               .item = "inv_triangularkey_3",
               .place = "obj_warehousedoor_use_triangularkey_3",
               .needs = "get_pole_3",
               .refusal = {Caption("bbt_warehousedoor_use_triangularkey_3"),
                           Sound("common/audio/level3/aud_xx_handle_door"), Play("anm_warehousedoor_xx_door")},
               .action = {Sound("common/audio/level3/aud_use_triangularkey_3_yard_3"),
                          Hide("spr_warehousedoor_light_hole", "anm_warehousedoor_xx_door"),
                          Show("anm_warehousedoor_use_key"), Play("anm_warehousedoor_use_key"),
                          Together({FadeOut("anm_warehousedoor_use_key"),
                                    Animate("obj_warehousedoor_open", Prop::Alp, {{0, 0}, {0.3, 1}, {0.6, 1}})})},
               .in_room = {OpenExit("grm_yard_3_warehouse"), Position("obj_yard_3_warehousedoor", {-58, 8})},
               .in_zone = {Delete("obj_warehousedoor_use_triangularkey_3"), Hide("obj_warehousedoor_close")}});
}

void Yard::AddFireLadder() {
  Zone& ladder = AddZone({.name = "zz_fireladder",
                          .gate = "gzz_yard_3_fireladder",
                          .frame = FrameKind::None,
                          .finished_by = {"use_longpole"}});

  // Lowers the stairs with the pole. The raised stairs and the pole are swapped for the lowered
  // stairs in the close-up, the yard gets its matching sprite, and the exit that the second-floor
  // press relies on is opened.
  ladder.Add(Use{.flag = "use_longpole",
                 .item = "inv_longpole",
                 .place = "obj_fireladder_use_longpole",
                 .refusal = {Caption("bbt_fireladder_use_longpole"),
                             Sound("common/audio/level3/aud_xx_metal_klang_large"), Play("anm_fireladder_xx")},
                 .action = {Sound("common/audio/level3/aud_use_longpole_yard_3"), Hide("anm_fireladder_xx"),
                            Show("anm_fireladder_advancement"), Play("anm_fireladder_advancement")},
                 .in_room = {OpenExit("grm_yard_3_secondfloor_3"), Show("spr_yard_3_fireladder_stairs_down"),
                             Delete("spr_yard_3_fireladder_stairs_down_1")},
                 .in_zone = {Delete("obj_fireladder_use_longpole", "spr_fireladder_stairs_up", "spr_fireladder_pole"),
                             Show("spr_fireladder_stairs_down")}});
}

}  // namespace level3
