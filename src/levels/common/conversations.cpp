/*
 * Plays a conversation over the shown room as numbered phrases with text, voice and video.
 * DialogCharacterStart fills talk_, presses on the box advance the phrase through
 * DialogCharacterShow, and DialogCharacterHide empties talk_ and restores the room. While talk_ is
 * empty the press handlers do nothing. Object names are built from talk_, so they must be looked
 * up before it is emptied. Input is locked during the fades, and the callbacks that wait for a
 * fade run after the lock is lifted.
 */
#include "levels/common/conversations.h"

#include <utility>

#include "levels/common/puzzles.h"
#include "levels/common/stopwatches.h"
#include "shared/audio.h"
#include "shared/exit_lights.h"
#include "shared/interface/dialog_character.h"
#include "shared/interface/interface.h"
#include "shared/locks.h"
#include "shared/messages.h"
#include "shared/profile_state.h"
#include "shared/room_switcher.h"

namespace common_impl {
namespace {

constexpr double FADE_TIME = 0.3;
constexpr double DIMMED_ROOM = 0.5;
constexpr Color LISTENER_TINT{0.4, 0.4, 0.4};
constexpr double SPEAKER_SCALE = 1.05;
constexpr double SPEAKER_DEPTH = 10;
constexpr double STEP_DEPTH = 101;  // above everything of the box

void FadeBrightness(const Obj& object, double from, double to) {
  for (const Prop channel : {Prop::ColorR, Prop::ColorG, Prop::ColorB}) {
    object.Animate(channel, {{0, from}, {FADE_TIME, to}});
  }
}

// Parks a step's picture, hidden and inactive, among the conversation's characters, so that it no
// longer hangs on the dialog.
void PutAway(const Obj& step, const Obj& characters) { step.SetLive(false).SetPosZ(1).SetAlp(0).AttachTo(characters); }

}  // namespace

// The path holds the chapter but no room, so conversations of one chapter that share a name also
// share their recordings.
std::string VoicePath(const CoreModule& module, std::string_view name, int line) {
  return Join("common/audio/", module.read_state().current_slot().common.chapter, "/aud_", name, "_", line, "_voc");
}

void Conversations::Init() {
  Listen<Event_DialogCharacter_Continue>([this](const auto& press) { DialogCharacterContinueClick(press.answer); });
  Listen<Event_DialogCharacter_Skip>([this](const auto&) { DialogCharacterSkipClick(); });
}

// Needs a running conversation, since it reads talk_ unchecked. In room "hall" with conversation
// "guard", ("vid", "3") gives "vid_hall_guard_3" and ("dlg") gives "dlg_hall_guard".
std::string Conversations::Name(std::string_view prefix, std::string_view part) const {
  return Join(prefix, "_", talk_->room, "_", talk_->name, part.empty() ? "" : "_", part);
}

// The lock is lowered by the clock, and not by the end of a fade: the room may be frozen, or delete what is fading.
void Conversations::DialogCharacterStart(Conversation conversation) {
  talk_ = Talk{std::move(conversation), GetObjectName(room().shown())};
  ui().BBTGiveWay();  // a remark about the room has been read by the player who went on to talk
  locks().InterfaceSetVisible(false);
  locks().Lock(!talk_->fade_out);
  if (!talk_->fade_out) {
    const Obj picture = obj(Name("dlg")).AttachTo(obj("int_dialog_character_impl"));
    if (talk_->show_anim) picture.SetAlp(0).FadeTo(1, FADE_TIME);
    FadeBrightness(obj(room().shown()), 1, DIMMED_ROOM);
    exit_lights().HideWayMarks(room().shown());
    scene().Delay(FADE_TIME, [this] { locks().Lock(false); });
  }
  obj(talk_->dialog_character_loc).SetAlp(1).FadeTo(0, FADE_TIME);
  // A slide still under way would overwrite the new position, so it is stopped first.
  obj("grd_int_dialog_character_choise").StopAnimation(Prop::PosX).SetPosX(-500);
  audio().VolumeFadingOn();
  DialogCharacterShow(false);
}

void Conversations::DialogCharacterShow(bool answer) {
  audio().StopAllVoc();
  // The count starts at 0 and is raised before the test, so max_number is one past the last
  // phrase: with 4, phrases 1, 2 and 3 are shown and the next press ends the conversation.
  if (++talk_->phrase >= talk_->max_number) return DialogCharacterHide();
  if (!answer) talk_->spoken = talk_->phrase;

  audio().PlayAudio(AudioCategory::Voc, VoicePath(*this, talk_->name, talk_->spoken));
  DialogCharacterStopAllVid();
  obj(Name("vid", Join(talk_->spoken))).SetAlp(1).Play();
  ui().DialogCharacterShow(*talk_, Name("str", Join(talk_->spoken)));
  // A copy, since the hook may end the conversation.
  if (const auto hook = talk_->SwitchFrase) hook(talk_->phrase);
}

void Conversations::DialogCharacterContinueClick(bool answer) {
  if (talk_) DialogCharacterShow(answer);
}

void Conversations::DialogCharacterSkipClick() {
  if (!talk_) return;
  for (int n = 1; n <= DialogCharacter::CHOICES; ++n) {
    obj(Join("spr_int_dialog_character_choise_", n)).SetAlp(0).SetInput(false);
  }
  // Has to come before the hiding, which empties talk_ and would turn this call into a no-op.
  DialogCharacterStopAllVid();
  DialogCharacterHide();
}

void Conversations::DialogCharacterHide() {
  if (!talk_) return;
  const Obj picture = obj(Name("dlg"));
  if (talk_->step.Exists()) PutAway(talk_->step, obj(Name("obj", "characters")));
  // talk_ is emptied before anything else is closed, so further presses are ignored during the
  // fade and on_end is free to start another conversation.
  const Talk talk = *std::exchange(talk_, std::nullopt);

  audio().StopAllVoc();
  audio().VolumeFadingOff();
  ui().DialogCharacterHide(talk.hide_anim);
  locks().Lock(true);

  // Captures copies, because it may run after this method has returned. on_end comes last: a
  // conversation started from it sets its own lock and hides the interface, which the lines above
  // would otherwise undo.
  const auto close = [this, picture, on_end = talk.on_end] {
    exit_lights().ShowWayMarks();
    locks().InterfaceSetVisible(true);
    locks().Lock(false);
    picture.Detach();
    if (on_end) on_end();
  };
  // The room is found by the name kept at the start, so the one that was dimmed is the one
  // brightened.
  if (!talk.fade_out) FadeBrightness(obj(Join("rm_", talk.room)), DIMMED_ROOM, 1);
  obj(talk.dialog_character_loc).SetAlp(0).FadeTo(1, FADE_TIME);
  if (talk.hide_anim && !talk.fade_out) {
    picture.FadeTo(0, FADE_TIME);
    scene().Delay(FADE_TIME, close);
  } else {
    picture.SetAlp(0);
    close();
  }
}

void Conversations::InterceptContinue(Callback step) { obj("obj_int_dialog_character_input").OnPress(std::move(step)); }

void Conversations::DialogCharacterChangeCharacters(std::string_view previous, std::string_view speaker, double scale) {
  if (!talk_) return;
  if (!previous.empty() && scene().Exists(Name("obj", previous))) {
    obj(Name("obj", previous)).ScaleTo(scale, FADE_TIME).SetPosZ(1);
  }
  // Darkens the speaker too, so the speaker's own colour must be set after this loop.
  for (const Obj& figure : obj(Name("obj", "characters")).children()) figure.SetColor(LISTENER_TINT);
  obj(Name("obj", speaker)).SetPosZ(SPEAKER_DEPTH).SetColor({}).SetScale(1).ScaleTo(SPEAKER_SCALE, FADE_TIME);
}

void Conversations::DialogCharacterStopAllVid() {
  if (!talk_) return;
  // The videos lie two levels down, as parts of the figures, and are told from other parts by
  // their prefix.
  for (const Obj& figure : obj(Name("obj", "characters")).children()) {
    for (const Obj& part : figure.children()) {
      if (GetObjectPrefix(part.name()) == "vid") part.SetAlp(0).Stop();
    }
  }
}

void Conversations::DialogCharacterMmgShow(ConversationStep step) {
  if (!talk_) return;
  if (!step.puzzle.empty()) {
    puzzles().MiniGameShow(step.puzzle);
    stopwatches().PassingMgStart(step.puzzle);
    ui().StrategyGuideRestoresBars(false);
  }
  if (step.sound) audio().PlaySfx("common/audio/aud_interactive_begin");

  // Number 2 gives the part "mmg_2", no number plain "mmg".
  talk_->step = obj(Name("obj", step.number ? Join("mmg_", *step.number) : "mmg"));
  talk_->step.SetLive(true).SetPosZ(STEP_DEPTH).SetPos(step.pos).AttachTo(obj("int_dialog_character_impl"));
  talk_->step.SetAlp(step.fade_out ? 1 : 0).FadeTo(1, FADE_TIME);
  // The box only fades and would still take presses, so its input is turned off to keep the phrase
  // from advancing under the picture.
  obj("obj_int_dialog_character_input").SetInput(false);
  obj("obj_int_dialog_character").FadeTo(0, FADE_TIME);
  locks().Lock(true);
  scene().Delay(FADE_TIME, [this, on_shown = std::move(step.on_shown)] {
    locks().Lock(false);
    if (on_shown) on_shown();
  });

  audio().StopAllVoc();
  DialogCharacterStopAllVid();
}

void Conversations::DialogCharacterMmgHide(Callback on_hidden) {
  if (!talk_) return;
  locks().Lock(true);
  audio().PlaySfx("common/audio/aud_interactive_end");
  // The step is taken out of talk_ at once. If the conversation ends during the fade,
  // DialogCharacterHide finds no step, and the delayed call below puts the picture away.
  const Obj step = std::exchange(talk_->step, {}).FadeTo(0, FADE_TIME);
  // The characters are looked up now, as talk_ may be empty when the delay is over.
  scene().Delay(FADE_TIME, [this, step, characters = obj(Name("obj", "characters")), on_hidden = std::move(on_hidden)] {
    locks().Lock(false);
    PutAway(step, characters);
    if (on_hidden) on_hidden();
  });
}

}  // namespace common_impl
