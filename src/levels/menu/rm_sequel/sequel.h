#pragma once

#include "levels/menu/page.h"

namespace menu {

// Asks whether the player likes the game, beside three screenshots that can be enlarged and leafed through.
class Sequel : public Page {
 public:
  explicit Sequel(Level& level) : Page(level, "rm_sequel") {}

  void Init() override;
  void PreClose() override;

 private:
  void BackDown();
  void SequelDown();
  void SequelFeedbackDown();

  // Enlarges that screenshot, or puts the enlarged one back.
  void ScreenDown(int number);
  void ArrowDown(int way);
  Obj CurrentScreen() const;

  int current_ = 1;
  bool zoomed_ = false;
  bool sliding_ = false;
};

}  // namespace menu
