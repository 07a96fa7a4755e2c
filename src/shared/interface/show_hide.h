#pragma once

#include "shared/module.h"

// The steps that every widget takes around its look's show and hide animations:
//   look_.ShowAnim(presence_.BeginShow());
// The group is drawn from the start of a show to the end of a hide, and takes input only in between the two animations.
// The end of an animation that a later request has overtaken does nothing.
class ShowHide {
 public:
  enum class State { Hidden, Showing, Shown, Hiding };

  explicit ShowHide(Obj group, State state = State::Hidden) : group_(std::move(group)), state_(state) {}

  State state() const { return state_; }
  bool wanted() const { return state_ == State::Showing || state_ == State::Shown; }

  // Each gives the callback for the animation's end, which runs `then` last.
  [[nodiscard]] Callback BeginShow(Callback then = {});
  [[nodiscard]] Callback BeginHide(Callback then = {});
  // Without an animation.
  void Set(bool shown);

 private:
  Callback Ending(bool shown, Callback then);

  Obj group_;
  State state_;
  int request_ = 0;
};
