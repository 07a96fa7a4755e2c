#pragma once

namespace level3 {

// The way past the searchlights: one-way routes between seven waypoints.
struct StealthBoard {
  static constexpr int START = 1;
  static constexpr int GOAL = 7;
  static constexpr int ROUTES = 21;
  static constexpr int NO_ROUTE = 0;

  int state = START;  // the walker's waypoint

  // The number of the route from there to the waypoint.
  int RouteTo(int waypoint) const {
    // clang-format off
    constexpr int ROUTE[GOAL][GOAL] = {{0,  2,  1, 10,  0, 0, 0},
                                       {0,  0, 14, 12,  0, 3, 0},
                                       {0, 11,  0,  4,  5, 0, 0},
                                       {0, 16, 15,  0, 13, 8, 0},
                                       {0,  0, 21, 20,  0, 6, 7},
                                       {0, 17,  0, 18, 19, 0, 9},
                                       {0,  0,  0,  0,  0, 0, 0}};
    // clang-format on
    return ROUTE[state - 1][waypoint - 1];
  }

  bool Solved() const { return state == GOAL; }
  bool Valid() const { return state >= START && state <= GOAL; }

  void Fields(auto& field) { field("state", state); }
};

}  // namespace level3
