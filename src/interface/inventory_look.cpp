#include "interface/inventory_look.h"

#include "levels/common/captions.h"
#include "platform/item_transporter.h"
#include "shared/audio.h"

namespace {

constexpr double TURN_INTO_ITEM_TIME = 0.2;

}  // namespace

void InventoryLookImpl::Init() {
  obj("obj_int_inventory_bbt").OnPress([this] { captions().ShowBbt("bbt_critic_temp_3"); });
}

void InventoryLookImpl::ShowAnim(Callback on_end) {
  obj("obj_int_inventory_fairy").SetActive(true);
  root().AnimateTo(Prop::PosY, SHOW_POS_Y, SHOW_ANIM_TIME, std::move(on_end), Ease::Out);
}

void InventoryLookImpl::HideAnim(Callback on_end) {
  obj("obj_int_inventory_fairy").SetActive(true);
  root().AnimateTo(Prop::PosY, HIDE_POS_Y, SHOW_ANIM_TIME, std::move(on_end), Ease::In);
}

void InventoryLookImpl::ForceShow() { root().StopAnimation(Prop::PosY).SetPosY(SHOW_POS_Y); }

void InventoryLookImpl::ItemFlyAnim(const Obj& flight, const Obj& item, const Obj& sub, bool first_copy,
                                    Kind picture_kind, Callback on_end) {
  const std::string stem = GetObjectName(flight.name());
  flight.children().front().ScaleTo(0, TURN_INTO_ITEM_TIME, {}, Ease::InOut);
  const Obj flash = obj("anm_fly").Clone("_" + stem, flight).PlaySequence("DoAnim");
  if (first_copy) sub.SetScale(0);

  const auto take_off = [=, this, on_end = std::move(on_end)] {
    platform().transporter().FlySceneToInventory(flight, sub, first_copy, on_end);
    flash.Delete();
  };
  const Obj picture = scene().Create(picture_kind, "spr_" + stem, flight);
  picture.SetRes(item.res()).SetPosZ(2).SetScale(0).ScaleTo(1, TURN_INTO_ITEM_TIME, take_off, Ease::InOut);
}

void InventoryLookImpl::ItemStartDrag() { audio().PlaySfx("common/audio/aud_get"); }
