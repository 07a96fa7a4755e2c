#pragma once

#include <map>
#include <string>
#include <string_view>

#include "levels/common/hint_record.h"
#include "levels/common/module.h"
#include "levels/common/slider_hints.h"

namespace common_impl {

// Answers the hint button: shows the next action, or the next step of the way to it. Only showing the action itself
// uses up the charge.
class Hints : public Module {
 public:
  using Module::Module;
  using Records = std::map<std::string, HintRecord, std::less<>>;

  // Listens to the hint button.
  void Init();

  // A later record of the same flag replaces the earlier one, but for a room that it leaves out.
  void Add(std::string_view flag, HintRecord record);
  const HintRecord* Find(std::string_view flag) const;
  const Records& records() const { return hint_; }
  // The first flag of the progress table that is not done and has a record; empty when there is none.
  std::string NextFlag() const;

  void ButtonHint_Click(bool charged);

  // The flag for which the travel dialog is open, or empty. No second one opens until the dialog reports its end.
  const std::string& travel_flag() const { return travel_flag_; }
  void TravelDialogClosed() { travel_flag_.clear(); }

  SliderHints& slider() { return slider_; }

 private:
  void HintInSearch();
  void LeadTo(const std::string& flag);
  void HintHere(const HintRecord& record);
  void HintInCloseUp(const HintRecord& record);
  void OfferTravel(const std::string& flag, const HintRecord& record);
  void CheckRoomState(const HintRecord& record);
  void CheckHintType(const HintRecord& record);
  void MarkCloseButton();
  void NoteHintUsed(const std::string& win_flag);

  Records hint_;
  SliderHints slider_;
  std::string travel_flag_;
};

}  // namespace common_impl
