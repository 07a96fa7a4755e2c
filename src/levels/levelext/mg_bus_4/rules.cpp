#include "levels/levelext/mg_bus_4/rules.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string_view>

namespace levelext {
namespace {

constexpr int ROWS = 6, COLUMNS = 9;
constexpr char WALL = '#', TRACK = '.';
// An "o" is a plain stop, and a digit is a stop with that junction.
constexpr std::string_view MAP[ROWS] = {
    "1...o#o5#",  //
    ".###.#ooo",  //
    ".###.###.",  //
    ".#o#3.o#.",  //
    "o.2.o.4.o",  //
    "####o####",
};

// The initials of each junction's open sides, in the four angle states.
constexpr std::string_view OPEN_SIDES[BusBoard::JUNCTIONS][BusBoard::ANGLE_STATES] = {
    {"RD", "D", "RD", "R"},  {"LUR", "UR", "LUR", "LU"}, {"UR", "RD", "UR", "U"},
    {"UR", "R", "UR", "LU"}, {"LD", "LD", "LD", "D"},
};
// By direction: the side that a move leaves through, and the one that it comes in by.
constexpr std::string_view EXIT_SIDE = "LURD", ENTRY_SIDE = "RDLU";

char At(Cell cell) { return cell.IsWithin(ROWS, COLUMNS) ? MAP[cell.row - 1][cell.column - 1] : WALL; }

Cell SlideEnd(Cell from, Direction way) {
  Cell cell = from.Next(way);
  while (At(cell) == TRACK) cell = cell.Next(way);
  return cell;
}

}  // namespace

bool BusBoard::Offers(Direction way) const {
  const auto passable = [&](Cell cell, std::string_view sides) {
    if (!std::isdigit(At(cell))) return At(cell) != WALL;
    return OPEN_SIDES[At(cell) - '1'][current_ang - 1].find(sides[static_cast<int>(way) - 1]) != std::string_view::npos;
  };
  return passable(chip, EXIT_SIDE) && passable(SlideEnd(chip, way), ENTRY_SIDE);
}

int BusBoard::Move(Direction way) {
  chip = SlideEnd(chip, way);
  current_ang = current_ang % ANGLE_STATES + 1;
  const int index = std::ranges::find(LAMP_STOPS, chip) - LAMP_STOPS.begin();
  if (index == LAMPS || point[index]) return 0;
  point[index] = true;
  return index + 1;
}

bool BusBoard::Solved() const { return std::ranges::all_of(point, std::identity{}); }

bool BusBoard::Valid() const {
  return At(chip) != WALL && At(chip) != TRACK && current_ang >= 1 && current_ang <= ANGLE_STATES;
}

}  // namespace levelext
