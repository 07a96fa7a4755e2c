#include "playtest/solvers/level1_minigames.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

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

// The studies board's search looks only at which cells are taken: what a flick moves, and whether the board is
// solved, do not depend on which chip is where. Its boards are bit sets, one bit a cell.
using Taken = uint32_t;

constexpr Taken Bit(int cell) { return Taken{1} << (cell - 1); }

Taken TakenCells(const StudiesBoard& board) {
  Taken taken = 0;
  for (int cell = 1; cell <= StudiesBoard::CELLS; ++cell) {
    if (board.ChipAt(cell) != StudiesBoard::EMPTY) taken |= Bit(cell);
  }
  return taken;
}

StudiesBoard Occupied(bool hard, Taken taken) {
  StudiesBoard board{.hard = hard};
  for (int cell = 1; cell <= StudiesBoard::CELLS; ++cell) board.state[cell - 1] = (taken & Bit(cell)) != 0 ? 1 : 0;
  return board;
}

// What one flick does to any board. A flick moves every chip on its path one cell on, and the other chips only stop
// it (the cell that it goes to, or the end of a line, taken): so the board with the flicked chip alone, and then
// with one more chip in each other cell, tell all of it.
struct FlickRule {
  Taken stops = 0;                               // the cells that stop it when taken
  std::array<int8_t, StudiesBoard::CELLS> to{};  // by cell, the cell that its chip goes to, or 0 where it stays
  Taken moves = 0;                               // the cells whose chips go somewhere

  Taken After(Taken taken) const {
    Taken after = taken & ~moves;
    for (Taken moving = taken & moves; moving != 0; moving &= moving - 1) {
      after |= Bit(to[std::countr_zero(moving)]);
    }
    return after;
  }
};

// Only for a cell that a chip can be in.
FlickRule RuleOf(bool hard, int cell, StudiesBoard::Direction direction) {
  FlickRule rule;
  if (Occupied(hard, Bit(cell)).Flick(cell, direction).empty()) {
    rule.stops = ~Taken{0};  // whatever else is taken
    return rule;
  }
  for (int other = 1; other <= StudiesBoard::CELLS; ++other) {
    const std::vector<StudiesBoard::Hop> hops = Occupied(hard, Bit(cell) | Bit(other)).Flick(cell, direction);
    if (hops.empty()) rule.stops |= Bit(other);
    for (const StudiesBoard::Hop& hop : hops) {
      rule.to[hop.from - 1] = static_cast<int8_t>(hop.to);
      rule.moves |= Bit(hop.from);
    }
  }
  return rule;
}

struct StudiesFlick {
  int cell;
  StudiesBoard::Direction direction;
};

// A flick of the way found, with the cells that the search expects to be taken after it.
struct PlannedFlick {
  StudiesFlick flick;
  Taken after;
};

// The fewest flicks that solve the board, breadth first, trying the cells in order and in each the directions in
// order, and keeping the first way found to each set of taken cells.
std::vector<PlannedFlick> StudiesFlicks(const StudiesBoard& start) {
  // Worked out when first needed, as a cell that never holds a chip may hold no flick that makes sense.
  std::array<std::array<std::optional<FlickRule>, StudiesBoard::DIRECTIONS>, StudiesBoard::CELLS> rules;
  struct Step {
    Taken taken;
    uint32_t from;
    StudiesFlick flick;
  };
  const Taken first = TakenCells(start);
  std::vector<Step> steps{{first, 0, {}}};
  std::vector<bool> seen(size_t{1} << StudiesBoard::CELLS);
  seen[first] = true;
  for (size_t at = 0; at < steps.size(); ++at) {
    const Taken taken = steps[at].taken;
    if (Occupied(start.hard, taken).Solved()) {
      std::vector<PlannedFlick> path;
      for (size_t step = at; step != 0; step = steps[step].from) path.push_back({steps[step].flick, steps[step].taken});
      std::ranges::reverse(path);
      return path;
    }
    for (int cell = 1; cell <= StudiesBoard::CELLS; ++cell) {
      if ((taken & Bit(cell)) == 0) continue;
      for (int direction = 0; direction < StudiesBoard::DIRECTIONS; ++direction) {
        std::optional<FlickRule>& rule = rules[cell - 1][direction];
        if (!rule) rule = RuleOf(start.hard, cell, static_cast<StudiesBoard::Direction>(direction));
        if ((taken & rule->stops) != 0) continue;
        const Taken next = rule->After(taken);
        if (seen[next]) continue;
        seen[next] = true;
        steps.push_back({next, static_cast<uint32_t>(at), {cell, static_cast<StudiesBoard::Direction>(direction)}});
      }
    }
  }
  throw PlayError("expected a way to win the puzzle from here, but there is none");
}

std::string CellsOf(Taken taken) {
  std::string cells;
  for (int cell = 1; cell <= StudiesBoard::CELLS; ++cell) {
    if ((taken & Bit(cell)) != 0) cells += Join(cells.empty() ? "" : " ", cell);
  }
  return cells;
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
  if (const std::string photo = Join("spr_", challenge.stem, "_photo_big"); player.CanReach(photo)) player.Click(photo);
  constexpr double FLICK_LENGTH = 40;
  static constexpr std::array DIRECTION_NAMES{"up left", "up right", "right", "down right", "down left", "left"};
  StudiesBoard board = SavedBoard<StudiesBoard>(player, challenge);
  const std::vector<PlannedFlick> flicks = StudiesFlicks(board);
  for (size_t i = 0; i < flicks.size(); ++i) {
    const auto [cell, direction] = flicks[i].flick;
    const int chip = board.ChipAt(cell);
    board.Apply(board.Flick(cell, direction));
    // The search worked out each flick's effect from boards of one or two chips; the board's rules tell what it does
    // on the board as it is.
    if (const Taken taken = TakenCells(board); taken != flicks[i].after) {
      throw PlayError(Join("expected flick ", i + 1, " of ", flicks.size(), " (cell ", cell, " flicked ",
                           DIRECTION_NAMES[static_cast<size_t>(direction)], ") to leave cells ",
                           CellsOf(flicks[i].after), " taken, as the search found, but the board's rules leave ",
                           CellsOf(taken)));
    }
    const double ang =
        (static_cast<int>(direction) - static_cast<int>(StudiesBoard::Direction::Right)) * platform::PI / 3;
    player.Drag(Join("spr_", challenge.stem, "_", chip), Vec2{std::cos(ang), std::sin(ang)} * FLICK_LENGTH);
  }
  if (!board.Solved()) throw PlayError("expected the flicks that the search found to solve the board, but it is not");
}

}  // namespace playtest
