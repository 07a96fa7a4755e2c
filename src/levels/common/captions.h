#pragma once

#include <string>
#include <string_view>

#include "levels/common/module.h"

namespace common_impl {

enum class VariantOrder { InTurn, Random };

// The game's remarks on what the player does.
class Captions : public Module {
 public:
  using Module::Module;

  // Shows the caption, or one of "<caption>_1" to "<caption>_<count>", unless the difficulty has captions off.
  void ShowBbt(std::string_view caption, int count = 1, VariantOrder order = VariantOrder::InTurn);
  // The remark and the sound for something dropped where it does not fit, in every difficulty.
  void WrongApply();
  // The sound alone.
  void PlayWrongApplySound();
  // Says in the middle of the screen why a button has done nothing, or what the rules of a puzzle are.
  void ShowTextBox(std::string_view text_id);

  // The bonus chapter has its own captions and popups, whose ids end in "_ce".
  std::string ChapterTextId(std::string_view text_id) const;

 private:
  int DrawOtherThan(int last, int count);
};

}  // namespace common_impl
