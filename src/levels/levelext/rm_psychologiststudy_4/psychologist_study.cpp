/*
 * Plays a visit that runs one way: an opening film, a talk with the commander, the evidence
 * search, and a closing film that leads to the hill. The opening film makes the dialogue object
 * respond to input, and the talk ends with the box being put down, which opens the gate to the
 * search. Winning the search is what the closing film waits for. A saved record tells whether the
 * box is already down, so a visit broken off after the talk can pick up from there.
 */
#include "levels/levelext/rm_psychologiststudy_4/psychologist_study.h"

#include "shared/progress.h"

namespace levelext {

using namespace kit;

namespace {

// Kept with "opn_psychologiststudy_4".
struct Visit {
  bool anim_loc = false;  // the commander has put the box down

  void Fields(auto& field) { field("anim_loc", anim_loc); }
};

// The opening film lifts this again with a tint of {1, 1, 1}. The closing film leaves the room
// dark, because it goes straight on to the hill.
Step Darken() { return Tint("rm_psychologiststudy_4", {0, 0, 0}); }

}  // namespace

PsychologistStudy::PsychologistStudy(Level& level)
    : Room(level, {.name = "rm_psychologiststudy_4",
                   .ambience = "common/audio/level2/aud_psychologiststudy_2_env",
                   .effects = {"obj_psychologiststudy_4_anim"}}) {}

void PsychologistStudy::Build() {
  AddFilms();
  AddCommander();
  Add(Challenge{.flag = "win_evidence_4",
                .location = "ho_evidence_4",
                .gate = "gho_psychologiststudy_4_evidence_4",
                .in_room = {Delete("gho_psychologiststudy_4_evidence_4")}});
}

// The room has no exit: the map is switched off between the two films, and the second leads to the hill.
void PsychologistStudy::AddFilms() {
  Add(Beat{.flag = "vid_psychologiststudy_4_aftermath",
           .timer = "tmr_psychologiststudy_4_aftermath",
           .prepare = {HideWidgets(), Darken()},
           .action = {CutScene({.video = "vid_psychologiststudy_4_aftermath",
                                .sound = "common/audio/levelext/aud_psychologiststudy_4_consequences",
                                .voice = "common/audio/levelext/aud_psychologiststudy_4_consequences_voc"})},
           .in_bar = {Disable("int_button_map_impl")},
           .in_room = {Delete("vid_psychologiststudy_4_aftermath"), Tint("rm_psychologiststudy_4", {1, 1, 1}),
                       InputOn("obj_psychologiststudy_4_dlg")},
           .after = {Caption("bbt_vid_psychologiststudy_4_aftermath"), Music("common/audio/aud_danger1_mus"),
                     ShowWidgets()}});

  // Needs the win, so it cannot cut in on the talk or the search. It gives back the map button
  // that the opening film took away.
  Add(Beat{.flag = "vid_psychologiststudy_4_urgent_call",
           .needs = "win_evidence_4",
           .timer = "tmr_psychologiststudy_4_urgent_call",
           .action = {StopAmbience("common/audio/levelext/aud_evidence_4_env"),
                      CutScene({.video = "vid_psychologiststudy_4_urgent_call",
                                .sound = "common/audio/levelext/aud_psychologiststudy_4_urgentcall",
                                .voice = "common/audio/levelext/aud_psychologiststudy_4_urgentcall_voc"})},
           .in_bar = {Enable("int_button_map_impl")},
           .in_room = {Delete("vid_psychologiststudy_4_urgent_call"), Darken()},
           .after = {Caption("bbt_vid_psychologiststudy_4_urgent_call"), GotoRoom("rm_hill_4"),
                     Music("common/audio/aud_danger_moment4_mus"), ShowWidgets()}});
}

void PsychologistStudy::AddCommander() {
  // An empty load counts as a box not yet put down. Once the search has been opened, the record no
  // longer matters.
  const Condition box_is_down =
      Any({"opn_evidence_4",
           [this] { return progress().Find("opn_psychologiststudy_4")->Load<Visit>().value_or(Visit{}).anim_loc; }});
  const Step show_box_down =
      InOrder({Show("anm_psychologiststudy_4_man", "spr_psychologiststudy_4_box_end"),
               Hide("anm_psychologiststudy_4_man_box"), OpenGate("gho_psychologiststudy_4_evidence_4")});
  // The record is stored only after the animation has played, so a visit broken off halfway plays
  // it again. These steps unlock but never lock, so whoever runs them has to lock first, as both
  // users below do.
  const Step put_box_down =
      InOrder({Sound("common/audio/levelext/aud_commander_put_box"), Play("anm_psychologiststudy_4_man_box"), Unlock(),
               Call([this] { progress().FindToChange("opn_psychologiststudy_4")->Store(Visit{.anim_loc = true}); }),
               show_box_down});

  Add(Beat{.flag = "dlg_psychologiststudy_4_commander",
           .object = "obj_psychologiststudy_4_dlg",
           .action = {Hide("anm_psychologiststudy_4_man_box"),
                      Change("dlg_psychologiststudy_4_commander",
                             [this](const Obj& picture) { picture.AttachTo(obj(name())); }),
                      Delete("obj_psychologiststudy_4_dlg"), TalkLow({.name = "commander"})},
           .in_room = {Delete("obj_psychologiststudy_4_dlg", "dlg_psychologiststudy_4_commander"),
                       Show("anm_psychologiststudy_4_man_box")},
           .after = {Caption("bbt_dlg_psychologiststudy_4_commander"), Lock(), put_box_down}});

  // With the box down, only the end picture and the gate are restored. If the talk is done but the
  // box is not down, the player left in between, and the animation is played now.
  Add(Hooks{.pre_open = {When(box_is_down, {show_box_down},
                              {When("dlg_psychologiststudy_4_commander",
                                    {Lock(), Wait("tmr_psychologiststudy_4_aftermath", 0.001), put_box_down})})}});
}

}  // namespace levelext
