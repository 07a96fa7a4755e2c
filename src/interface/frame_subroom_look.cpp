/*
 * Runs the frame and close button of the zoom zones' clones. A clone is told apart by the suffix
 * of its object names, and the handlers bound once in Init work out from it which glow to use.
 * ShowClone turns a clone on, with or without its moulding, and FitClone sizes its grid and input
 * strips to the picture.
 */
#include "interface/frame_subroom_look.h"

#include "shared/interface/frame_grid.h"
#include "shared/interface/frame_subroom.h"
#include "shared/interface/interface.h"

namespace {

constexpr GridSizing SIZING{.corner = {123, 108}, .mid = {6, 2}, .border = {140, 84}};
constexpr double MOULDING_WIDTH = 20;
constexpr std::string_view BUTTON = "obj_int_frame_subroom_button";

}  // namespace

FrameSubroomLookImpl::FrameSubroomLookImpl(FrameSubroom& base) : FrameSubroomLook(base), base_(base) {}

void FrameSubroomLookImpl::Init() {
  const auto glow = [this](const Obj& clone) {
    // What follows BUTTON in the clone's name is its suffix: a button ending in "_a" gets the glow
    // "spr_int_frame_subroom_button_focus_a".
    return obj("spr_int_frame_subroom_button_focus" + clone.name().substr(BUTTON.size()));
  };
  obj(BUTTON)
      .OnPress([this] { base_.ButtonCloseClick(); })
      .OnHover([this, glow](const Obj& clone) { ui().ButtonMouseEnterAnim(glow(clone)); },
               [this, glow](const Obj& clone) { ui().ButtonMouseLeaveAnim(glow(clone)); });
}

void FrameSubroomLookImpl::ShowClone(const std::string& suffix, bool with_moulding) {
  obj(root().name() + suffix).SetLive(true);
  obj("grd_int_frame_subroom" + suffix).SetVisible(with_moulding);
  obj("obj_int_frame_subroom_rim" + suffix).SetInput(with_moulding);
  if (!with_moulding) obj(Join(BUTTON, suffix)).SetPos({});
}

void FrameSubroomLookImpl::FitClone(const std::string& suffix, Vec2 picture_size) {
  FrameGridSet(scene(), "int_frame_subroom", GetParamsForGrid(SIZING, picture_size), SIZING, suffix);

  // The grid would cover the picture, so four strips keep a press on the moulding from closing the zone.
  const auto strip = [&](const char* side, Vec2 centre, Vec2 size) {
    obj(Join("obj_int_frame_subroom_rim_", side, suffix)).SetInputRect(Rect::Around(centre, size));
  };
  // For a picture of 400 by 300, middle is {210, 160}: the top strip covers y -170 to -150, just
  // outside the picture's edge, and the right one x 200 to 220. The horizontal strips are 440 wide
  // and so take in the corners.
  const Vec2 middle = (picture_size + Vec2{MOULDING_WIDTH, MOULDING_WIDTH}) * 0.5;
  const Vec2 across{picture_size.x + 2 * MOULDING_WIDTH, MOULDING_WIDTH};
  const Vec2 down{MOULDING_WIDTH, picture_size.y};
  strip("top", {0, -middle.y}, across);
  strip("bot", {0, middle.y}, across);
  strip("lft", {-middle.x, 0}, down);
  strip("rgt", {middle.x, 0}, down);
}
