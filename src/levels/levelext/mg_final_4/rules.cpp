#include "levels/levelext/mg_final_4/rules.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "levels/levelext/grid_rules.h"

namespace levelext {
namespace {

// A route wanders over a grid, with one point in each cell that it visits.
constexpr int ROWS = 3, COLUMNS = 4;
constexpr int LEFT = 256, TOP = 192;
constexpr int CELL_WIDTH = 128, CELL_HEIGHT = 96;
constexpr int MARGIN = 30;
constexpr int MOST_PASSES = 25;

// Tosses a coin for each touching cell, column by column, and takes the first free one that wins.
std::optional<Cell> TryStep(Cell from, const std::vector<Cell>& taken, const DuelBoard::Dice& dice) {
  for (int column = 1; column <= COLUMNS; ++column) {
    for (int row = 1; row <= ROWS; ++row) {
      const Cell cell{row, column};
      const bool touches = std::max(std::abs(row - from.row), std::abs(column - from.column)) == 1;
      if (touches && dice(0, 1) == 1 && std::ranges::count(taken, cell) == 0) return cell;
    }
  }
  return std::nullopt;
}

// Comes out short when it runs into a corner or out of passes.
std::vector<Cell> Walk(int length, const DuelBoard::Dice& dice) {
  Cell at;
  at.column = dice(1, COLUMNS);
  at.row = dice(1, ROWS);
  std::vector<Cell> cells;
  for (int pass = 0; pass < MOST_PASSES && std::ssize(cells) < length; ++pass) {
    if (const auto next = TryStep(at, cells, dice)) cells.push_back(at = *next);
  }
  return cells;
}

}  // namespace

void DuelBoard::Deal(const Dice& dice) {
  std::vector<Cell> cells;
  while (std::ssize(cells) < Points()) cells = Walk(Points(), dice);
  mass_click.clear();
  coord.clear();
  for (const Cell cell : cells) {
    coord.push_back({LEFT + CELL_WIDTH * (cell.column - 1) + dice(MARGIN, CELL_WIDTH - MARGIN),
                     TOP + CELL_HEIGHT * (cell.row - 1) + dice(MARGIN, CELL_HEIGHT - MARGIN)});
  }
}

bool DuelBoard::IsClicked(int point) const { return std::ranges::count(mass_click, point) > 0; }

bool DuelBoard::IsWin() const {
  for (int point = 1; point <= Points(); ++point) {
    if (mass_click[point - 1] != point && mass_click[Points() - point] != point) return false;
  }
  return true;
}

bool DuelBoard::Valid() const {
  if (Solved()) return true;
  if (count_win < 0 || count_win >= BLOCKS) return false;
  return std::ssize(coord) == Points() && std::ssize(mass_click) < Points() &&
         std::ranges::all_of(mass_click, [this](int point) {
           return point >= 1 && point <= Points() && std::ranges::count(mass_click, point) == 1;
         });
}

}  // namespace levelext
