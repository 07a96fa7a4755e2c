/*
 * Builds the two talks with the doctor, each of which breaks off after its second phrase for an
 * interlude with things on the desk and then goes on. The break takes over the next continue
 * press, which runs the interlude's script instead; BackToTheTalk closes the interlude by making
 * that continue click itself. The first interlude waits for three presses from the player on the
 * way, the second runs straight through. Each finished talk performs the film that follows it, by
 * that film's flag.
 */
#include "levels/level1/rm_psychologistsstudy/psychologists_study.h"
#include "platform/platform.h"

namespace level1 {

using namespace kit;

namespace {

constexpr int INTERLUDE_PHRASE = 2;

}  // namespace

Step PsychologistsStudy::TalkWithDoctor(const std::string& name, Script interlude) {
  // Both lambdas hold the script by value, because they run after this function has returned. The
  // inner one takes a copy, so the outer one still has its script if it is called again.
  const auto after_phrase = [this, interlude = std::move(interlude)](int phrase) {
    if (phrase == INTERLUDE_PHRASE) conversations().InterceptContinue([this, interlude] { Run(interlude); });
  };
  // For "mrspector" the joined name is dlg_psychologistsstudy_mrspector_loc, so `name` has to
  // match the middle of that key.
  return TalkLow({.name = name,
                  .SwitchFrase = after_phrase,
                  .fade_out = true,
                  .dialog_character_loc = Join("dlg_psychologistsstudy_", name, "_loc")});
}

// The panel frees input when it has appeared. The animation that starts with it is longer, and must not be skipped.
Step PsychologistsStudy::ShowPanel() {
  // The lock taken in on_shown outlasts this step, so a script that shows the panel needs an
  // Unlock further on. The folder script ends with one; the water script gets it from
  // BackToTheTalk.
  return Call(
      [this] { conversations().DialogCharacterMmgShow({.on_shown = [this] { Run({Lock()}); }, .fade_out = true}); });
}

// Has to be the last step of an interlude. It releases the lock that is still held, hides the
// panel, and makes the continue click that the interlude took from the player, which brings on the
// third phrase. Without that click the talk would stay at the second.
Step PsychologistsStudy::BackToTheTalk() {
  return InOrder({Unlock(), Show("anm_psychologistsstudy_hands"), Call([this] {
                    platform().cursors().Set(platform::Cursor::Default);
                    conversations().DialogCharacterMmgHide();
                    conversations().DialogCharacterContinueClick();
                  })});
}

// The doctor hands over Ann's file: two photos to leaf through, and the folder to close.
void PsychologistsStudy::AddFirstTalk() {
  // Ends with only the first photo's click area switched on, and that after the folder has opened.
  // From there the three presses bound below carry the interlude on, so this script does not
  // return to the talk itself.
  const Script open_folder = {
      Lock(),
      Hide("anm_psychologistsstudy_hands"),
      Show("anm_psychologistsstudy_hand"),
      Sound("common/audio/level1/aud_take_case"),
      StopVoices(),
      Call([this] { conversations().DialogCharacterStopAllVid(); }),
      Play("anm_psychologistsstudy_hand"),
      Sound("common/audio/level1/aud_dialogue_stone_get_folder"),
      ShowPanel(),
      Hide("anm_psychologistsstudy_hand"),
      Sound("common/audio/level1/aud_open_case"),
      Play("anm_psychologistsstudy_open_folder"),
      InputOn("obj_psychologistsstudy_mrspector_mmg_clk_2"),
      Show("anm_psychologistsstudy_move_photo_1", "anm_psychologistsstudy_handjob_1"),
      Loop("anm_psychologistsstudy_handjob_1"),
      Hide("anm_psychologistsstudy_open_folder"),
      Unlock(),
  };
  // Each press works under a lock, switches its own area off and the next one on: clk_2 moves the
  // first photo, clk_3 the second, clk_4 closes the folder. The looping hand is hidden before the
  // move plays and replaced by the next one after it.
  BindPress("obj_psychologistsstudy_mrspector_mmg_clk_2",
            {Lock(), Sound("common/audio/level1/aud_clk_photo1"), Hide("anm_psychologistsstudy_handjob_1"),
             Play("anm_psychologistsstudy_move_photo_1"), InputOff("obj_psychologistsstudy_mrspector_mmg_clk_2"),
             InputOn("obj_psychologistsstudy_mrspector_mmg_clk_3"), Hide("anm_psychologistsstudy_move_photo_1"),
             Show("anm_psychologistsstudy_move_photo_2", "anm_psychologistsstudy_handjob_2"),
             Loop("anm_psychologistsstudy_handjob_2"), Unlock()});
  BindPress("obj_psychologistsstudy_mrspector_mmg_clk_3",
            {Lock(), Sound("common/audio/level1/aud_clk_photo2"), Hide("anm_psychologistsstudy_handjob_2"),
             Play("anm_psychologistsstudy_move_photo_2"), InputOff("obj_psychologistsstudy_mrspector_mmg_clk_3"),
             InputOn("obj_psychologistsstudy_mrspector_mmg_clk_4"), Hide("anm_psychologistsstudy_move_photo_2"),
             Show("anm_psychologistsstudy_close_folder", "anm_psychologistsstudy_handjob_3"),
             Loop("anm_psychologistsstudy_handjob_3"), Unlock()});
  // There is no Unlock in this list because BackToTheTalk starts with one.
  BindPress("obj_psychologistsstudy_mrspector_mmg_clk_4",
            {Lock(), Sound("common/audio/level1/aud_clk_case"), Hide("anm_psychologistsstudy_handjob_3"),
             Play("anm_psychologistsstudy_close_folder"), BackToTheTalk()});

  // The name dlg_psychologistsstudy_backtoreality stands for an object here, while in
  // AddSecondTalk it is a flag. The film performed at the end needs this beat's own flag.
  Add(Beat{.flag = "dlg_psychologistsstudy_mrspector",
           .object = "obj_psychologistsstudy_dlg_mrspector",
           .action = {Delete("obj_psychologistsstudy_dlg_mrspector"), TalkWithDoctor("mrspector", open_folder)},
           .in_room = {Delete("obj_psychologistsstudy_dlg_mrspector", "obj_psychologistsstudy_mrspector_mmg"),
                       Show("dlg_psychologistsstudy_backtoreality", "anm_psychologistsstudy_hands")},
           .after = {Perform("vid_psychologistsstudy_hypnosis")}});
}

// The doctor offers a glass of water.
void PsychologistsStudy::AddSecondTalk() {
  // The glass plays after ShowPanel, so it is covered by the lock that on_shown takes, and nothing
  // in between waits for the player.
  const Script drink = {Hide("anm_psychologistsstudy_hands"),
                        Show("anm_psychologistsstudy_backtoreality_water"),
                        Sound("common/audio/level1/aud_glass_of_water"),
                        ShowPanel(),
                        Play("anm_psychologistsstudy_backtoreality_water"),
                        BackToTheTalk()};
  Add(Beat{.flag = "dlg_psychologistsstudy_backtoreality",
           .object = "obj_psychologistsstudy_dlg_backtoreality",
           .action = {Delete("obj_psychologistsstudy_dlg_backtoreality"), TalkWithDoctor("backtoreality", drink)},
           .in_room = {Delete("obj_psychologistsstudy_dlg_backtoreality", "obj_psychologistsstudy_backtoreality_mmg"),
                       Show("anm_psychologistsstudy_mrspector_after")},
           .after = {Perform("vid_psychologistsstudy_morph_2")}});
}

}  // namespace level1
