#pragma once

#include "shared/module.h"

// Reports what is wrong on a screen: freezes the level, takes marks with a note beside each, and ends with a
// screenshot.
class Review : public CoreModule {
 public:
  using CoreModule::CoreModule;

  // Starts the review, or ends it.
  void ReviewMode();
  void ResizeDraggedMark(double change);
  // Until the screenshot has been saved.
  bool enabled() const { return state_ != State::Off; }

 private:
  enum class State { Off, Marking, Typing, Saving };

  void Start();
  void ReviewMark();
  void BindDrags(int number);
  void FitBacking();
  void ReviewTextEditingDone();
  void ReviewLinkUpdatePos(int number);
  void ReleaseReview();
  Obj Part(const char* kind, const char* part, int number) const;
  Obj CreatePart(Kind kind, const char* prefix, const char* part);
  Obj field() const { return obj("obj_cheater_review_field"); }

  State state_ = State::Off;
  int mark_count_ = 0;    // the newest mark's number; numbers are never used again
  int mark_dragged_ = 0;  // 0 for none
  bool level_was_paused_ = false;
  platform::Subscription screenshot_saved_;
};
