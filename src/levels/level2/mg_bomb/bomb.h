#pragma once

#include "levels/kit/puzzle.h"
#include "levels/level2/mg_bomb/rules.h"

namespace level2 {

// The minigame that opens the chapter. When its countdown runs out the bomb goes off, and all starts over.
class Bomb final : public kit::Puzzle<BombBoard> {
 public:
  Bomb(Level& level, kit::Ending ending);

 private:
  void Build() override;
  void Draw() override;
  void PreOpen() override;
  void Open() override;
  void PreClose() override;
  void Reset() override;
  void Skip() override { Defuse(); }
  void Won() override;

  void ClkElement(int tile);
  void Select(int tile, bool on);
  void Swap(int a, int b);
  void PlaceTile(int tile, BombBoard::Cell cell) const;
  void DrawWire() const;
  void CheckPath();

  void StartTimer();
  void StopTimer() const;
  void GetTime();
  void DrawTime() const;
  void Explode();
  void Defuse();

  int heard_length_ = 0;  // of the wire at its last check, beyond the first tile; a longer one makes a sound
};

}  // namespace level2
