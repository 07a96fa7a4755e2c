#pragma once

#include <memory>

#include "levels/kit/puzzle.h"

// The three homes of a puzzle. In each, P is made from the level and the further arguments.
namespace kit {

class CloseUp;
class Zone;

void Host(Zone& zone, const std::shared_ptr<PuzzleBase>& puzzle);
// The puzzle bears the name of the close-up.
void Host(CloseUp& close_up, const std::shared_ptr<PuzzleBase>& puzzle);

// A puzzle in a zone or in an item's close-up, which keeps it for the level.
template <class P, class Home, class... Arguments>
P& AddPuzzle(Home& home, Arguments&&... arguments) {
  const auto puzzle = std::make_shared<P>(home.stage().level(), std::forward<Arguments>(arguments)...);
  Host(home, puzzle);
  return *puzzle;
}

// The location "mg_<name>" of a minigame.
class PuzzleScreen final : public Stage, public Place {
 public:
  PuzzleScreen(Level& level, std::unique_ptr<PuzzleBase> puzzle);

  Obj LoadTree(std::string_view module_path) override;
  void Init() override;
  void PreOpen() override;
  void Open() override;
  void PreClose() override;
  void Close() override;
  void Reset(std::string_view win_flag) override;
  void Skip(std::string_view win_flag) override;
  std::string GetInfo() override { return puzzle_->GetInfo(); }

 private:
  PuzzleScreen(Level& level, const std::string& name, std::unique_ptr<PuzzleBase>& puzzle);
  bool DropFits(const Obj& item, const Obj& place) const override;
  void OnLeft(Script script) override { on_left_.push_back(InOrder(std::move(script))); }

  std::unique_ptr<PuzzleBase> puzzle_;
  Script on_left_;
};

// How a start module lists a minigame: Minigame<Doors>(Ending::Story).
template <class P, class... Arguments>
LocationFactory Minigame(Arguments... arguments) {
  return [=](Level& level) { return std::make_unique<PuzzleScreen>(level, std::make_unique<P>(level, arguments...)); };
}

}  // namespace kit
