#pragma once

#include <string_view>

#include "levels/common/module.h"

struct ProgressEntry;
struct TutorialPage;

namespace common_impl {

// Decides which pages of the main story's tutorial show. Its record is the flag "see_tutorial".
class Tutorial : public Module {
 public:
  using Module::Module;

  // Listens to the tutorial box's buttons.
  void Init();

  // Shows "tutorial_page_N" if it is still due. In a difficulty without tutorial it counts as shown.
  void TutorialShow(std::string_view page);
  void TutorialSetShown(std::string_view page);
  // The page has not been shown, and the player's answer so far lets it.
  bool IsPageDue(std::string_view page) const;
  bool IsPageShown(std::string_view page) const;

  // "yes", "no", "skipall", or "empty" for a press outside the box.
  void Tutorial_Click(std::string_view button);

 private:
  // Null outside the main story. The first two are for reading.
  const ProgressEntry* Record() const;
  const TutorialPage* Page(std::string_view page) const;
  ProgressEntry* RecordToChange() const;
  TutorialPage* PageToChange(std::string_view page) const;
  void ResetButtons(bool declined);
};

}  // namespace common_impl
