/*
 * Strings the hall's story together through flags: the ghost, the baton, the unmasking, the talk,
 * the secret, then the monster and the lamp. A step names the flag it waits for in .needs, and
 * several start their successor with Perform in .after. The monster scene waits for "use_keycard"
 * instead of the secret. Sounds and animations that go on between steps are started again by the
 * pre-open hook and stopped by the close hook, according to which flags are done.
 */
#include "levels/level1/rm_centralhall/central_hall.h"

namespace level1 {

using namespace kit;

// The ghost is a sheet over a quadrocopter. Ann and Mason, the old astronomer, have been flying it to keep the order
// away.
void CentralHall::AddGhost() {
  // The hum is used by the ghost beat, the unmasking and the hooks. Start and stop must name the
  // same path, so both steps are made once here.
  const Step hum = LoopSound("common/audio/level1/aud_quadrocopter_env");
  const Step stop_hum = StopSound("common/audio/level1/aud_quadrocopter_env");
  // Wrapped in Call so that girl_anim() runs when the step is reached, not while the room is being
  // set up.
  const Step whisper = Call([this] { girl_anim(); });

  // It has no .needs, so the chain starts here. The hum begun in .after goes on past the baton and
  // is stopped by the unmasking.
  Add(Beat{
      .flag = "vid_centralhall_ghost",
      .hint_at = "vid_centralhall_ghost",
      .timer = "tmr_centralhall_ghost",
      .action = {CutScene({.video = "vid_centralhall_ghost", .sound = "common/audio/level1/aud_centralhall_ghost"})},
      .in_room = {Delete("vid_centralhall_ghost"), Show("anm_centralhall_ghost"), Loop("anm_centralhall_ghost")},
      .after = {Caption("bbt_vid_centralhall_ghost"), hum, Music("common/audio/aud_danger2_mus")}});

  // Using the baton removes the ghost's animation and goes straight into the unmasking, which
  // needs this flag.
  Add(Use{.flag = "use_baton",
          .item = "inv_baton",
          .place = "obj_centralhall_use_baton",
          .needs = "vid_centralhall_ghost",
          .in_room = {Delete("obj_centralhall_use_baton", "anm_centralhall_ghost")},
          .after = {Perform("vid_centralhall_fake")}});

  // The hum stops before the cut scene, or it would sound underneath it. InputOn then makes the
  // girl and the old man available for the talk that follows.
  Add(Beat{.flag = "vid_centralhall_fake",
           .hint_at = "vid_centralhall_fake",
           .needs = "use_baton",
           .timer = "tmr_centralhall_fake",
           .action = {stop_hum,
                      CutScene({.video = "vid_centralhall_fake", .sound = "common/audio/level1/aud_centralhall_fake"})},
           .in_room = {Delete("vid_centralhall_fake"),
                       InputOn("obj_centralhall_dlg_girlandpensioner", "obj_centralhall_clk_bbt"),
                       Show("anm_centralhall_girl", "anm_centralhall_grandfather", "spr_centralhall_irondoor_cloth",
                            "anm_centralhall_dlg_girlandpensioner_bubble")},
           .after = {Caption("bbt_vid_centralhall_fake"), Meanwhile({KeyTaskDone("find_ann")}), whisper,
                     Music("common/audio/aud_tention1_mus")}});

  // A room that has been left keeps ticking, so the whispering has to be stopped with its animation.
  Add(Hooks{.pre_open = {When({"vid_centralhall_ghost", Not("vid_centralhall_fake")}, {hum}),
                         When({"vid_centralhall_fake", Not("vid_centralhall_monster")}, {whisper})},
            .close = {stop_hum, Stop("anm_centralhall_girl"), StopSound("common/audio/level1/aud_whisper")}});
}

// Repeats by handing itself to Run as the end callback: whisper, animation, then the same again.
// It tests no flag and counts no rounds, so it relies on the close hook to stop the animation.
void CentralHall::girl_anim() {
  Run({Sound("common/audio/level1/aud_whisper"), Play("anm_centralhall_girl")}, [this] { girl_anim(); });
}

void CentralHall::AddSecret() {
  // Only phrase 1 changes the speakers; the other phrases pass through untouched.
  const auto girl_speaks = [this](int phrase) {
    if (phrase == 1) conversations().DialogCharacterChangeCharacters("pensioner", "girl", 0.95);
  };
  // The object is deleted at the start of .action so that it cannot be pressed again during the
  // talk, and again in .in_room so that it stays away once the flag is done.
  Add(Beat{.flag = "dlg_centralhall_girlandpensioner",
           .object = "obj_centralhall_dlg_girlandpensioner",
           .needs = "vid_centralhall_fake",
           .timer = "tmr_centralhall_girlandpensioner",
           .action = {Delete("obj_centralhall_dlg_girlandpensioner"),
                      TalkLow({.name = "girlandpensioner", .SwitchFrase = girl_speaks}, 727, /*lowers_button=*/false)},
           .in_room = {Delete("obj_centralhall_dlg_girlandpensioner")},
           .after = {Perform("vid_centralhall_secret")}});

  // This flag also switches the parrot over in AddParrot(): the bird first arrives through
  // fly_parrot() at the end of .after, and on later visits the pre-open hook places it.
  Add(Beat{.flag = "vid_centralhall_secret",
           .hint_at = "vid_centralhall_secret",
           .needs = "dlg_centralhall_girlandpensioner",
           .timer = "tmr_centralhall_secret",
           .action = {CutScene({.video = "vid_centralhall_secret",
                                .sound = "common/audio/level1/aud_centralhall_secret",
                                .voice = "common/audio/level1/aud_centralhall_secret_voc"})},
           .in_room = {Delete("vid_centralhall_secret"), InputOn("obj_centralhall_parrot_clk")},
           .after = {Caption("bbt_vid_centralhall_secret"), Music("common/audio/aud_danger2_mus"),
                     KeyTaskAdd("release_captured"), fly_parrot()}});
}

// What was knocking behind the iron door carries Ann off, and Mason sends the player after it.
void CentralHall::AddMonster() {
  // Voices are stopped first so that no earlier line runs into the scene. The girl's animation is
  // deleted here, which is why the whisper hook also asks for Not("vid_centralhall_monster"):
  // otherwise it would try to play an animation that is gone.
  Add(Beat{.flag = "vid_centralhall_monster",
           .hint_at = "vid_centralhall_monster",
           .needs = "use_keycard",
           .timer = "tmr_centralhall_monster",
           .action = {StopVoices(), CutScene({.video = "vid_centralhall_monster",
                                              .sound = "common/audio/level1/aud_centralhall_monster",
                                              .voice = "common/audio/level1/aud_centralhall_monster_voc"})},
           .in_room = {Delete("vid_centralhall_monster", "anm_centralhall_girl", "anm_centralhall_grandfather",
                              "obj_centralhall_clk_bbt", "spr_centralhall_irondoor_close", "anm_centralhall_knocking"),
                       Show("anm_centralhall_grandfather_sit", "spr_centralhall_irondoor_open"),
                       InputOn("obj_centralhall_bbt_man")},
           .after = {Perform("dlg_centralhall_pensioner"), Music("common/audio/aud_danger2_mus")}});

  // Input is locked only while the arm moves. Each new picture is shown before the old one is
  // hidden, so the man does not vanish between the two. The last step ties the talking head to the
  // looping picture that stays.
  const Script hold_out_lamp = {
      Lock(),
      Show("anm_centralhall_pensioner_withhand"),
      Hide("anm_centralhall_pensioner"),
      Play("anm_centralhall_pensioner_withhand"),
      Unlock(),
      Show("anm_centralhall_pensioner_lamp_static"),
      Loop("anm_centralhall_pensioner_lamp_static"),
      Hide("anm_centralhall_pensioner_withhand"),
      Call([this] { obj("obj_centralhall_pensioner_3_vid").AttachTo(obj("anm_centralhall_pensioner_lamp_static")); })};
  // The script is captured by copy because the dialogue calls this after AddMonster() has returned
  // and its locals are gone. Phrase 3 is the single cue.
  const auto offer_lamp = [this, hold_out_lamp](int phrase) {
    if (phrase == 3) Run(hold_out_lamp);
  };
  // The lamp sprite is shown after the talk because AddItem names it as the source of the
  // inventory item. The same step opens the way to the backyards and replaces the task of the
  // captured with that of saving Ann.
  Add(Beat{
      .flag = "dlg_centralhall_pensioner",
      .hint_at = "obj_centralhall_dlg_pensioner",
      .needs = "vid_centralhall_monster",
      .timer = "tmr_centralhall_pensioner",
      .action = {TalkLow({.name = "pensioner", .SwitchFrase = offer_lamp}), Show("spr_centralhall_lamp")},
      .in_bar = {AddItem("inv_ultravioletresource", "spr_centralhall_lamp"), NoDrag("inv_ultravioletresource")},
      .in_room = {OpenExit("grm_centralhall_backyards"), Show("spr_centralhall_exit")},
      .after = {Caption("bbt_dlg_centralhall_pensioner"), KeyTaskDone("release_captured"), KeyTaskAdd("save_ann")}});
}

}  // namespace level1
