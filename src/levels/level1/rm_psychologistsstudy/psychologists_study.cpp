/*
 * Strings four films and the room's sounds together, with the two talks, which Build also adds, as
 * the links between them. Flags carry the order: see_intro opens the first talk, that talk's flag
 * is needed by the hypnosis film, the ghost's flag from the entrance hall by the first morph film,
 * and the second talk's flag by the last film. The intro and the first morph film hand over to a
 * talk in this room, while the other two leave it through GotoRoom. The talks use the same flag
 * strings, so a flag must be renamed in both places.
 */
#include "levels/level1/rm_psychologistsstudy/psychologists_study.h"

namespace level1 {

using namespace kit;

namespace {

constexpr const char* AMBIENCE = "common/audio/level1/aud_psychologistsstudy_env";
constexpr const char* METRONOME = "common/audio/aud_metronome";

Step RoomSounds() { return InOrder({RoomAmbience(AMBIENCE), Ambience(METRONOME)}); }
// Zeros black the room out and ones undo it. The intro and the first morph film use both, one
// before the film and one after; the last film only darkens, because it leaves for the entrance
// hall.
Step Darken() { return Tint("rm_psychologistsstudy", {0, 0, 0}); }
Step Lighten() { return Tint("rm_psychologistsstudy", {1, 1, 1}); }

// The first morph film locks these rooms and the last one unlocks them. Both go through this one
// list, so that no room stays locked after the visit.
Step LockTheObservatory(bool locked) {
  return LockMapRooms({"starroom_solar", "hill", "yard", "entrancehall", "centralhall", "study", "backyards"}, locked);
}

}  // namespace

PsychologistsStudy::PsychologistsStudy(Level& level)
    : Room(level, {.name = "rm_psychologistsstudy", .effects = {"obj_psychologistsstudy_anim"}}) {}

void PsychologistsStudy::Build() {
  // Each pair is a film already seen and the talk after it not yet finished. On an opening in such
  // a stretch no film is there to start the sounds, so the hook does it. Before the intro neither
  // pair holds, and the film's own `after` brings the sounds in.
  const Condition doctor_waits = Any({{"see_intro", Not("dlg_psychologistsstudy_mrspector")},
                                      {"vid_psychologistsstudy_morph_1", Not("dlg_psychologistsstudy_backtoreality")}});
  Add(Hooks{.pre_open = {When(doctor_waits, {RoomSounds()})},
            .open = {When(Not("opn_psychologistsstudy"), {MarkDone("beg_level1")})},
            .close = {StopAmbience(METRONOME)}});
  AddFilms();
  AddFirstTalk();
  AddSecondTalk();
}

// The room has no exit: the map is switched off during each visit, and a film ends it.
void PsychologistsStudy::AddFilms() {
  Add(Beat{.flag = "see_intro",
           .timer = "tmr_psychologistsstudy_intro",
           .prepare = {HideWidgets(), Darken()},
           .action = {CutScene({.video = "vid_psychologistsstudy_intro",
                                .sound = "common/audio/level1/aud_psychologistsstudy_intro",
                                .voice = "common/audio/level1/aud_psychologistsstudy_intro_voc",
                                .stops_music = false})},
           .in_room = {Lighten(), Show("anm_psychologistsstudy_hands"), Loop("anm_psychologistsstudy_hands"),
                       Reveal("obj_psychologistsstudy_dlg_mrspector"),
                       Delete("anm_psychologistsstudy_start", "vid_psychologistsstudy_intro"),
                       Disable("int_button_map_impl")},
           .after = {Caption("bbt_vid_psychologistsstudy_intro"), Music("common/audio/aud_psychologistsstudy_mus"),
                     RoomSounds(), ShowWidgets()}});

  // The first talk performs this beat by its flag. It must enable the map button that the intro
  // disabled, or the map would still be off when the player arrives at rm_hill.
  Add(Beat{.flag = "vid_psychologistsstudy_hypnosis",
           .needs = "dlg_psychologistsstudy_mrspector",
           .timer = "tmr_psychologistsstudy_hypnosis",
           .action = {StopAmbience(METRONOME), StopAmbience(AMBIENCE),
                      CutScene({.video = "vid_psychologistsstudy_hypnosis",
                                .sound = "common/audio/level1/aud_psychologistsstudy_hypnosis",
                                .voice = "common/audio/level1/aud_psychologistsstudy_hypnosis_voc"})},
           .in_room = {Delete("vid_psychologistsstudy_hypnosis"), Enable("int_button_map_impl")},
           .after = {Caption("bbt_vid_psychologistsstudy_hypnosis"), Music("common/audio/aud_danger1_mus"),
                     GotoRoom("rm_hill")}});

  Add(Beat{.flag = "vid_psychologistsstudy_morph_1",
           .needs = "vid_entrancehall_mysteriousghost",
           .timer = "tmr_psychologistsstudy_morph_1",
           .prepare = {HideWidgets(), Darken()},
           .action = {CutScene({.video = "vid_psychologistsstudy_morph_1",
                                .sound = "common/audio/level1/aud_psychologistsstudy_morph_1"})},
           .in_room = {LockTheObservatory(true), Lighten(), Reveal("obj_psychologistsstudy_dlg_backtoreality"),
                       Disable("int_button_map_impl"), Delete("vid_psychologistsstudy_morph_1")},
           .after = {Caption("bbt_vid_psychologistsstudy_morph_1"), RoomSounds(),
                     Music("common/audio/aud_psychologistsstudy_mus"), ShowWidgets()}});

  // Undoes what the first morph film set for the visit, the locked map rooms and the disabled map
  // button, before it moves on. The timer carries the talk's name, not the film's.
  Add(Beat{
      .flag = "vid_psychologistsstudy_morph_2",
      .needs = "dlg_psychologistsstudy_backtoreality",
      .timer = "tmr_psychologistsstudy_backtoreality",
      .action = {Darken(), CutScene({.video = "vid_psychologistsstudy_morph_2",
                                     .sound = "common/audio/level1/aud_psychologistsstudy_morph_2"})},
      .in_room = {LockTheObservatory(false), Delete("vid_psychologistsstudy_morph_2"), Enable("int_button_map_impl")},
      .after = {Caption("bbt_vid_psychologistsstudy_morph_2"), Music("common/audio/aud_adventure2_mus"),
                GotoRoom("rm_entrancehall")}});
}

}  // namespace level1
