/*
 * Recognises what lies over the scene, tells one showing of it from the next, and presses the way
 * past it. One table, built anew for each question, holds a row per kind: how to see that it is
 * up, which controls get past it, and what it shows. The row order matters, because the first row
 * that is up gives the interruption its name and has its controls tried first. Pilot::Calm drives
 * this by asking for the name and answering with one press or a short wait, until no name comes
 * back. Nothing is remembered here between calls; chance comes from the pilot's random numbers.
 */
#include "playtest/auto/interruptions.h"

#include <algorithm>

#include "levels/common/bonus_rooms.h"
#include "levels/common/conversations.h"
#include "levels/common/hints.h"
#include "levels/common/notes.h"
#include "levels/common/phone_calls.h"
#include "platform/node.h"
#include "platform/pointer_input.h"
#include "platform/scene/hit_test.h"
#include "playtest/auto/survey.h"
#include "playtest/solvers/solver.h"
#include "shared/interface/interface.h"
#include "shared/interface/window_stack.h"
#include "shared/navigation.h"
#include "shared/room_switcher.h"

namespace playtest {

namespace {

using Names = std::vector<std::string>;

// Waited when nothing shown can be pressed, as during a film without pages to turn. Calm then
// looks again, and its deadline ends a wait that leads nowhere.
constexpr double PAUSE = 0.5;

// Being covered does not count against it: a thing can take input and still lie under another.
// AnswerInterruption looks for a reachable point separately.
bool IsOn(Player& player, std::string_view name) {
  const Obj object = player.obj(name);
  return object.Exists() && TakesInput(*object.node());
}

// The names come back shuffled. As AnswerInterruption presses the first one it can reach, the
// shuffle is what makes the choice random, and a press that leads nowhere is followed by another
// choice next time.
Names ControlsOf(Pilot& pilot, std::string_view tree, const std::function<bool(const std::string&)>& wanted) {
  Names names;
  for (const Obj& control : Controls(pilot.player().obj(tree))) {
    if (wanted(control.name())) names.push_back(control.name());
  }
  pilot.random().Shuffle(names);
  return names;
}

// The temper is tested first, so a pilot of another temper draws no random number here. The chance
// is drawn afresh at each answer, so a long film or conversation may be skipped at any of its
// steps.
bool Skips(Pilot& pilot) { return pilot.temper() == Temper::Whimsical && pilot.OneIn(8); }

// The story's own, when it is shown to its end, is not an interruption but the end of the chapter.
bool IsOnPage(Player& player) {
  const std::string& room = player.level().room().shown();
  return common_impl::BonusRooms::IsBonusRoom(room) ||
         (room == "rm_credits" && player.level().navigation().last_played() != room);
}

// The order is fixed and not shuffled: of the buttons that can be reached, the one listed first is
// pressed.
Names WindowButtons(Pilot&) {
  return {"dialog_togglescreen_button_center", "dialog_gamemode_custom_button_center", "dialog_options_button_right",
          "dialog_options_button_center",      "dialog_common_button_center",          "dialog_common_button_right",
          "dialog_gamemode_button_right"};
}

// A steady pilot takes the right button at once. Any other takes the left one about seven times in
// eight, and so tends to stay in the tutorial for several presses.
Names TutorialButtons(Pilot& pilot) {
  const bool enough = pilot.temper() == Temper::Steady || pilot.OneIn(8);
  return {enough ? "obj_int_tutorial_buttons_right" : "obj_int_tutorial_buttons_left"};
}

// An empty list is a valid answer: with no page to turn, AnswerInterruption finds nothing to press
// in this row and goes on to the rows below it, or waits.
Names FilmButtons(Pilot& pilot) {
  if (Skips(pilot)) return {"obj_int_dialog_video_skip"};
  const bool turns_pages = bool(pilot.player().obj("obj_int_dialog_video_input").handler(Trigger::Press));
  return turns_pages ? Names{"obj_int_dialog_video_input"} : Names{};
}

// A choice or a picture to act on comes before the box itself.
Names ConversationButtons(Pilot& pilot) {
  // Where the skip button is out of reach, the conversation goes on as usual. Returning its name
  // regardless would leave the answer without a press.
  if (Skips(pilot) && pilot.player().CanReach("obj_int_dialog_character_skip")) {
    return {"obj_int_dialog_character_skip"};
  }
  // The box's own buttons share this prefix. Keeping them out of the shuffle lets the input area
  // be placed after the choices, and keeps skipping to the chance drawn above.
  const auto is_step = [](const std::string& name) { return !name.starts_with("obj_int_dialog_character"); };
  Names names = ControlsOf(pilot, "int_dialog_character", is_step);
  names.push_back("obj_int_dialog_character_input");
  // The room's own controls come last, so they are pressed when nothing in the dialog can be
  // reached.
  for (std::string& name : ControlsOf(pilot, pilot.player().level().room().shown(), is_step)) names.push_back(name);
  return names;
}

// The text as set, while it can be seen.
std::string TextOf(Player& player, std::string_view name) {
  const Obj text = player.obj(name);
  return text.Exists() && text.visible() && text.alp() > 0 ? text.text() : "";
}

// The film, or the card of a slideshow that hangs in the dialog, and the latest subtitle.
std::string CutSceneContent(Player& player) {
  const std::optional<std::string> film = player.level().ui().GetDialogVideoActive();
  if (!film) return "";
  std::string content = *film;
  // Cards are numbered from 1 without gaps, and the first missing number ends the search. Of those
  // that hang in the dialog the highest number wins: for a film "a" with a_p1 to a_p3, where a_p2
  // alone hangs there, the content is "a_p2". With no card hanging there it stays "a".
  for (int number = 1;; ++number) {
    const Obj card = player.obj(Join(*film, "_p", number));
    if (!card.Exists()) break;
    if (card.parent().Exists() && card.parent().name() == "int_dialog_video") content = card.name();
  }
  // The last subtitle stays set when it fades, so a film is not pictured again for losing it.
  const Obj subtitle = player.obj("txt_int_dialog_video_subtitle");
  return subtitle.Exists() ? Join(content, " ", subtitle.text()) : content;
}

// The line, and the picture that may take the box's place.
std::string ConversationContent(Player& player) {
  std::string content = TextOf(player, "txt_int_dialog_character");
  const Obj box = player.obj("int_dialog_character_impl");
  if (!box.Exists()) return content;
  // Direct children of the box are looked at, and a picture's name is added to the line, so the
  // same line with another picture counts as something new.
  for (const Obj& step : box.children()) {
    if (step.visible() && step.name().find("_mmg") != std::string::npos) content += " " + step.name();
  }
  return content;
}

// A row needs `shown` or at least one entry in `controls`, since IsShown falls back on the first
// entry. Where `choose` is set it is used instead of `controls`. Without `content`, the showings
// of a kind are not told apart.
struct Interruption {
  const char* name;
  bool (*shown)(Player&);     // without it: whether the first control takes input
  Names controls;             // the first that can be reached is pressed
  Names (*choose)(Pilot&){};  // gives the controls when they vary
  std::string (*content)(Player&){};
};

// From the top of the screen down.
std::vector<Interruption> Interruptions() {
  // A window opened during a conversation is reported as "window", and the conversation gets its
  // turn once the window has gone. A new kind must be placed by what it covers, or the pilot would
  // try the controls beneath it first.
  return {
      {"window",
       [](Player& player) {
         const auto* windows = player.level().ui().Find<WindowStack>();
         return windows && windows->IsAnyOpen();
       },
       {},
       [](Pilot& pilot) {
         Names names = WindowButtons(pilot);
         names.push_back("wnd_int_strategy_guide_image");
         const auto of_guide = [](const std::string& name) { return name.find("guide") != std::string::npos; };
         for (std::string& name : ControlsOf(pilot, "int_window_hub", of_guide)) names.push_back(name);
         return names;
       }},
      {"page",
       IsOnPage,
       {},
       [](Pilot& pilot) {
         return ControlsOf(pilot, pilot.player().level().room().shown(),
                           [](const std::string& name) { return name.find("reset") == std::string::npos; });
       }},
      {"tutorial",
       [](Player& player) { return IsOn(player, "obj_int_tutorial_buttons_left"); },
       {},
       TutorialButtons,
       [](Player& player) { return TextOf(player, "txt_int_tutorial"); }},
      {"text-box",
       nullptr,
       {"obj_dialog_transpanent"},
       nullptr,
       [](Player& player) { return TextOf(player, "txt_int_dialog"); }},
      {"guide",
       [](Player& player) { return player.level().ui().IsStrategyGuideActive(); },
       {"btn_int_strategy_guide_button_close"}},
      {"journal", nullptr, {"obj_diary_close"}},
      {"map", [](Player& player) { return player.level().ui().IsInMap(); }, {"obj_map_btn_close"}},
      {"travel-dialog", nullptr, {"obj_int_dialog_hint_close"}},
      {"task-card",
       nullptr,
       {"obj_int_dialog_task"},
       nullptr,
       [](Player& player) { return TextOf(player, "txt_int_dialog_task_description"); }},
      {"puzzle-help", nullptr, {"obj_int_puzzlehelp_button_close"}},
      {"prize",
       [](Player& player) { return player.level().ui().IsDialogHoShown(); },
       {"obj_int_dialog_ho_button", "obj_int_dialog_ho"}},
      {"cut-scene",
       [](Player& player) { return player.level().ui().GetDialogVideoActive().has_value(); },
       {},
       FilmButtons,
       CutSceneContent},
      {"story-panel",
       nullptr,
       {"obj_int_dialog_story_input", "obj_int_dialog_story_continue"},
       nullptr,
       [](Player& player) { return TextOf(player, "txt_int_dialog_story"); }},
      {"call",
       [](Player& player) { return player.logic().phone_calls().running(); },
       {"obj_int_phone_show_text", "obj_int_phone_input"},
       nullptr,
       [](Player& player) { return TextOf(player, "txt_int_phone"); }},
      {"conversation",
       [](Player& player) { return player.logic().conversations().running() && !ChallengeOnScreen(player); },
       {},
       ConversationButtons,
       ConversationContent},
      {"note",
       [](Player& player) {
         // An open note counts while it has a control to press. Without the second test, a note
         // with no such control would be reported again and again, with nothing to press, until
         // Calm gave up.
         return player.logic().notes().IsNoteOpen(player.level().room().shown()) &&
                std::ranges::any_of(Controls(player.obj(PlaceOnScreen(player))),
                                    [](const Obj& control) { return control.name().ends_with("_big"); });
       },
       {},
       [](Pilot& pilot) {
         return ControlsOf(pilot, PlaceOnScreen(pilot.player()),
                           [](const std::string& name) { return name.ends_with("_big"); });
       }},
  };
}

// Rows without a test of their own must list a control, because front() of an empty list is
// undefined.
bool IsShown(Player& player, const Interruption& interruption) {
  return interruption.shown ? interruption.shown(player) : IsOn(player, interruption.controls.front());
}

// Nothing tells where a thing in a conversation's picture belongs, so any of its neighbours is tried.
void DragAbout(Pilot& pilot, const Obj& piece) {
  // When the dialog has no drop places, the piece's siblings stand in for them. The piece is among
  // them, so the list is not empty, and the piece may be dropped on itself.
  std::vector<Obj> targets = DropPlaces(pilot.player().obj("int_dialog_character"));
  if (targets.empty()) targets = piece.parent().children();
  pilot.player().Drag(piece.name(), pilot.OneOf(targets).name());
}

}  // namespace

// A thing held by the pointer goes before the table, just as AnswerInterruption deals with it
// first. The two must agree, or Calm would report one thing and answer another.
std::string InterruptionOnScreen(Player& player) {
  if (player.platform().pointer().dragged().Exists()) return "item-in-hand";
  for (const Interruption& interruption : Interruptions()) {
    if (IsShown(player, interruption)) return interruption.name;
  }
  return "";
}

// A name that is not in the table, such as "item-in-hand", gives an empty string, as does a kind
// without `content`.
std::string InterruptionContent(Player& player, std::string_view interruption) {
  for (const Interruption& kind : Interruptions()) {
    if (kind.name == interruption) return kind.content ? kind.content(player) : "";
  }
  return "";
}

// The presses go straight to the player and not through Pilot::Click, which ends in Calm and would
// come back here.
void AnswerInterruption(Pilot& pilot) {
  Player& player = pilot.player();
  platform::PointerInput& pointer = player.platform().pointer();
  // The click is made where the pointer already is, so the held thing is let go on the spot,
  // before any control is looked for.
  if (pointer.dragged().Exists()) return player.Click(pointer.position());

  for (const Interruption& interruption : Interruptions()) {
    // The search does not stop at the first interruption shown. If none of its controls can be
    // reached, those of the lower rows are tried, and the wait at the end is for when they all
    // fail.
    if (!IsShown(player, interruption)) continue;
    for (const std::string& name : interruption.choose ? interruption.choose(pilot) : interruption.controls) {
      const auto point = pointer.ReachablePoint(player.obj(name));
      if (!point) continue;
      // A control that can be dragged would not be answered by a click, so it is carried to a
      // random target. Either way the function returns after one action, as the screen may have
      // changed.
      return player.obj(name).drag() ? DragAbout(pilot, player.obj(name)) : player.Click(*point);
    }
  }
  player.Wait(PAUSE, Pilot::IDLE_TICK);
}

}  // namespace playtest
