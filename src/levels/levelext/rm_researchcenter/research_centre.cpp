/*
 * Sets up the research centre room: the film on arrival, the capsule zone, and the calls that add
 * the study entrance, the door block and the microscope. The film's end adds the key task
 * "enter_mindpower", which the door block's lock drops when it is solved. In the capsule, a handle
 * opens the door and a hand then has to release the sphere element.
 */
#include "levels/levelext/rm_researchcenter/research_centre.h"
#include "levels/levelext/hall_steps.h"

namespace levelext {

using namespace kit;

ResearchCentre::ResearchCentre(Level& level)
    : Room(level,
           {.name = "rm_researchcenter",
            .ambience = "common/audio/level3/aud_secondfloor_3_env",
            .effects = {"obj_researchcenter_anim", "spr_capsule_4_sphereelement_4_3_add", "anm_capsule_4_arrow"}}) {}

void ResearchCentre::Build() {
  // The closed door of the door block is put up once the film is removed. The key task comes last,
  // after the caption and the music.
  Add(Beat{.flag = "vid_researchcenter_outgoing",
           .hint_at = "anm_researchcenter_outgoing",
           .timer = "tmr_researchcenter_outgoing",
           .action = {HideWidgets(),
                      CutScene({.video = "anm_researchcenter_outgoing",
                                .sound = "common/audio/levelext/aud_researchcenter_leaving"}),
                      ShowWidgets(false)},
           .in_room = {Delete("anm_researchcenter_outgoing"), Show("spr_researchcenter_doorblock_4_close")},
           .after = {Caption("bbt_vid_researchcenter_outgoing"), Music("common/audio/aud_danger3_mus"),
                     KeyTaskAdd("enter_mindpower")}});
  AddStudyEntrance();
  AddCapsule();
  AddDoorBlock();
  AddMicroscope();
  Add(MorphingObject{"get_collect_morph_item_4_6"});
}

void ResearchCentre::AddCapsule() {
  Zone& capsule =
      AddZone({.name = "zz_capsule_4",
               .gate = "gzz_researchcenter_capsule_4",
               .finished_by = {"get_sphereelement_4_3", "get_gear_4_2", "use_capsulehandle", "get_collect_2_4_9"}});
  capsule.Add(Fragment{.name = "get_collect_2_4_9", .object = "spr_capsule_4_collect_2"});
  // Run directly instead of being tied to a flag, so the glow flickers from the start. Taking the
  // sphere element deletes it.
  Run({Flicker("spr_capsule_4_sphereelement_4_3_add", 0.6)});

  capsule.Add(Take{.flag = "get_gear_4_2",
                   .object = "spr_capsule_4_gear_4_2",
                   .item = "inv_gear_4_2",
                   .in_room = {Delete("gfx_capsule_4_gear_4_2", "spr_researchcenter_capsule_4_gear")}});

  // The door slides from 0 to -455 in 0.5 and is then deleted. The sphere element is enabled only
  // here, so it cannot be pressed through the closed door.
  capsule.Add(Use{
      .flag = "use_capsulehandle",
      .item = "inv_capsulehandle",
      .place = "obj_capsule_4_use_capsulehandle",
      .refusal =
          Rattle("bbt_capsule_4_use_capsulehandle", "common/audio/level3/aud_xx_metal_door1", "anm_capsule_4_cap_xx"),
      .action = {Sound("common/audio/levelext/aud_use_capsulehandle_researchcenter"), FadeIn("anm_capsule_4_amulet"),
                 Play("anm_capsule_4_amulet"), Animate("obj_capsule_4_door", Prop::PosY, {{0, 0}, {0.5, -455}})},
      .in_room = {Show("spr_researchcenter_capsule_4_open")},
      .in_zone = {Delete("obj_capsule_4_use_capsulehandle", "obj_capsule_4_door"),
                  Enable("spr_capsule_4_sphereelement_4_3")}});

  // Frame 200 keeps the hand in its later pose once the element is gone. The press below plays the
  // same animation before performing this row, and input is locked meanwhile.
  capsule.Add(Take{.flag = "get_sphereelement_4_3",
                   .object = "spr_capsule_4_sphereelement_4_3",
                   .item = "inv_sphereelement_4_3",
                   .in_room = {Delete("gfx_capsule_4_sphereelement_4_3", "spr_capsule_4_sphereelement_4_3_add")},
                   .in_zone = {Frame("anm_capsule_4_hand", 200)}});
  // The hand has to let go of it first.
  capsule.BindPress("spr_capsule_4_sphereelement_4_3",
                    {Locked({Sound("common/audio/levelext/aud_clk_bone"), Play("anm_capsule_4_hand")}),
                     Perform("get_sphereelement_4_3")});
}

}  // namespace levelext
