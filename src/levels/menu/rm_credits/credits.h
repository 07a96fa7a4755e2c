#pragma once

#include "levels/menu/page.h"

namespace menu {

// The credit screens. After a story's last video, leaving them is what ends the story.
class Credits : public Page {
 public:
  explicit Credits(Level& level) : Page(level, "rm_credits") {}

  void Init() override;
  void PreOpen() override;
  void Open() override;
  void Close() override;
  bool BackPressed() override;

 private:
  enum class State { Rolling, Quitting, Left };

  Obj Screen(int number) const;
  void ShowFirstScreens();
  void ShowNextScreen();
  // The player has had enough: a short fade, then Leave.
  void Exit();
  void Leave();
  bool IsStoryOver() const;

  State state_ = State::Left;
  int screen_ = 0;  // the one being shown or faded in, from 1
};

}  // namespace menu
