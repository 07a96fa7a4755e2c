/*
 * Assembles the nursery and holds its story, with flags linking the beats to the zones. The
 * kidnapping video comes first and turns on input for the phone; the finished call reveals
 * obj_nursery_gates and satisfies the banner's gate_needs. At the other end, use_rope_2 from the
 * window zone allows the pursuit video, which leads to mg_pursue.
 */
#include "levels/level2/rm_nursery/nursery.h"
#include "levels/common/phone_calls.h"

namespace level2 {

using namespace kit;

Nursery::Nursery(Level& level)
    : Room(level, {.name = "rm_nursery",
                   .ambience = "common/audio/level2/aud_nursery_env",
                   .effects = {"obj_nursery_anim", "anm_nursery_poster_wind"}}) {}

void Nursery::Build() {
  Run({Pulse("spr_nursery_add_light_window", Prop::Alp, {{0, 1}, {0.6, 0.6}, {0.6, 1}})});
  AddStory();
  AddPhoneCall();
  AddCage();
  AddSynthesiser();
  AddWindow();
  AddBanner();
  Add(MorphingObject{"get_collect_morph_item_2_5"});
}

void Nursery::AddStory() {
  // The second list of the first When is its else branch, so one hamster sound is started, not
  // both. Before feeding and the call, the hamster and the phone are heard; after both, just the
  // eating sound.
  const Step start_noises = InOrder({When("use_hamsterfood", {Ambience("common/audio/level2/aud_eating_hamster_env")},
                                          {Ambience("common/audio/level2/aud_hamster_env")}),
                                     When(Not("dlg_nursery_phoned"), {Ambience("common/audio/level2/aud_phone_env")})});
  // On entry the noises wait for the video's flag, since on the first visit the kidnapping beat
  // starts them itself. Closing stops all three, so it need not know which are running.
  Add(Hooks{
      .pre_open = {When("vid_nursery_kidnapping", {start_noises})},
      .close = {StopAmbience("common/audio/level2/aud_phone_env"), StopAmbience("common/audio/level2/aud_hamster_env"),
                StopAmbience("common/audio/level2/aud_eating_hamster_env")}});

  Add(Beat{
      .flag = "vid_nursery_kidnapping",
      .hint_at = "vid_nursery_kidnapping",
      .timer = "tmr_nursery_inpursuit",
      .action = {CutScene({.video = "vid_nursery_kidnapping", .sound = "common/audio/level2/aud_nursery_kidnapping"})},
      .in_room = {Delete("vid_nursery_kidnapping"), Loop("anm_nursery_phone_loc", "anm_nursery_baby_loc"),
                  InputOn("obj_nursery_dlg_phoned")},
      .after = {Caption("bbt_vid_nursery_kidnapping"), start_noises, Music("common/audio/aud_tention1_mus")}});

  // Started by the window zone's close hook through Perform, once the rope is in use.
  Add(Beat{
      .flag = "vid_nursery_inpursuit",
      .hint_at = "vid_nursery_inpursuit",
      .needs = "use_rope_2",
      .timer = "tmr_nursery_inpursuit",
      .action = {CutScene({.video = "vid_nursery_inpursuit", .sound = "common/audio/level2/aud_nursery_inpursue"})},
      .in_room = {Delete("vid_nursery_inpursuit")},
      .after = {Caption("bbt_vid_nursery_inpursuit"), GotoRoom("mg_pursue"), Music("common/audio/aud_danger2_mus")}});

  Add(Challenge{.flag = "win_pursue", .location = "mg_pursue", .gate = "gmg_nursery_pursue"});
}

void Nursery::AddPhoneCall() {
  // Used twice, in the call as it plays and in the room's settled state, so that both leave the
  // cradle still.
  const Step still_the_cradle = InOrder({Stop("anm_nursery_baby_loc"), Deactivate("anm_nursery_baby_loc")});
  // The widgets hidden here come back in the beat's .after, so the call has to run through to its
  // end.
  const Step pick_up =
      Locked({HideWidgets(), StopAmbience("common/audio/level2/aud_phone_env"),
              Sound("common/audio/level2/aud_take_phone"), Show("anm_nursery_phoned_up"), Hide("anm_nursery_phone_loc"),
              still_the_cradle, Play("anm_nursery_phoned_up"), Delete("obj_nursery_dlg_phoned"),
              Show("anm_nursery_phoned_static"), Loop("anm_nursery_phoned_static"), Hide("anm_nursery_phoned_up")});
  // Await holds the script until done is called, and done is handed on as on_end; put_down
  // therefore starts when the dialog ends. The four timelips values go with lines = 4 and add up
  // to 16.
  const Step listen = Await([this](Callback done) {
    phone_calls().DialogPhoneStart(
        {.name = "phoned", .lines = 4, .timelips = {2.5, 6, 3.5, 4}, .on_end = std::move(done)});
  });
  const Step put_down = Locked({Sound("common/audio/level2/aud_phone_to_inv"), Show("anm_nursery_phoned_down"),
                                Hide("anm_nursery_phoned_static"), Play("anm_nursery_phoned_down")});

  Add(Beat{.flag = "dlg_nursery_phoned",
           .object = "obj_nursery_dlg_phoned",
           .action = {pick_up, listen, put_down},
           .in_bar = {AddItem("inv_phone", "spr_phoned_phone")},
           .in_room = {Delete("obj_nursery_dlg_phoned", "anm_nursery_phone_loc", "anm_nursery_phoned_up",
                              "anm_nursery_phoned_down", "anm_nursery_phoned_static"),
                       still_the_cradle, Reveal("obj_nursery_gates")},
           .after = {Music("common/audio/aud_adventure1_mus"), ShowWidgets(), KeyTaskDone("get_room"),
                     KeyTaskAdd("desc_yard")}});
}

}  // namespace level2
