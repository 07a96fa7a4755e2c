/*
 * Strings the finale into one chain of flags: the threat scene, the splinter, the rescue scene,
 * the mg_final_4 challenge and the outro. Using the splinter performs the rescue and is also the
 * flag that beat needs. The rescue opens the challenge's gate and goes to mg_final_4, and the win
 * there is what the outro needs before it goes on to rm_credits. The links are plain strings, so a
 * renamed flag has to change everywhere it is named.
 */
#include "levels/levelext/rm_hallofmindpower/hall_of_mind_power.h"

namespace levelext {

using namespace kit;

HallOfMindPower::HallOfMindPower(Level& level)
    : Room(level, {.name = "rm_hallofmindpower",
                   .ambience = "common/audio/levelext/aud_hallofmindpower_env",
                   .effects = {"obj_hallofmindpower_anim"}}) {}

void HallOfMindPower::Build() {
  // The rope sound hangs on the missing flag, so a room opened after the splinter was used starts
  // without it. A player who is still inside hears it stop through use_splinter_4_2, which must
  // name the same file.
  Add(Hooks{.pre_open = {When(Not("use_splinter_4_2"), {Ambience("common/audio/levelext/aud_rope_cloth_env")})}});

  // Adds the task save_bobby, which use_splinter_4_2 later marks as done.
  Add(Beat{.flag = "vid_hallofmindpower_threat",
           .hint_at = "anm_hallofmindpower_threat",
           .timer = "tmr_hallofmindpower_threat",
           .action = {SubtitledScene({.video = "anm_hallofmindpower_threat",
                                      .sound = "common/audio/levelext/aud_hallofmindpower_threat",
                                      .voice = "common/audio/levelext/aud_hallofmindpower_threat_voc"},
                                     "sub_hallofmindpower_threat_1", "tmr_hallofmindpower_sub_hide", 7.5)},
           .in_room = {Delete("anm_hallofmindpower_threat")},
           .after = {Caption("bbt_vid_hallofmindpower_threat"), Music("common/audio/aud_danger2_mus"),
                     KeyTaskAdd("save_bobby")}});

  Add(Use{.flag = "use_splinter_4_2",
          .item = "inv_splinter_4",
          .place = "obj_hallofmindpower_use_splinter_4",
          .in_room = {Delete("obj_hallofmindpower_use_splinter_4")},
          .after = {StopAmbience("common/audio/levelext/aud_rope_cloth_env"), KeyTaskDone("save_bobby"),
                    Perform("vid_hallofmindpower_savingtheboy")}});

  Add(Beat{.flag = "vid_hallofmindpower_savingtheboy",
           .hint_at = "vid_hallofmindpower_savingtheboy",
           .needs = "use_splinter_4_2",
           .timer = "tmr_hallofmindpower_savingtheboy",
           .action = {CutScene({.video = "vid_hallofmindpower_savingtheboy",
                                .sound = "common/audio/levelext/aud_hallofmindpower_babyrescue",
                                .voice = "common/audio/levelext/aud_hallofmindpower_babyrescue_voc"})},
           .in_room = {Delete("vid_hallofmindpower_savingtheboy", "anm_hallofmindpower_boy"),
                       OpenGate("gmg_hallofmindpower_final_4")},
           .after = {Caption("bbt_vid_hallofmindpower_savingtheboy"), GotoRoom("mg_final_4"),
                     Music("common/audio/aud_danger2_mus")}});

  // Shares its gate with the rescue beat: OpenGate there is what makes this challenge reachable.
  Add(Challenge{.flag = "win_final_4", .location = "mg_final_4", .gate = "gmg_hallofmindpower_final_4"});

  // The path stopped here is the room's own ambience from the constructor, so the two strings must
  // stay equal or it would play on under the outro.
  Add(Beat{.flag = "vid_hallofmindpower_outro",
           .hint_at = "vid_hallofmindpower_outro",
           .needs = "win_final_4",
           .timer = "tmr_hallofmindpower_outro",
           .action = {StopAmbience("common/audio/levelext/aud_hallofmindpower_env"),
                      CutScene({.video = "vid_hallofmindpower_outro",
                                .sound = "common/audio/levelext/aud_hallofmindpower_outro",
                                .voice = "common/audio/levelext/aud_hallofmindpower_outro_voc"})},
           .in_room = {Delete("vid_hallofmindpower_outro")},
           .after = {GotoRoom("rm_credits"), Music("common/audio/aud_danger2_mus")}});
}

}  // namespace levelext
