#include "levels/level1/level1_inv/toolbox_rules.h"

#include <algorithm>

namespace level1 {
namespace {

using Cell = ToolboxBoard::Cell;

constexpr Cell WIN_CELL{2, 5};
constexpr int SIDES = 4;

int Cyclic(int number) { return (number + 2 * SIDES - 1) % SIDES + 1; }

// The cells about a barrier's pivot, clockwise from the upper left. Side k lies between cells k and k + 1.
Cell CellAbout(int barrier, int k) {
  constexpr Cell UPPER_LEFT[] = {{1, 2}, {2, 2}, {1, 3}, {2, 3}};
  constexpr Cell OFFSETS[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  return UPPER_LEFT[barrier - 1] + OFFSETS[Cyclic(k) - 1];
}

bool IsRoute(Cell cell) {
  const int margin = cell.row == 2 ? 0 : 1;
  return cell.row >= 1 && cell.row <= 3 && cell.column >= 1 + margin && cell.column <= 5 - margin;
}

bool IsEmpty(const ToolboxBoard& board, Cell cell) { return std::ranges::count(board.pieces, cell) == 0; }

bool HasArm(const ToolboxBoard& board, int barrier, int side) {
  const int turn = board.TurnOf(barrier);
  return Cyclic(turn + 1) == Cyclic(side) || Cyclic(turn + 2) == Cyclic(side);
}

// Each side of the centre cell runs between two pivots, and has room for one arm.
bool ArmsCollide(const ToolboxBoard& board) {
  const auto arm = [&board](int barrier, int side) { return HasArm(board, barrier, side); };
  return (arm(1, 3) && arm(2, 1)) || (arm(1, 2) && arm(3, 4)) || (arm(3, 3) && arm(4, 1)) || (arm(2, 2) && arm(4, 4));
}

struct Push {
  int barrier = 0;
  int rotate = 0;
  bool sweeps_a_piece = false;
};

// An arm that is ahead of the pushed one sweeps the cell beyond the target. One behind follows the piece.
Push FindPush(const ToolboxBoard& board, Cell from, Cell to) {
  for (int barrier = 1; barrier <= ToolboxBoard::BARRIERS; ++barrier) {
    for (int k = 1; k <= SIDES; ++k) {
      for (const int rotate : {1, -1}) {
        const int side = rotate > 0 ? k : k - 1;
        if (CellAbout(barrier, k) != from || CellAbout(barrier, k + rotate) != to) continue;
        if (!HasArm(board, barrier, side)) continue;
        return {barrier, rotate,
                HasArm(board, barrier, side + rotate) && !IsEmpty(board, CellAbout(barrier, k + 2 * rotate))};
      }
    }
  }
  return {};
}

}  // namespace

ToolboxBoard::Attempt ToolboxBoard::Move(int piece, Cell step) {
  const Cell target = CellOf(piece) + step;
  if (!IsRoute(target)) return {};
  const Push push = FindPush(*this, CellOf(piece), target);
  if (!IsEmpty(*this, target)) return {Outcome::Occupied, push.barrier, push.rotate};

  ToolboxBoard next = *this;
  next.pieces[piece - 1] = target;
  if (push.barrier) next.turns[push.barrier - 1] = Cyclic(TurnOf(push.barrier) + push.rotate);
  if (push.sweeps_a_piece || ArmsCollide(next)) return {Outcome::BarrierStuck, push.barrier, push.rotate};
  *this = next;
  return {Outcome::Slid, push.barrier, push.rotate};
}

bool ToolboxBoard::Solved() const { return CellOf(1) == WIN_CELL; }

bool ToolboxBoard::Valid() const {
  const auto alone_on_route = [this](Cell cell) { return IsRoute(cell) && std::ranges::count(pieces, cell) == 1; };
  return std::ranges::all_of(pieces, alone_on_route) &&
         std::ranges::all_of(turns, [](int turn) { return turn >= 1 && turn <= SIDES; }) && !ArmsCollide(*this);
}

}  // namespace level1
