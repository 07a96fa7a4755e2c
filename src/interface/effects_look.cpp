/*
 * Marks a hinted object for 3 s, reusing its mark if there is one and hanging it under the object
 * itself when that lies in the item panel.
 */
#include "interface/effects_look.h"

#include "shared/interface/interface.h"

namespace {

constexpr double MARK_TIME = 3.0;

}  // namespace

void EffectsLookImpl::HoHintShowAnim(const HoHintPoint& point) {
  const Obj mark = obj(Join("anm_int_effects_ho_hint_", point.obj_name));
  if (!mark.Exists()) {
    obj("anm_int_effects_ho_hint")
        .Clone(Join("_", point.obj_name), obj("obj_int_effects_impl"))
        .SetPos({point.pos_x, point.pos_y});
  }
  mark.PlaySequence("DoAnim");
  if (point.itempanel) {
    ui().ItemShowObject(point.obj_name);
    // Under its new parent, position zero puts the mark on the object's origin.
    mark.SetPos({}).AttachTo(obj(point.obj_name));
  }
  obj(Join("tmr_int_effects_ho_hint_", point.obj_name)).StartTimer(MARK_TIME, [mark] { mark.Delete(); });
}
