#include "interface/morph_notice.h"

namespace {

constexpr double ROLL_DISTANCE = 70;
constexpr double ROLL_TIME = 0.4;

struct Digit {
  std::string_view text;
  int place;

  std::string Of(int number) const { return Join(number / place % 10); }
};

constexpr Digit DIGITS[] = {{"txt_int_button_morph_num_coins_unit", 1}, {"txt_int_button_morph_num_coins_scores", 10}};

}  // namespace

void MorphNotice::ShowTotal(int total) {
  total_ = total;
  for (const Digit& digit : DIGITS) {
    obj(digit.text).StopAnimation(Prop::PosY).SetPosY(0).SetRawText(digit.Of(total - 1));
    if (const Obj rolling = obj(Join(digit.text, "_2")); rolling.Exists()) rolling.Delete();
  }
  Show();
}

void MorphNotice::Arrived() {
  for (const Digit& digit : DIGITS) {
    if (digit.Of(total_) == digit.Of(total_ - 1)) continue;
    const Obj old = obj(digit.text);
    const Obj rolling = old.Clone("_2", old.parent()).SetRawText(digit.Of(total_));
    rolling.SetPosY(-ROLL_DISTANCE).AnimateTo(Prop::PosY, 0, ROLL_TIME);
    old.AnimateTo(Prop::PosY, ROLL_DISTANCE, ROLL_TIME, [old, rolling] {
      old.SetPosY(0).SetRawText(rolling.text());
      rolling.Delete();
    });
  }
  SlideInNotice::Arrived();
}
