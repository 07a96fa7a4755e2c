/*
 * Adapts the game to touch: it blocks taps for a time, ends popups by timer, turns hover handlers
 * into press handlers and reports searches and puzzles to the phone. The blocker and the timers
 * are scene objects that Init loads, so it has to run before the methods that use them.
 */
#include "shared/touch.h"

#include <algorithm>
#include <utility>

#include "platform/module_loader.h"
#include "platform/phone_bridge.h"
#include "shared/interface/interface.h"
#include "shared/room_switcher.h"

namespace common_impl {
namespace {

constexpr std::string_view LANGUAGES[] = {"en", "ja", "ru", "de", "fr"};
constexpr double POPUP_TIME = 2;

void HoverToTap(const Obj& object) {
  // Both handlers are taken before OnHover clears the hover pair; the new press runs the old enter
  // first.
  const Handler enter = object.handler(Trigger::Enter), press = object.handler(Trigger::Press);
  object.OnHover({}, {}).OnPress([enter, press](const Obj& sender) {
    enter(sender);
    press(sender);
  });
}

}  // namespace

void Touch::Init() {
  platform().loader().LoadTree("assets/levels/common/mod_common_impl").AttachTo(scene().level_layer());
}

bool Touch::inDevices() const { return platform().info().IsPhoneOrTablet(); }

bool Touch::isTablet() const { return platform().info().tablet; }

std::string Touch::ios_lang() const {
  const std::string& language = platform().info().language;
  // A language outside the list gives "en", and so does any device that is neither phone nor
  // tablet.
  return inDevices() && std::ranges::count(LANGUAGES, language) > 0 ? language : "en";
}

void Touch::TapDown(double seconds) {
  TapDownLocker(true);
  obj("tmr_port_tap_down").StartTimer(seconds, [this] { TapDownEnd(); });
}

void Touch::TapDownTimer(double seconds, Callback on_end) {
  TapDownLocker(true);
  // The block is lifted before on_end runs, so a callback that blocks taps again keeps its block.
  const auto end = [this, on_end = std::move(on_end)] {
    TapDownEnd();
    if (on_end) on_end();
  };
  scene().Delay(seconds, end, scene().level_layer());
}

void Touch::TapDownLocker(bool blocked) { obj("obj_port_tap_down").SetInput(blocked); }

void Touch::ShowPopUp() {
  active_popup_ = true;
  obj("tmr_port_show_popup").StartTimer(POPUP_TIME, [this] { HideHeldPopUp(); });
}

void Touch::ShowPopUpHO(std::string_view text_id) {
  ShowPopUp();
  ui().PopupShow(text_id);
}

void Touch::HideHeldPopUp() {
  // The flag is cleared as it is tested, so a popup hidden early is not hidden again when its
  // timer fires.
  if (std::exchange(active_popup_, false)) ui().PopupHide();
}

void Touch::InventoryPopupInit(std::string_view group) {
  for (const Obj& child : obj(group).children()) HoverToTap(child);
}

void Touch::InventoryPopupItem(std::string_view object) {
  if (obj(object).handler(Trigger::Enter)) HoverToTap(obj(object));
}

void Touch::LogEvent(std::string_view event, Outcome outcome) {
  // These reports have a numbering of their own.
  enum Report { PuzzleOpened = 5, PuzzleSolved = 6, PuzzleSkipped = 7, SearchOpened = 12, SearchEnded = 13 };
  const auto send = [&](Report report, std::string_view prefix) {
    platform().phone().SendUsageEvent(static_cast<platform::UsageEvent>(report), Join(prefix, GetObjectName(event)));
  };

  // Event and outcome together are the key: opening and winning one puzzle are separate reports.
  if (!logged_.emplace(event, outcome).second) return;
  // The shown room decides whether this is a search. Leaving and winning a search both send
  // SearchEnded, while a puzzle that is left sends nothing.
  if (GetObjectPrefix(room().shown()) == "ho") {
    send(outcome == Outcome::Opened ? SearchOpened : SearchEnded, "ho_");
  } else if (outcome == Outcome::Opened) {
    send(PuzzleOpened, "mg_");
  } else if (outcome == Outcome::Won) {
    // Reading the skip mark clears it, so one press turns one win into a skip.
    send(std::exchange(skip_mg, false) ? PuzzleSkipped : PuzzleSolved, "mg_");
  }
}

}  // namespace common_impl
