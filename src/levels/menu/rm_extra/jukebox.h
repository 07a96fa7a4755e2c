#pragma once

#include "levels/common/module.h"

namespace menu {

// The list of soundtrack pieces in the extras. Pieces are numbered from 1.
class Jukebox : public Module {
 public:
  static constexpr int PIECES = 4;
  using Module::Module;

  // The piece that was played last.
  int current() const { return current_; }

  void ShowList(bool shown);
  // Plays the piece in place of any other, or stops it if it is playing.
  void Press(int piece);
  void Stop();

 private:
  void Start(int piece);
  void TurnToPageOf(int piece);
  void ShowPlaying();

  int current_ = 1;
  bool playing_ = false;
};

}  // namespace menu
