/*
 * Sets up the planetarium: a looping starry sky with meteors, the projector zone, and the
 * speaker's desk and coat of arms added by their own methods. The sky runs just while the room is
 * open: the open hook starts it and the close hook stops its timers and rewinds it.
 */
#include "levels/levelext/rm_planetarium/planetarium.h"

#include "levels/levelext/counters.h"

namespace levelext {

using namespace kit;

Planetarium::Planetarium(Level& level)
    : Room(level, {.name = "rm_planetarium",
                   .ambience = "common/audio/levelext/aud_planetarium_env",
                   .effects = {"obj_planetarium_anim", "anm_planetarium_light"}}) {}

void Planetarium::Build() {
  // The timers are stopped before the animations, since a wait still running could start a meteor
  // again after it was rewound. The cosmo timer matters most, because it starts a whole new round.
  // The first meteor plays without a wait and so has no timer here.
  Script rewind_sky = {Stop("tmr_planetarium_meteor_2", "tmr_planetarium_meteor_3", "tmr_planetarium_cosmo")};
  for (const char* animation :
       {"anm_planetarium_star", "anm_planetarium_meteor_1", "anm_planetarium_meteor_2", "anm_planetarium_meteor_3"}) {
    rewind_sky.push_back(InOrder({Stop(animation), Frame(animation, 0)}));
  }
  Add(Hooks{.open = {When(Not("opn_planetarium"), {Music("common/audio/aud_adventure2_mus")}),
                     Loop("anm_planetarium_star"), Call([this] { StartMeteors(); })},
            .close = rewind_sky});

  AddProjector();
  AddSpeakersPlace();
  AddBlazon();
  Add(MorphingObject{"get_collect_morph_item_4_4"});
  Add(Collectible{"get_collect_item_4_2"});
}

// The four scripts start together, so the waits count from the start of the round and do not add
// up: the second meteor comes at 12.7, the third at 23.5, which is 10.8 later, and the next round
// at 39.9. That round's second meteor then falls at 52.6. A new timer or animation here must also
// go into rewind_sky.
void Planetarium::StartMeteors() {
  Run({Play("anm_planetarium_meteor_1")});
  Run({Wait("tmr_planetarium_meteor_2", 12.7), Play("anm_planetarium_meteor_2")});
  Run({Wait("tmr_planetarium_meteor_3", 23.5), Play("anm_planetarium_meteor_3")});
  Run({Wait("tmr_planetarium_cosmo", 39.9), Call([this] { StartMeteors(); })});
}

void Planetarium::AddProjector() {
  Zone& projector = AddZone({.name = "zz_projector",
                             .gate = "gzz_planetarium_projector",
                             .frame = FrameKind::Under,
                             .finished_by = {"get_star_4_2", "get_lens_4", "use_wrench_4"}});

  projector.Add(Take{.flag = "get_star_4_2",
                     .object = "spr_projector_star_4_2",
                     .item = "inv_star_4_1",
                     .in_bar = {set_star_text()},
                     .in_room = {Delete("gfx_projector_star_4_2", "spr_planetarium_projector_obj")}});

  projector.Add(Take{.flag = "get_lens_4",
                     .object = "spr_projector_lens_4",
                     .item = "inv_lens_4",
                     .in_room = {Delete("gfx_projector_lens_4", "spr_planetarium_projector_lens")}});
  // The refusal nudges the same animation that the action plays, so it is deleted only in the end
  // state. The lens is enabled there before Perform takes it.
  projector.Add(
      Use{.flag = "use_wrench_4",
          .item = "inv_wrench_4",
          .place = "obj_projector_use_wrench_4",
          .refusal = {Caption("bbt_projector_use_wrench_4"), Sound("common/audio/levelext/aud_illuminator"),
                      Nudge("anm_projector_wrench", {1, 0})},
          .action = {Sound("common/audio/levelext/aud_use_wrench_4_planetarium"), Play("anm_projector_wrench")},
          .in_room = {Delete("spr_planetarium_projector_bolts")},
          .in_zone = {Delete("obj_projector_use_wrench_4", "obj_projector_bolts", "anm_projector_wrench"),
                      Enable("spr_projector_lens_4")},
          .after = {Perform("get_lens_4")}});
}

}  // namespace levelext
