/*
 * Borrows an item's scene from its hub, shows it in a panel over the room, and gives it back when
 * the panel has faded out. Show and Hide each hold the lock during their fade, and their end
 * operations release it. The back and both exits go through items().HideDeployInv() instead of
 * calling Hide directly. A non-empty show_obj_ means that a scene is out, and Park is what returns
 * it.
 */
#include "interface/deploy_inv.h"

#include "levels/common/items.h"
#include "platform/display.h"
#include "platform/messages.h"
#include "platform/pointer_input.h"
#include "shared/interface/frame_grid.h"
#include "shared/locks.h"

namespace {

constexpr double SHOW_ANIM_TIME = 0.5;
constexpr double SKIP_MOUSE_OVER_ANIM_TIME = 0.5;
// The cross marks the panel's top right corner.
constexpr Vec2 CROSS_POS{310, -250};
constexpr Vec2 WIDE_CROSS_POS{453, -272};
constexpr GridSizing PANEL_SIZING{.corner = {48, 48}, .border = {20, 20}};

}  // namespace

DeployInv::DeployInv(Level& level, std::string name)
    : WithLogic(level, std::move(name)), view_(obj("obj_int_deploy_inv")), presence_(view_) {}

void DeployInv::Init() {
  // The inventory bar and the puzzle buttons share this depth, and have to stay within reach.
  root().SetPosZ(root().pos_z() - 0.5);

  obj("spr_int_deploy_inv_back").OnPress([this] { items().HideDeployInv(); });
  BindExit(obj("spr_int_deploy_inv_close"), obj("spr_int_deploy_inv_close_focus"), platform::Cursor::Hand);
  BindExit(obj("int_deploy_inv_exit"), obj("int_deploy_inv_exit_focus"), platform::Cursor::Down);
  LayOut();
  Listen<platform::Relayout>([this](const auto&) { LayOut(); });
}

void DeployInv::Show(std::string_view inv_obj) {
  // A scene that is still out goes home first, since show_obj_ and hub_ are about to be
  // overwritten and would no longer lead back to it.
  Park();
  show_obj_ = Join("deploy_", inv_obj);
  // Has to be read before AttachTo, after which the parent is view_.
  hub_ = obj(show_obj_).parent();
  obj(show_obj_).AttachTo(view_).SetPos({});

  locks().Lock(true);
  const Callback shown = presence_.BeginShow([this] {
    locks().Lock(false);
    obj(show_obj_).SetEnabled(true);
  });
  view_.SetAlp(0).FadeTo(1, SHOW_ANIM_TIME, shown, Ease::InOut);
}

void DeployInv::Hide() {
  if (!IsOnScreen()) return;
  locks().Lock(true);
  const Callback hidden = presence_.BeginHide([this] {
    locks().Lock(false);
    // Waits for the end of the fade, so that the scene fades along with the panel.
    Park();
  });
  view_.FadeTo(0, SHOW_ANIM_TIME, hidden, Ease::InOut);
  platform().pointer().SetDragOnTap(true);  // a puzzle in the close-up may have switched it off
}

void DeployInv::BindExit(const Obj& control, const Obj& glow, platform::Cursor cursor) {
  const auto hover = [this, glow, cursor](bool on) {
    platform().cursors().Set(on ? cursor : platform::Cursor::Default);
    FadeFocus(glow, on, SKIP_MOUSE_OVER_ANIM_TIME);
  };
  control.OnPress([this] { items().HideDeployInv(); }).OnHover([hover] { hover(true); }, [hover] { hover(false); });
}

void DeployInv::LayOut() {
  const Vec2 cross = platform().display().widescreen() ? WIDE_CROSS_POS : CROSS_POS;
  obj("spr_int_deploy_inv_close").SetPos(cross);
  // The cross is measured from the centre, with y negative above it, so doubling gives the panel's
  // size: {310, -250} makes 620 by 500, and {453, -272} makes 906 by 544.
  FrameGridSet(scene(), "int_deploy_inv", GetParamsForGrid(PANEL_SIZING, {2 * cross.x, -2 * cross.y}), PANEL_SIZING);
}

void DeployInv::Park() {
  if (show_obj_.empty()) return;
  obj(show_obj_).AttachTo(hub_).SetEnabled(false);
  show_obj_.clear();
}
