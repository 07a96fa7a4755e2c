/*
 * Plays a cut-scene or a slideshow over the scene and runs the caller's skip operation. Show holds
 * the dialog for one video, Hide starts the fade-out, and EndHiding frees the dialog for the next
 * one. A slideshow only goes forward, by a press or by the end of a playing frame.
 */
#include "shared/interface/dialog_video.h"

#include <utility>

#include "platform/cursor_manager.h"
#include "platform/messages.h"
#include "platform/phone_bridge.h"
#include "shared/audio.h"
#include "shared/event_queue.h"

namespace {

constexpr double FRAME_SOUND_FADE = 0.5;

std::string FrameSound(const Obj& frame) { return Join("common/audio/aud_", GetObjectName(frame.name())); }

}  // namespace

void DialogVideo::Init() {
  look_->Load();
  presence_.Set(false);
  Control("skip").OnPress([this] { SkipClick(); });
  Listen<platform::SubtitleCue>([this](const auto& cue) { cue.show ? SubtitleShow(cue.text_id) : SubtitleHide(); });
}

void DialogVideo::Show(std::string_view video, bool block_input, Callback on_skip, double skip_delay, int frame_count) {
  if (current()) return;
  if (platform().info().IsPhoneOrTablet()) platform().phone().SetKeepAwake(true);
  Opened(video);
  on_skip_ = std::move(on_skip);
  WithholdSkip(skip_delay);

  const Obj catcher = Control("input").SetInput(block_input);
  frame_count_ = frame_count;
  obj("txt_int_dialog_video_continue").SetVisible(frame_count > 0);
  if (frame_count > 0) {
    catcher.OnPress([this] { PressFrame(); });
    catcher.OnHover([this] { platform().cursors().Set(platform::Cursor::Hand); },
                    [this] { platform().cursors().Set(platform::Cursor::Default); });
    ShowFrame(1);
  } else {
    Present(obj(video));
  }

  look_->ShowAnim(presence_.BeginShow([this, skip_delay] {
    OfferSkip(skip_delay, [this](Callback on_end) { look_->SkipShowAnim(std::move(on_end)); });
    shown_ = true;
  }));
  look_->root().SetInput(true);
}

void DialogVideo::Present(const Obj& picture) { SetPicture(picture.SetAlp(1).SetShown(true)); }

void DialogVideo::ShowFrame(int number) {
  frame_ = number;
  const Obj frame = obj(Join(*current(), "_p", number));
  Present(frame);
  if (frame.kind() == Kind::FrameAnimation || frame.kind() == Kind::Video) {
    frame.Play([this, frame] {
      // The end of a frame may be reported after Hide, or after a press has already turned it, so
      // only the frame still on show may turn the page. The last frame stays until a press.
      if (presence_.wanted() && picture() == frame && frame_ < frame_count_) ShowFrame(frame_ + 1);
    });
  }
  if (number == 1) return;
  audio().PlayAudio(AudioCategory::Sfx, FrameSound(frame), false, FRAME_SOUND_FADE);
  events().CallEventHandler(frame.name());
}

void DialogVideo::PressFrame() {
  // With three frames, two presses bring frames 2 and 3, and the third press counts as a skip.
  if (frame_ == frame_count_) return SkipClick();
  // The sound is named after the current picture, so it has to be stopped before ShowFrame
  // replaces that picture.
  audio().StopAudio(AudioCategory::Sfx, FrameSound(picture()));
  ShowFrame(frame_ + 1);
}

void DialogVideo::SkipClick() {
  // Emptied before the call, so a second press finds nothing to run, and an operation that calls
  // Hide does not destroy itself while it runs.
  const Callback on_skip = std::exchange(on_skip_, {});
  if (!on_skip) return;
  Skipped();
  on_skip();
}

void DialogVideo::Hide() {
  if (!presence_.wanted()) return;
  on_skip_ = {};
  Control("skip").SetInput(false);
  // Without this a press during the fade would still turn a frame, and a later video without
  // frames would inherit the slideshow's handlers.
  Control("input").OnPress({}).OnHover({}, {});
  look_->HideAnim(presence_.BeginHide([this] { EndHiding(); }));
  look_->root().SetInput(true);  // the catcher shields the scene until the fade is over
}

void DialogVideo::EndHiding() {
  if (platform().info().IsPhoneOrTablet()) platform().phone().SetKeepAwake(false);
  Closed();
  shown_ = false;
  // Hide has removed the hover handlers, so the pointer leaving the catcher no longer resets the
  // hand cursor.
  platform().cursors().Set(platform::Cursor::Default);
  // A video that was cut short never takes its last subtitle back.
  obj("txt_int_dialog_video_subtitle").StopAnimation(Prop::Alp).SetAlp(0);
}

void DialogVideo::SubtitleShow(std::string_view text_id) {
  obj("txt_int_dialog_video_subtitle").SetText(text_id);
  look_->SubtitleShowAnim();
}
