#pragma once

#include <functional>
#include <string>

#include "levels/kit/puzzle.h"
#include "levels/kit/sequence_rules.h"

namespace level2 {

// The codes are also drawn as clues in the scene files.
using SafeCode = kit::SequenceBoard<3, 6, 5, 4>;
using FridgeCode = kit::SequenceBoard<6, 2, 1, 4, 5, 3>;

// How a sequence lock looks and sounds. Buttons and the positions of the code count from 1.
struct SequenceLockLook {
  int buttons = 0;
  std::function<std::string(int number)> button;
  std::function<std::string(int number)> light;
  kit::Script right;    // starts with a right press
  kit::Script wrong;    // starts with a wrong one
  kit::Script opening;  // plays before the win, with input locked

  // For a lock with a part for each position: it moves as the position is set or lost, or stands either way.
  std::function<kit::Step(int position, bool set)> move_part;
  std::function<kit::Step(int position, bool set)> draw_part;
};

// A zone's lock whose buttons stay lit while they are pressed in the right order. Its win closes the zone.
//   AddPuzzle<SequenceLock<FridgeCode>>(zone, PuzzleSetup{...}, SequenceLockLook{...})
template <class Code>
class SequenceLock final : public kit::Puzzle<Code> {
 public:
  SequenceLock(Level& level, kit::PuzzleSetup setup, SequenceLockLook look)
      : kit::Puzzle<Code>(level, std::move(setup)), look_(std::move(look)) {}

 private:
  using kit::Puzzle<Code>::board_;

  void Build() override {
    for (int number = 1; number <= look_.buttons; ++number) {
      this->obj(look_.button(number)).OnPress([this, number] { Press(number); });
      this->place().BindHover(look_.button(number), platform::Cursor::Hand);
    }
  }

  void Draw() override {
    for (int number = 1; number <= look_.buttons; ++number) {
      this->obj(look_.button(number)).SetInput(!board_.IsLit(number));
      this->obj(look_.light(number)).SetAlp(board_.IsLit(number) ? 1 : 0);
    }
    for (int position = 1; look_.draw_part && position <= std::ssize(Code::ORDER); ++position) {
      this->Run({look_.draw_part(position, position <= board_.position)});
    }
  }

  void Press(int number) {
    const int were_set = board_.position;
    const bool right = board_.Pick(number);
    this->Store();
    this->RunLocked({kit::Together(right ? LightUp(number) : PutOut(number, were_set))},
                    [this] { board_.Solved() ? Unbolt() : Draw(); });
  }

  kit::Script LightUp(int number) const {
    kit::Script steps = {kit::InOrder(look_.right), kit::FadeIn(look_.light(number))};
    if (look_.move_part) steps.push_back(look_.move_part(board_.position, true));
    return steps;
  }

  kit::Script PutOut(int number, int were_set) const {
    const auto go_out = [this](int button, double from) {
      return kit::Animate(look_.light(button), Prop::Alp, {{0, from}, {kit::FADE, 1}, {2 * kit::FADE, 0}});
    };
    kit::Script steps = {kit::InOrder(look_.wrong), go_out(number, 0)};
    for (int position = 1; position <= were_set; ++position) {
      steps.push_back(go_out(Code::ORDER[position - 1], 1));
      if (look_.move_part) steps.push_back(look_.move_part(position, false));
    }
    return steps;
  }

  void Unbolt() {
    this->RunLocked(look_.opening, [this] { this->Win(); });
  }

  void Skip() override { Unbolt(); }
  void Won() override { this->Run({kit::CloseZone()}); }

  SequenceLockLook look_;
};

}  // namespace level2
