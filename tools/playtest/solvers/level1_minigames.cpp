#include "playtest/solvers/level1_minigames.h"

#include <cmath>

#include "levels/level1/mg_doors/rules.h"
#include "levels/level1/mg_entrance/rules.h"
#include "levels/level1/mg_studies/rules.h"
#include "playtest/solvers/saved_board.h"
#include "playtest/solvers/shortest_path.h"

namespace playtest {
namespace {

using level1::DoorsBoard, level1::EntranceBoard, level1::StudiesBoard;

// The gates' first stage, with one more key chip to bring home each time: far quicker than all four at once.
struct Sliding {
  EntranceBoard board;
  size_t keys;

  bool Solved() const {
    return std::ranges::all_of(std::span(EntranceBoard::TARGETS).first(keys),
                               [this](const auto& target) { return board.IsHome(target); });
  }
};

std::vector<int> Slides(const Sliding& start) {
  const auto expand = [](const Sliding& at, auto reach) {
    for (int chip = 1; chip <= EntranceBoard::CHIPS; ++chip) {
      if (!at.board.CanSlide(chip)) continue;
      Sliding next = at;
      next.board.Slide(chip);
      reach(chip, next);
    }
  };
  const auto key = [](const Sliding& at) {
    int slots = at.board.SlotOf(EntranceBoard::GAP);
    for (size_t i = 0; i < at.keys; ++i) slots = slots * 16 + at.board.SlotOf(EntranceBoard::TARGETS[i].chip);
    return slots;
  };
  return ShortestPath<int>(start, expand, key);
}

}  // namespace

void SolveEntrance(Player& player, const Challenge& challenge) {
  const auto board = [&] { return SavedBoard<EntranceBoard>(player, challenge); };
  const auto name = [&](int chip) { return Join("spr_", challenge.stem, "_chip_", chip); };
  for (size_t keys = 1; keys <= EntranceBoard::TARGETS.size(); ++keys) {
    for (const int chip : Slides({board(), keys})) player.Click(name(chip));
  }

  const EntranceBoard memory = board();
  std::vector<int> unpaired;
  for (int chip = 1; chip <= EntranceBoard::MEMORY_CHIPS; ++chip) {
    if (memory.IsPaired(chip)) continue;
    if (player.obj(name(chip) + "_reverse").scale().x > 0) player.Click(name(chip));
    if (chip < EntranceBoard::Partner(chip)) unpaired.push_back(chip);
  }
  for (const int chip : unpaired) {
    player.Click(name(chip));
    player.Click(name(EntranceBoard::Partner(chip)));
  }
}

void SolveDoors(Player& player, const Challenge& challenge) {
  const auto board = [&] { return SavedBoard<DoorsBoard>(player, challenge); };
  while (!board().IsRingEmpty()) {
    for (int element = 1; element <= DoorsBoard::ELEMENTS; ++element) {
      if (board().placed[element - 1] || board().SlotOf(element) != element) continue;
      player.Click(Join("spr_", challenge.stem, "_element_", element));
    }
    if (!board().IsRingEmpty()) player.Click(Join("spr_", challenge.stem, "_rotate_right_add_button"));
  }

  DoorsBoard dials = board();
  for (int chip = 1; chip <= DoorsBoard::CHIPS; ++chip) {
    for (; dials.chips[chip - 1] != DoorsBoard::HOME; dials.TurnChip(chip)) {
      player.Click(Join("spr_", challenge.stem, "_mg_second_mg", chip));
    }
  }
}

void SolveStudies(Player& player, const Challenge& challenge) {
  struct Flick {
    int chip;
    int direction;
  };
  const auto expand = [](const StudiesBoard& at, auto reach) {
    for (int cell = 1; cell <= StudiesBoard::CELLS; ++cell) {
      if (at.ChipAt(cell) == StudiesBoard::EMPTY) continue;
      for (int direction = 0; direction < StudiesBoard::DIRECTIONS; ++direction) {
        StudiesBoard next = at;
        next.Apply(at.Flick(cell, static_cast<StudiesBoard::Direction>(direction)));
        reach(Flick{at.ChipAt(cell), direction}, next);
      }
    }
  };
  const auto taken_cells = [](const StudiesBoard& at) {
    int bits = 0;
    for (const int chip : at.state) bits = bits * 2 + (chip != StudiesBoard::EMPTY);
    return bits;
  };

  if (const std::string photo = Join("spr_", challenge.stem, "_photo_big"); player.CanReach(photo)) player.Click(photo);
  constexpr double FLICK_LENGTH = 40;
  for (const auto [chip, direction] :
       ShortestPath<Flick>(SavedBoard<StudiesBoard>(player, challenge), expand, taken_cells)) {
    const double ang = (direction - static_cast<int>(StudiesBoard::Direction::Right)) * platform::PI / 3;
    player.Drag(Join("spr_", challenge.stem, "_", chip), Vec2{std::cos(ang), std::sin(ang)} * FLICK_LENGTH);
  }
}

}  // namespace playtest
