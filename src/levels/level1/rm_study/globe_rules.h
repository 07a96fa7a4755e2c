#pragma once

#include <array>
#include <optional>
#include <span>

namespace level1 {

// Where the slider stands on its arc, in the zone's coordinates.
struct ArcPose {
  double x;
  double y;
  double ang;
};

// Beyond the arc's ends, the end.
ArcPose PoseOnArc(double x);

// A globe with four sides and three stars, which a pin on a slider pricks out. Sides and stars count from 1.
struct GlobeBoard {
  static constexpr int SIDES = 4;
  static constexpr int STARS = 3;

  // The pin reaches the star while the slider stands strictly between `from` and `to`.
  struct Window {
    int side;
    int star;
    double from;
    double to;
  };
  static constexpr Window WINDOWS[] = {{1, 1, -93, -44}, {2, 3, -260, -230}, {2, 1, 110, 150},
                                       {3, 3, 225, 258}, {3, 2, -180, -150}, {4, 2, 150, 190}};

  std::array<bool, STARS> removed{};
  int side = 1;
  double slider_x = 0;

  // Those that the side shows, some of them out of the pin's reach.
  static std::span<const int> StarsOn(int side);

  void Turn() { side = side % SIDES + 1; }
  // Removes the star under the pin, and says which it was.
  std::optional<int> Prick();
  int PreviousSide() const { return side == 1 ? SIDES : side - 1; }
  int StarsLeft() const;
  bool Solved() const { return StarsLeft() == 0; }

  bool Valid() const;
  void Fields(auto& field) {
    field("removed", removed);
    field("side", side);
    field("slider_x", slider_x);
  }
};

}  // namespace level1
