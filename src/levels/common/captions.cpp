/*
 * Picks which variant of a caption to show and plays the sounds for a misplaced item. The variant
 * numbers live in the shared state, so a sequence carries on from call to call. ShowBbt adds the
 * chapter's suffix last, after the variant number.
 */
#include "levels/common/captions.h"

#include "platform/random.h"
#include "shared/audio.h"
#include "shared/chapter_loader.h"
#include "shared/interface/interface.h"
#include "shared/modes.h"

namespace common_impl {
namespace {

constexpr int WRONG_APPLY_CAPTIONS = 4;
constexpr int WRONG_APPLY_SOUNDS = 3;

}  // namespace

void Captions::ShowBbt(std::string_view caption, int count, VariantOrder order) {
  if (!modes().Allows(Help::Captions)) return;
  std::string text_id(caption);
  if (count > 1) {
    // A caption not seen before starts at 1, and so does one whose stored number lies outside 1 to
    // count.
    int& remembered = state().bbt.try_emplace(text_id, 1).first->second;
    if (remembered < 1 || remembered > count) remembered = 1;
    if (order == VariantOrder::Random) remembered = DrawOtherThan(remembered, count);
    text_id += Join("_", remembered);
    // What is kept is the number to show next: with a count of 3, 2 is followed by 3 and 3 by 1.
    if (order == VariantOrder::InTurn) remembered = remembered % count + 1;
  }
  ui().BBTShow(ChapterTextId(text_id));
}

void Captions::WrongApply() {
  int& last = state().wrongapply["bbt_wrongapply"];
  last = DrawOtherThan(last, WRONG_APPLY_CAPTIONS);
  ui().BBTShow(Join("bbt_wrongapply_", last));
  PlayWrongApplySound();
}

void Captions::PlayWrongApplySound() {
  audio().PlaySfx(Join("common/audio/aud_wrongapply", platform().random().Int(1, WRONG_APPLY_SOUNDS)));
}

void Captions::ShowTextBox(std::string_view text_id) {
  ui().DialogShow(text_id);
  audio().PlaySfx("common/audio/aud_hint_txt_sfx");
}

std::string Captions::ChapterTextId(std::string_view text_id) const {
  return Join(text_id, chapter().current() == ProgressType::Ext ? "_ce" : "");
}

// Draws until the number differs from the last, so a count of 1 with last at 1 would never end;
// ShowBbt draws only when count is above 1.
int Captions::DrawOtherThan(int last, int count) {
  int drawn = last;
  while (drawn == last) drawn = platform().random().Int(1, count);
  return drawn;
}

}  // namespace common_impl
