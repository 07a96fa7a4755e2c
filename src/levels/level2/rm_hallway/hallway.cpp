/*
 * Builds the hallway and tells its story. A cut scene shows the danger and then turns on the spot
 * where the phial is used; the phial wakes the mother, and her dialogue hands over the triangle
 * symbol that the cabinet needs. The doors, clock, shelf and cabinet are set up by their own
 * methods, called from Build.
 */
#include "levels/level2/rm_hallway/hallway.h"

namespace level2 {

using namespace kit;

Hallway::Hallway(Level& level)
    : Room(level, {.name = "rm_hallway",
                   .ambience = "common/audio/level2/aud_hallway_env",
                   .effects = {"obj_hallway_anim", "spr_shelf_2_light"}}) {}

void Hallway::Build() {
  AddStory();
  AddKitchenDoor();
  AddNurseryDoor();
  AddClock();
  AddShelf();
  AddCabinet();
  Add(Refusal{{"obj_hallway_lamp_clk"},
              {Sound("common/audio/level2/aud_xx_lamp"), Caption("bbt_hallway_lamp"), Play("anm_hallway_lamp")}});
  Add(Collectible{"get_collect_item_2_2"});
  Add(MorphingObject{"get_collect_morph_item_2_4"});
}

void Hallway::AddStory() {
  // Scale and position share the same key times, so the zoom and the shift stay together. The view
  // holds still for half a second, is closest at 1.4 and is back at rest by 2.9, just inside the
  // LockFor(3) that runs beside it.
  const Step swoop_to_the_mother =
      Together({Animate("rm_hallway", PropXy::Scale, {{0, {1, 1}}, {0.5, {1, 1}}, {1.4, {1.4, 1.4}}, {2.9, {1, 1}}}),
                Animate("rm_hallway", PropXy::Pos, {{0, {0, 0}}, {0.5, {0, 0}}, {1.4, {-400, -100}}, {2.9, {0, 0}}})});
  // The gates are hidden while the room is zoomed, and in_room brings them back. The same list
  // turns on input for the phial, so the mother cannot be woken before this beat.
  Add(Beat{.flag = "vid_hallway_danger",
           .hint_at = "vid_hallway_danger",
           .timer = "tmr_hallway_danger",
           .action = {CutScene({.video = "vid_hallway_danger",
                                .sound = "common/audio/level2/aud_hallway_danger",
                                .voice = "common/audio/level2/aud_hallway_danger_voc"}),
                      Caption("bbt_vid_hallway_danger"), Sound("common/audio/level2/aud_zoom_location"), LockFor(3),
                      Hide("obj_hallway_gates"), swoop_to_the_mother},
           .in_room = {Delete("vid_hallway_danger"), InputOn("obj_hallway_use_phial"), Show("obj_hallway_gates")},
           .after = {Music("common/audio/aud_danger_moment2_mus")}});

  // Perform starts the dialogue beat directly, which is why that beat can name use_phial as its
  // need.
  Add(Use{.flag = "use_phial",
          .item = "inv_phial",
          .place = "obj_hallway_use_phial",
          .in_room = {Delete("obj_hallway_use_phial", "anm_hallway_mother_loc"), Hide("anm_hallway_mother_sleep")},
          .after = {Perform("dlg_hallway_mother")}});

  // Attaches the dialogue picture to the room and raises it to depth 12 while the mother wakes,
  // then puts it back to 0 as the last step, before the talk begins.
  const Step wake = Locked(
      {Change("dlg_hallway_mother", [this](const Obj& picture) { picture.AttachTo(obj("rm_hallway")).SetPosZ(12); }),
       Sound("common/audio/level2/aud_use_phial"), Show("anm_hallway_mother_use_flask"),
       Play("anm_hallway_mother_use_flask"), Hide("anm_hallway_mother_use_flask"),
       Show("anm_hallway_mother", "anm_hallway_mother_hand_down"),
       Loop("anm_hallway_mother", "anm_hallway_mother_hand_down"), Set("dlg_hallway_mother", Prop::PosZ, 0)});
  // Changes pictures at phrase 3 alone. The item itself is added by in_bar, which takes it from
  // the sprite shown here.
  const auto offer_symbol = [this](int phrase) {
    if (phrase == 3)
      Run({Show("spr_hallway_trianglesymbool", "anm_hallway_mother_hand_up"), Hide("anm_hallway_mother_hand_down")});
  };
  Add(Beat{.flag = "dlg_hallway_mother",
           .needs = "use_phial",
           .timer = "tmr_hallway_mother",
           .action = {wake, TalkLow({.name = "mother", .SwitchFrase = offer_symbol})},
           .in_bar = {AddItem("inv_trianglesymbol", "spr_hallway_trianglesymbool")},
           .in_room = {Show("anm_hallway_mother_loc_wake"), Loop("anm_hallway_mother_loc_wake")},
           .after = {Caption("bbt_dlg_hallway_mother"), Music("common/audio/aud_psychologistsstudy_mus"),
                     KeyTaskDone("get_house"), When(IsShown(), {Ambience("common/audio/level2/aud_weeping_woman")}),
                     KeyTaskAdd("get_room")}});
  // The weeping starts after the dialogue if the room is still shown, and goes on from there, so
  // leaving the room has to stop it.
  Add(Hooks{.close = {StopAmbience("common/audio/level2/aud_weeping_woman")}});
}

}  // namespace level2
