#pragma once

#include <string_view>

#include "shared/interface/picture_dialog.h"
#include "shared/interface/show_hide.h"

// What the video dialog asks of its look: its fades, the skip control's and the subtitle's.
class DialogVideoLook : public ShowHideLook {
 public:
  using ShowHideLook::ShowHideLook;

  virtual void SkipShowAnim(Callback on_end) = 0;
  virtual void SubtitleShowAnim() = 0;
  virtual void SubtitleHideAnim() = 0;
};

// Presents a cut-scene, with subtitles and a skip control in the top right corner.
//
// The location supplies the video in field coordinates (at="512 384", 1366 x 768), and may keep it hidden; it is left
// detached. Its <cue> elements name the subtitles, which take the screen below y = 650. With an empty name the dialog
// has no picture, for a scene that the room plays itself. The frames of a slideshow are "<video>_p1" and on: a press
// turns them, and so does the end of a frame that is an animation or a video. From the second on, a frame plays
// "common/audio/aud_<frame without its prefix>" and raises the event of its name.
class DialogVideo : public PictureDialog {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::DialogVideo;
  DialogVideo(Level& level, std::string name, const MakeLook<DialogVideoLook, DialogVideo>& make_look)
      : PictureDialog(level, std::move(name)), look_(make_look(*this)) {}

  void Init() override;
  // Ignored until the last cut-scene has faded out.
  void Show(std::string_view video, bool block_input, Callback on_skip, double skip_delay, int frame_count);
  void Hide();
  // Runs the skip operation, once at most.
  void SkipClick();
  void SubtitleShow(std::string_view text_id);
  void SubtitleHide() { look_->SubtitleHideAnim(); }
  bool IsShown() const { return shown_; }

 private:
  void Present(const Obj& picture);
  void ShowFrame(int number);
  void PressFrame();
  void EndHiding();

  std::unique_ptr<DialogVideoLook> look_;
  ShowHide presence_{look_->root()};
  Callback on_skip_;
  bool shown_ = false;
  int frame_ = 0;  // of a slideshow, from 1
  int frame_count_ = 0;
};
