#pragma once

#include <functional>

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
  // What a frame's ticks may cost between them. Ticks that are slow themselves are not piled up, as the frame and the
  // player's next press would wait for them: the game goes on more slowly instead.
  static constexpr double MOST_TICKING = 0.05;

  struct Ticks {
    int count = 1;
    double seconds = 0;  // of each
  };

  // For a frame that began `seconds` after the one before.
  Ticks After(double seconds);
  // Moves the game on after such a frame: `tick` advances it by so many seconds, and says how long that took.
  void Follow(double seconds, const std::function<double(double)>& tick);

 private:
  double since_slow_ = SLOW_SPELL;  // the game's start is a stall
};

}  // namespace desktop
