/*
 * Shows a number for the sub-room that is current when Show runs; the other calls find their
 * objects through the zone name kept then, so Show has to come first.
 */
#include "interface/counter_badge.h"

#include "shared/interface/interface.h"
#include "shared/navigation.h"

namespace {

constexpr double FADE_TIME = 0.6;
constexpr double DIGIT_FADE_TIME = 0.3;

}  // namespace

void CounterBadge::Init() { root().AttachTo(obj("int_frame_subroom_impl")); }

void CounterBadge::Show(double position_y, int count, double position_x) {
  zone_ = navigation().GetCurrentSubRoom();
  InZone("obj_").SetPos({position_x, position_y}).SetShown(true);
  SetValue(count);
  ui().Lock(true, FADE_TIME);
  InZone("").SetShown(true).SetAlp(0).FadeTo(1, FADE_TIME, {}, Ease::Out);
}

void CounterBadge::Hide() {
  ui().Lock(true, FADE_TIME);
  InZone("").FadeTo(0, FADE_TIME, {}, Ease::In);
}

void CounterBadge::SetValue(int count) {
  count_ = count;
  InZone("txt_").SetRawText(std::to_string(count_));
}

void CounterBadge::CountValue() {
  // The count drops at once and the text follows: from 3, count_ is 2 immediately, the 3 fades out
  // for 0.3 s, and then the 2 fades in for another 0.3 s.
  --count_;
  ui().Lock(true, DIGIT_FADE_TIME);
  const Callback faded = [this] {
    SetValue(count_);
    ui().Lock(true, DIGIT_FADE_TIME);
    InZone("txt_").FadeTo(1, DIGIT_FADE_TIME, {}, Ease::In);
  };
  InZone("txt_").FadeTo(0, DIGIT_FADE_TIME, faded, Ease::In);
}

Obj CounterBadge::InZone(std::string_view prefix) const {
  // Before the first Show there is no zone to build a name from, so the result is an empty Obj.
  return zone_.empty() ? Obj{} : obj(Join(prefix, name(), "_", zone_));
}
