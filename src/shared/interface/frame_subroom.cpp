/*
 * Clones the widget's tree into a zone, under names that end in the zone's name. Show stores that
 * suffix and Construct relies on it, so Show comes first; Hide and Cover go by the zone they are
 * given.
 */
#include "shared/interface/frame_subroom.h"

#include "platform/debug_log.h"
#include "shared/messages.h"

namespace {

constexpr double OVER_DEPTH = 100;
constexpr double UNDER_DEPTH = -5;

}  // namespace

void FrameSubroom::Show(std::string_view zone, FrameKind kind) {
  // An older frame of this zone has to go first, or two sets of objects would bear the same names.
  Hide(zone);
  suffix_ = Join("_", zone);
  root().Clone(suffix_, obj(zone)).SetLive(true).SetAlp(1).SetPosZ(kind == FrameKind::Under ? UNDER_DEPTH : OVER_DEPTH);
  look_->ShowClone(suffix_, kind != FrameKind::None);
}

void FrameSubroom::Construct(Vec2 picture_size, std::optional<Vec2> button_pos) {
  platform().log().Write(
      Join("Frame Subroom Show: w = ", static_cast<int>(picture_size.x), ", h = ", static_cast<int>(picture_size.y)));
  look_->FitClone(suffix_, picture_size);
  obj("pnt_int_frame_subroom_rgt_top" + suffix_)
      .SetPos(button_pos.value_or(Vec2{picture_size.x / 2, -picture_size.y / 2}));
}

void FrameSubroom::Hide(std::string_view zone) {
  for (const char* piece : {"int_frame_subroom_", "pnt_int_frame_subroom_rgt_top_"}) {
    // Looked up just before its deletion, since the point may have gone with the frame already.
    if (const Obj left = obj(Join(piece, zone)); left.Exists()) left.Delete();
  }
}

void FrameSubroom::Cover(std::string_view zone, bool covered) {
  if (const Obj button = obj(Join("obj_int_frame_subroom_button_", zone)); button.Exists()) button.SetVisible(!covered);
}

void FrameSubroom::ButtonCloseClick() {
  // A click while blocked is dropped, not kept for later.
  if (!close_blocked_) platform().bus().Send(Event_FrameSubroom_Click{});
}
