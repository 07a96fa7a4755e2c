/*
 * Runs the end of the story as a chain of flags. The first film sends the player to the fight, and
 * winning it allows the ultraviolet film, which enables the place for the grenade. The grenade
 * performs the closing film, and that leads to the credits. Between the fight and the grenade the
 * organism's sound belongs to the room, so it has to follow the player in and out.
 */
#include "levels/level3/rm_mainlaboratory/main_laboratory.h"

namespace level3 {
namespace {

using namespace kit;

// One name for the start and both stops, because a stop has to use the same path as the start.
constexpr std::string_view ORGANISM = "common/audio/level3/aud_organism_env";

}  // namespace

MainLaboratory::MainLaboratory(Level& level)
    : Room(level, {.name = "rm_mainlaboratory",
                   .ambience = "common/audio/level3/aud_mainlaboratory_env",
                   .effects = {"obj_mainlaboratory_anim"}}) {}

void MainLaboratory::Build() {
  AddFight();
  AddEnding();
  // True from the won fight until the grenade is used. The fight is in another location, so on the
  // return it is pre_open that starts the sound.
  const Condition organism_loose = {"win_superfight_3", Not("use_grenadewithnapalm")};
  Add(Hooks{.pre_open = {When(organism_loose, {Ambience(ORGANISM, 0)})},
            .close = {When(organism_loose, {StopAmbience(ORGANISM, 0.5)})}});
}

void MainLaboratory::AddFight() {
  // The gate opened in in_room leaves a way to the fight besides the direct jump in after. The
  // task neutralize_vill added here stays open until the grenade is used.
  Add(Beat{.flag = "vid_mainlaboratory_unsuccessfulextraction",
           .hint_at = "vid_mainlaboratory_unsuccessfulextraction",
           .timer = "tmr_mainlaboratory_unsuccessfulextraction",
           .action = {CutScene({.video = "vid_mainlaboratory_unsuccessfulextraction",
                                .sound = "common/audio/level3/aud_mainlaboratory_failedextraction"})},
           .in_room = {Delete("vid_mainlaboratory_unsuccessfulextraction"), Show("anm_mainlaboratory_monster"),
                       OpenGate("gho_mainlaboratory_superfight_3")},
           .after = {KeyTaskDone("get_lab3"), KeyTaskAdd("neutralize_vill"), GotoRoom("ho_superfight_3")}});

  // Takes back what the first film left in the room, the gate to the fight and the monster, and
  // puts the state after the fight in their place.
  Add(Consequence{
      .flag = "win_superfight_3",
      .in_room = {Delete("gho_mainlaboratory_superfight_3", "anm_mainlaboratory_monster"),
                  Show("anm_mainlaboratory_man_2", "anm_mainlaboratory_symbiont", "spr_mainlaboratory_glass"),
                  Picture("spr_mainlaboratory_door", "assets/levels/level3/rm_mainlaboratory/layers/shattered")}});
}

void MainLaboratory::AddEnding() {
  // Needs the won fight, so it cannot start on the first visit, when only the extraction film is
  // due.
  Add(Beat{.flag = "vid_mainlaboratory_ultraviolet",
           .hint_at = "vid_mainlaboratory_ultraviolet",
           .needs = "win_superfight_3",
           .timer = "tmr_mainlaboratory_ultraviolet",
           .action = {CutScene({.video = "vid_mainlaboratory_ultraviolet",
                                .sound = "common/audio/level3/aud_mainlaboratory_ultraviolet_3"})},
           .in_room = {Delete("vid_mainlaboratory_ultraviolet"), Enable("obj_mainlaboratory_use_grenadewithnapalm")},
           .after = {Music("common/audio/aud_danger_moment3_mus")}});

  // The sound has to be stopped here: with this flag set, organism_loose is false and the close
  // hook would leave it running. Perform comes last, as the closing film needs this flag and ends
  // by leaving the room.
  Add(Use{.flag = "use_grenadewithnapalm",
          .item = "inv_grenadewithnapalm",
          .place = "obj_mainlaboratory_use_grenadewithnapalm",
          .action = {Sound("common/audio/level3/aud_use_grenadewithnapalm_mainlaboratory")},
          .in_room = {Delete("obj_mainlaboratory_use_grenadewithnapalm")},
          .after = {StopAmbience(ORGANISM, 0.5), KeyTaskDone("neutralize_vill"), Perform("vid_mainlaboratory_autro")}});

  Add(Beat{.flag = "vid_mainlaboratory_autro",
           .hint_at = "vid_mainlaboratory_autro",
           .needs = "use_grenadewithnapalm",
           .timer = "tmr_mainlaboratory_unsuccessfulextraction",
           .action = {CutScene({.video = "vid_mainlaboratory_autro",
                                .sound = "common/audio/level3/aud_mainlaboratory_outro_3",
                                .voice = "common/audio/level3/aud_mainlaboratory_outro_3_voc"})},
           .in_room = {Delete("vid_mainlaboratory_autro")},
           .after = {GotoRoom("rm_credits")}});
}

}  // namespace level3
