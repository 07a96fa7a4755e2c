#pragma once

#include <string_view>

#include "interface/dialog_looks.h"
#include "shared/interface/picture_dialog.h"
#include "shared/interface/show_hide.h"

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
  using PictureDialog::PictureDialog;

  void Init() override;
  // Ignored until the last cut-scene has faded out.
  void Show(std::string_view video, bool block_input, Callback on_skip, double skip_delay, int frame_count);
  void Hide();
  // Runs the skip operation, once at most.
  void SkipClick();
  void SubtitleShow(std::string_view text_id);
  void SubtitleHide() { look_.SubtitleHideAnim(); }
  bool IsShown() const { return shown_; }

 private:
  void Present(const Obj& picture);
  void ShowFrame(int number);
  void PressFrame();
  void EndHiding();

  DialogVideoLook look_{*this};
  ShowHide presence_{look_.root()};
  Callback on_skip_;
  bool shown_ = false;
  int frame_ = 0;  // of a slideshow, from 1
  int frame_count_ = 0;
};
