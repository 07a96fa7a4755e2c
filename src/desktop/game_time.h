#pragma once

namespace desktop {

// How far the game goes on after each frame, in ticks of at most LONGEST_TICK. A lone stall, such as a load or the
// window being held, costs the game no more than one tick, so nothing is skipped while the player could not look. But
// when frames stay slow, as on a busy machine, the game keeps up with the clock on the wall: an animation of a second
// that the player waits for takes about a second, not ten.
class GameTime {
 public:
  static constexpr double LONGEST_TICK = 0.1;
  // Slower frames that come within this long of another slow one are taken as the machine's pace, not as a stall.
  static constexpr double SLOW_SPELL = 2;
  // The most that one frame is followed by, however long it took.
  static constexpr double LONGEST_FRAME = 1;

  struct Ticks {
    int count = 1;
    double seconds = 0;  // of each
  };

  // For a frame that began `seconds` after the one before.
  Ticks After(double seconds);

 private:
  double since_slow_ = SLOW_SPELL;  // the game's start is a stall
};

}  // namespace desktop
