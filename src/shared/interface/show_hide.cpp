/*
 * Stamps each show, hide or instant change with a new request number, by which the end of an
 * animation knows whether it still counts.
 */
#include "shared/interface/show_hide.h"

Callback ShowHide::BeginShow(Callback then) {
  state_ = State::Showing;
  group_.SetShown(true);
  return Ending(true, std::move(then));
}

Callback ShowHide::BeginHide(Callback then) {
  state_ = State::Hiding;
  group_.SetInput(false);
  return Ending(false, std::move(then));
}

void ShowHide::Set(bool shown) {
  ++request_;
  state_ = shown ? State::Shown : State::Hidden;
  group_.SetLive(shown);
}

Callback ShowHide::Ending(bool shown, Callback then) {
  return [this, shown, request = ++request_, then = std::move(then)] {
    // When a hide has overtaken a show, the show's end stops here, and its `then` does not run
    // either.
    if (request != request_) return;
    Set(shown);
    if (then) then();
  };
}
