/*
 * Works out the moves of a sliding-chip puzzle from fixed tables of neighbours, rings and lines.
 * Flick() turns a cell and a direction into a list of hops but changes nothing; Apply() then
 * carries out that list, which must come from the same board state. Cells are numbered from 1 but
 * stored from index 0, and 0 stands both for no neighbour and for an empty cell.
 */
#include "levels/level1/mg_studies/rules.h"

#include <algorithm>
#include <cmath>

namespace level1 {
namespace {

constexpr int CENTRE = 19;

// By cell and direction.
constexpr int NEIGHBOURS[StudiesBoard::CELLS][StudiesBoard::DIRECTIONS] = {
    {0, 0, 0, 7, 0, 0},       {0, 0, 0, 0, 8, 0},     {0, 0, 0, 0, 0, 9},      // the tips
    {10, 0, 0, 0, 0, 0},      {0, 11, 0, 0, 0, 0},    {0, 0, 12, 0, 0, 0},     //
    {1, 0, 8, 13, 12, 0},     {0, 2, 0, 9, 14, 7},    {8, 0, 3, 0, 10, 15},    // the outer ring
    {16, 9, 0, 4, 0, 11},     {12, 17, 10, 0, 5, 0},  {0, 7, 18, 11, 0, 6},    //
    {7, 0, 14, 19, 18, 0},    {0, 8, 0, 15, 19, 13},  {14, 0, 9, 0, 16, 19},   // the inner ring
    {19, 15, 0, 10, 0, 17},   {18, 19, 16, 0, 11, 0}, {0, 13, 19, 17, 0, 12},  //
    {13, 14, 15, 16, 17, 18},
};

constexpr int HARD_LINES[3][7] = {{6, 12, 18, 19, 15, 9, 3}, {5, 11, 17, 19, 14, 8, 2}, {4, 10, 16, 19, 13, 7, 1}};
constexpr int CASUAL_LINES[6][3] = {{13, 7, 1}, {14, 8, 2}, {15, 9, 3}, {4, 10, 16}, {5, 11, 17}, {6, 12, 18}};
constexpr int RINGS[2][6] = {{7, 8, 9, 10, 11, 12}, {13, 14, 15, 16, 17, 18}};
// On the hard board the centre is one too.
constexpr int TARGETS[] = {8, 10, 12, 13, 15, 17};

std::vector<StudiesBoard::Cells> Through(int cell, const auto& groups) {
  std::vector<StudiesBoard::Cells> found;
  for (const auto& group : groups) {
    if (std::ranges::count(group, cell) > 0) found.emplace_back(std::begin(group), std::end(group));
  }
  return found;
}

}  // namespace

StudiesBoard StudiesBoard::Start(bool hard) {
  StudiesBoard board{.hard = hard};
  if (!hard) std::ranges::replace(board.state, CHIPS, EMPTY);
  return board;
}

StudiesBoard::Direction StudiesBoard::DirectionOf(double dx, double dy) {
  using enum Direction;
  if (std::abs(dx) > std::abs(dy)) return dx >= 0 ? Right : Left;
  if (dy >= 0) return dx >= 0 ? DownRight : DownLeft;
  return dx >= 0 ? UpRight : UpLeft;
}

int StudiesBoard::CellOf(int chip) const { return std::ranges::find(state, chip) - state.begin() + 1; }

StudiesBoard::Cells StudiesBoard::RingThrough(int cell) {
  const std::vector<Cells> rings = Through(cell, RINGS);
  return rings.empty() ? Cells{} : rings.front();
}

std::vector<StudiesBoard::Cells> StudiesBoard::LinesThrough(int cell) const {
  return hard ? Through(cell, HARD_LINES) : Through(cell, CASUAL_LINES);
}

int StudiesBoard::Neighbour(int cell, Direction direction) const {
  const int neighbour = NEIGHBOURS[cell - 1][static_cast<int>(direction)];
  return neighbour == CENTRE && !hard ? 0 : neighbour;
}

std::vector<StudiesBoard::Hop> StudiesBoard::Flick(int cell, Direction direction) const {
  const int next = Neighbour(cell, direction);
  if (next == 0 || ChipAt(next) != EMPTY) return {};

  Cells path = RingThrough(cell);
  const bool turns_ring = std::ranges::count(path, next) > 0;
  if (turns_ring) {
    // Repeating the first cell closes the ring, so that a chip in 12 can hop to 7.
    path.push_back(path.front());
  } else {
    const std::vector<Cells> lines = LinesThrough(cell);
    // The result is used unchecked: any neighbour outside the ring has to share a line with the
    // cell, which the tables must keep true.
    path = *std::ranges::find_if(lines, [next](const Cells& line) { return std::ranges::count(line, next) > 0; });
  }
  // Hops run forwards along the path. On the hard starting board, chip 6 flicked from 14 to 19
  // reverses its line to 2, 8, 14, 19, 17, 11, 5, giving the hops 8 to 14 and 14 to 19.
  if (std::ranges::search(path, std::array{cell, next}).empty()) std::ranges::reverse(path);
  // A line does not wrap round, so its chips can shift only if the cell at the far end is free.
  if (!turns_ring && ChipAt(path.back()) != EMPTY) return {};

  std::vector<Hop> hops;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    if (ChipAt(path[i]) != EMPTY) hops.push_back({path[i], path[i + 1]});
  }
  return hops;
}

void StudiesBoard::Apply(std::span<const Hop> hops) {
  const StudiesBoard before = *this;
  // A chip may hop into a cell that another is leaving, so all sources are cleared before any
  // arrival is written.
  for (const Hop& hop : hops) state[hop.from - 1] = EMPTY;
  for (const Hop& hop : hops) state[hop.to - 1] = before.ChipAt(hop.from);
}

bool StudiesBoard::Solved() const {
  const auto taken = [this](int cell) { return ChipAt(cell) != EMPTY; };
  // There are as many chips as cells to fill, six or, with the centre, seven. Which chip lies
  // where does not matter.
  return std::ranges::all_of(TARGETS, taken) && (!hard || taken(CENTRE));
}

bool StudiesBoard::Valid() const {
  return std::ranges::is_permutation(state, Start(hard).state) && (hard || ChipAt(CENTRE) == EMPTY);
}

}  // namespace level1
