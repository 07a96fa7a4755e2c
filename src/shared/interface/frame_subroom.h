#pragma once

#include <optional>

#include "shared/interface/widget.h"
#include "shared/zone_options.h"

// What the zone frame asks of its look, for a clone of the frame's tree that bears a zone's suffix.
class FrameSubroomLook : public Look {
 public:
  using Look::Look;

  virtual void ShowClone(const std::string& suffix, bool with_moulding) = 0;
  virtual void FitClone(const std::string& suffix, Vec2 picture_size) = 0;
};

// Puts a frame with a close button into each zoom zone that opens. The frame is a clone of this widget's tree, so its
// objects bear the zone's name: "obj_int_frame_subroom_button_zz_trunk".
//
// A zone supplies only its size, which ZoneStack finds: at most 800 by 520, centred on its origin. The moulding lies
// just outside of that and is 20 units wide. The button rides on "pnt_int_frame_subroom_rgt_top_<zone>", which the zone
// may move, or take into its own tree; it goes with the frame either way.
class FrameSubroom : public Widget {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::FrameSubroom;
  FrameSubroom(Level& level, std::string name, const MakeLook<FrameSubroomLook, FrameSubroom>& make_look)
      : Widget(level, std::move(name)), look_(make_look(*this)) {}

  void Init() override { look_->Load(); }
  void Show(std::string_view zone, FrameKind kind);
  // Fits the frame shown last. The button stands at the picture's top right corner unless it is given a place.
  void Construct(Vec2 picture_size, std::optional<Vec2> button_pos);
  void Hide(std::string_view zone);
  // Hides or shows again the close button of that zone's frame, when it has one.
  void Cover(std::string_view zone, bool covered);

  void BlockClose(bool blocked) { close_blocked_ = blocked; }
  void ButtonCloseClick();

 private:
  std::unique_ptr<FrameSubroomLook> look_;
  std::string suffix_;  // of the frame shown last
  bool close_blocked_ = false;
};
