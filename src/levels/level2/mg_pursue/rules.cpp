#include "levels/level2/mg_pursue/rules.h"

#include <algorithm>
#include <functional>

namespace level2 {

// Every link is listed at both of its ends. The scene file draws the same as roads.
const std::vector<int>& PursueBoard::LinksOf(int point) {
  // clang-format off
  static const std::vector<int> LINKS[POINTS] = {
      {3},           {6, 3},        {1, 2, 4, 8},         {3, 5},            // 1 to 4
      {4, 12},       {7, 2},        {11, 6, 30},          {30, 12, 3},       // 5 to 8
      {21, 10},      {9, 11},       {20, 16, 15, 10, 7},  {13, 8, 5},        // 9 to 12
      {12, 14},      {19, 13},      {31, 22, 11},         {29, 31, 30, 11},  // 13 to 16
      {23, 18},      {19, 17},      {18, 14, 32},         {32, 25, 11},      // 17 to 20
      {22, 9},       {24, 21, 15},  {31, 17},             {28, 27, 22},      // 21 to 24
      {32, 28, 20},  {27, 31},      {26, 24},             {25, 24},          // 25 to 28
      {32, 16},      {7, 8, 16},    {26, 23, 15, 16},     {29, 25, 20, 19},  // 29 to 32
  };
  // clang-format on
  return LINKS[point - 1];
}

void PursueBoard::Move(int point) {
  pos = point;
  ++turn;
  if (const auto tower = std::ranges::find(TOWERS, point); tower != TOWERS.end()) {
    visited[tower - TOWERS.begin()] = true;
  }
}

bool PursueBoard::Solved() const { return std::ranges::all_of(visited, std::identity{}); }

}  // namespace level2
