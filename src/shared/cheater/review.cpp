/*
 * Lets a developer pin marks with notes onto a halted level and save the result as a screenshot.
 * ReviewMode starts a review and, when called again, ends it; in between, state_ goes back and
 * forth between Marking and Typing as notes are added. The parts of a mark share its number and
 * are found by names built from it. The marks stay on the screen until the message that the
 * screenshot is saved arrives, and only then does ReleaseReview clear them and give the level
 * back.
 */
#include "shared/cheater/review.h"

#include <cmath>

#include "platform/cursor_manager.h"
#include "platform/messages.h"
#include "platform/module_loader.h"
#include "platform/pointer_input.h"

namespace {

using platform::Cursor;

constexpr double HALF_PICTURE = 32;  // of a mark, and of a backing's height, at scale 1
constexpr double HALF_BACKING_WIDTH = 150;
// From the centre of the mark to the centre of the backing. A mark at scale 1 takes 32 of the
// extra 36 units, which leaves a gap of 4 for the link.
constexpr double NOTE_DISTANCE = HALF_BACKING_WIDTH + 36;
constexpr double HALF_LINK = 9;
constexpr double BLINK_TIME = 0.3;
constexpr double FIT_INTERVAL = 0.01;

}  // namespace

void Review::ReviewMode() {
  if (state_ == State::Off) return Start();
  if (state_ == State::Saving) return;
  // An unfinished note is closed first, so the picture shows plain text instead of an edit box,
  // and no mark without a note.
  if (state_ == State::Typing) ReviewTextEditingDone();
  state_ = State::Saving;
  // Subscribed before the request goes out, so that the answer cannot be missed however soon it
  // comes.
  screenshot_saved_ = platform().bus().Subscribe<platform::ScreenshotSaved>([this](const auto&) { ReleaseReview(); });
  platform().bus().Send(platform::SaveScreenshot{});
}

void Review::Start() {
  state_ = State::Marking;
  // Remembered because the level may have been paused already, and ReleaseReview must then leave
  // it so.
  level_was_paused_ = platform().loader().IsLevelPaused();
  platform().loader().SetLevelPaused(true);
  scene().interface_root().SetActive(false);
  scene()
      .Create(Kind::Group, field().name(), scene().root())
      .CopyPropertiesFrom(obj("obj_cheater_default_review_field"))
      .OnPress([this] { ReviewMark(); });
  obj("txt_cheater_review_field")
      .AttachTo(field())
      .AnimateLooped(Prop::Alp, {{0, 0.5}, {1.5, 1, Ease::InOut}, {3, 0.5, Ease::InOut}});
}

void Review::ReviewMark() {
  if (state_ != State::Marking) return;
  state_ = State::Typing;
  ++mark_count_;
  const Vec2 at = platform().pointer().position();
  // The note goes toward the middle of the field: left of a mark in the right half, otherwise
  // right of it.
  const Vec2 beside = at + Vec2{at.x > platform::FIELD_CENTRE.x ? -NOTE_DISTANCE : NOTE_DISTANCE, 0};

  const Obj mark = CreatePart(Kind::Sprite, "spr", "mark").SetPos(at);
  for (const Prop channel : {Prop::ColorG, Prop::ColorB}) {
    mark.AnimateLooped(channel, {{0, 0}, {BLINK_TIME, 1, Ease::InOut}, {2 * BLINK_TIME, 0, Ease::InOut}});
  }
  CreatePart(Kind::Sprite, "spr", "back").SetPos(beside);
  CreatePart(Kind::Grid, "grd", "link");
  CreatePart(Kind::TextEdit, "ted", "text").SetPos(beside).SetFocus(true).On(Trigger::Entered, [this] {
    ReviewTextEditingDone();
  });
  scene().Create(Kind::Timer, Part("tmr", "text", mark_count_).name(), field());
  FitBacking();
}

void Review::FitBacking() {
  const Obj note = Part("ted", "text", mark_count_);
  // Text 96 units high gives 96 / 64 = 1.5. The font size is the lower limit, so an empty note
  // still has a backing one line high.
  Part("spr", "back", mark_count_).Set(Prop::ScaleY, std::max(note.size().y, note.font_size()) / (2 * HALF_PICTURE));
  ReviewLinkUpdatePos(mark_count_);
  // Starts itself again, so the backing grows with the text until ReviewTextEditingDone deletes
  // the timer.
  Part("tmr", "text", mark_count_).StartTimer(FIT_INTERVAL, [this] { FitBacking(); });
}

void Review::ReviewTextEditingDone() {
  state_ = State::Marking;
  // One last fit for text typed since the last tick. It reads the edit box and restarts the timer,
  // so both are deleted only after it.
  FitBacking();
  const int number = mark_count_;
  const Obj typed = Part("ted", "text", number), mark = Part("spr", "mark", number);
  // A note left empty takes its mark, backing and link away with it.
  if (typed.text().empty()) {
    for (const Obj& part : {mark, Part("spr", "back", number), Part("grd", "link", number)}) part.Delete();
  } else {
    for (const Prop channel : {Prop::ColorG, Prop::ColorB}) mark.AnimateTo(channel, 0, BLINK_TIME, {}, Ease::InOut);
    CreatePart(Kind::Text, "txt", "text").SetPos(typed.pos()).SetRawText(typed.text());
    BindDrags(number);
  }
  Part("tmr", "text", number).Delete();
  typed.Delete();
}

void Review::BindDrags(int number) {
  const Obj mark = Part("spr", "mark", number), backing = Part("spr", "back", number);
  for (const Obj& handle : {mark, backing}) {
    const auto start = [=, this] {
      platform().cursors().Set(Cursor::Null);
      // Only dragging the mark itself records its number; while a backing is dragged this stays 0
      // and the size keys do nothing.
      mark_dragged_ = handle == mark ? number : 0;
    };
    const auto step = [=, this] {
      handle.SetPos(platform().pointer().position());
      // The text sits on the backing, so it takes the backing's place whichever of the two is
      // dragged.
      Part("txt", "text", number).SetPos(backing.pos());
      ReviewLinkUpdatePos(number);
    };
    handle.SetInput(true).On(Trigger::DragStart, start).On(Trigger::DragStep, step).On(Trigger::Drop, [this] {
      platform().cursors().Set(Cursor::Default);
      mark_dragged_ = 0;
    });
  }
}

void Review::ResizeDraggedMark(double change) {
  if (mark_dragged_ == 0) return;
  const Obj mark = Part("spr", "mark", mark_dragged_);
  mark.SetScale(mark.scale().x + change);
  // The link ends at the mark's edge, which moves by 32 * 0.1 = 3.2 units with one press of a size
  // key.
  ReviewLinkUpdatePos(mark_dragged_);
}

// Lays a strip between the edges of the mark and the backing that face each other.
void Review::ReviewLinkUpdatePos(int number) {
  const Obj mark = Part("spr", "mark", number), backing = Part("spr", "back", number);
  Vec2 from = mark.pos(), to = backing.pos();
  // The longer of the two distances decides whether the strip joins left and right edges or top
  // and bottom ones; a tie goes to left and right. A mark at (400, 300) with its backing at (586,
  // 300) gives a strip from x = 432 to x = 436.
  if (const Vec2 way = to - from; std::abs(way.x) >= std::abs(way.y)) {
    const double sign = way.x < 0 ? -1 : 1;
    from.x += sign * HALF_PICTURE * mark.scale().x;
    to.x -= sign * HALF_BACKING_WIDTH;
  } else {
    const double sign = way.y < 0 ? -1 : 1;
    from.y += sign * HALF_PICTURE * mark.scale().y;
    to.y -= sign * HALF_PICTURE * backing.scale().y;
  }
  const double angle = std::atan2(to.y - from.y, to.x - from.x);
  // At right angles to the strip and 9 units long. The rows below run from -1 to 1 times this, so
  // the strip is 18 units wide.
  const Vec2 side = Vec2{-std::sin(angle), std::cos(angle)} * HALF_LINK;
  std::array<Vec2, 16> points;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      // Four points along the strip, at 0, 1/3, 2/3 and 1 of its length, for each of the four rows
      // across it.
      points[row * 4 + column] = Lerp(from, to, column / 3.0) + side * (row / 1.5 - 1);
    }
  }
  Part("grd", "link", number).SetGridPoints(points);
}

void Review::ReleaseReview() {
  state_ = State::Off;
  mark_dragged_ = 0;
  // The hint belongs to the panel's own scene and Start attaches it again, so it must leave the
  // field before the field is deleted.
  obj("txt_cheater_review_field").Detach();
  field().Delete();
  platform().loader().SetLevelPaused(level_was_paused_);
  scene().interface_root().SetActive(true);
  platform().cursors().Set(Cursor::Default);
  // Left to the end, because this method is itself called from that subscription.
  screenshot_saved_.reset();
}

Obj Review::Part(const char* kind, const char* part, int number) const {
  // The second mark's picture is "spr_cheater_review_field_mark_2".
  return obj(Join(kind, "_cheater_review_field_", part, "_", number));
}

// For the newest mark, after the pattern in the scene file.
Obj Review::CreatePart(Kind kind, const char* prefix, const char* part) {
  return scene()
      .Create(kind, Part(prefix, part, mark_count_).name(), field())
      .CopyPropertiesFrom(obj(Join(prefix, "_cheater_default_review_field_", part)));
}
