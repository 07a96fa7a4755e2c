#pragma once

#include <string>
#include <string_view>

#include "levels/common/module.h"

class Location;

namespace common_impl {

// Entering and leaving a puzzle, and the plain buttons of the interface. A puzzle's name has no prefix ("doors"), and
// left out it is that of the shown location.
class Puzzles : public Module {
 public:
  using Module::Module;

  // Listens to the buttons of a puzzle and to the menu and lock buttons.
  void Init();

  // Swaps the hint button for info, reset and skip, and resumes the skip recharge. True on the very first entry.
  bool MiniGameShow(std::string_view name = {});
  // Swaps them back and stores the recharge. False, and nothing happens, unless the puzzle is started and not yet won.
  bool MiniGameHide(std::string_view name = {});
  // The puzzle shown last in this level, or empty.
  const std::string& current() const { return current_; }

  void ButtonInfo_Click();
  void ButtonReset_Click();
  void ButtonSkip_Click(bool skip_ready);
  void ButtonLock_Click();
  void ButtonMenu_Click();

 private:
  std::string NameOrShown(std::string_view name) const;
  bool UncoverMinigame();
  Location* Host() const;

  std::string current_;
};

}  // namespace common_impl
