/*
 * Shows the bus puzzle and turns presses into moves, while the rules stay in BusBoard. A press on
 * the bus brings up arrows for the directions the board offers; an arrow leads to Drive(), which
 * moves the board at once and then plays the change on screen. On arrival the board is stored, and
 * either the puzzle is won or new arrows appear.
 */
#include "levels/levelext/mg_bus_4/bus_maze.h"

#include <algorithm>

#include "shared/interface/interface.h"

namespace levelext {
namespace {

using namespace kit;

constexpr double MOVE_TIME = 0.3;
constexpr double LAMP_TIME = 0.2;
// Indexed by current_ang - 1. State 4 is followed by state 1, from 1.57 back to 0, so no step
// turns more than a quarter.
constexpr double JUNCTION_ANGLES[BusBoard::ANGLE_STATES] = {0, -1.57, 0, 1.57};

struct StopPlace {
  Cell cell;
  Vec2 pos;
};
constexpr StopPlace STOPS[] = {
    {{1, 1}, {170, 140}}, {{1, 5}, {510, 140}}, {{1, 7}, {700, 140}}, {{1, 8}, {810, 140}},
    {{2, 7}, {700, 270}}, {{2, 8}, {810, 270}}, {{2, 9}, {905, 270}}, {{4, 3}, {310, 290}},
    {{4, 5}, {510, 310}}, {{4, 7}, {700, 310}}, {{5, 1}, {170, 495}}, {{5, 3}, {310, 495}},
    {{5, 5}, {510, 495}}, {{5, 7}, {700, 495}}, {{5, 9}, {905, 495}}, {{6, 5}, {510, 605}},
};

// The cell must be listed in STOPS, as the entry found is read straight away. The 16 entries match
// the stops on the rules' map, and a stop added there needs one here.
Vec2 PlaceOf(Cell stop) { return std::ranges::find(STOPS, stop, &StopPlace::cell)->pos; }
std::string Unlit(int lamp) { return Join("spr_bus_4_red_", lamp); }
std::string Lit(int lamp) { return Join("spr_bus_4_green_", lamp); }
std::string Junction(int junction) { return Join("spr_bus_4_part_", junction); }

}  // namespace

BusMaze::BusMaze(Level& level, Ending ending)
    : Puzzle(
          level,
          {.name = "bus_4", .ending = ending, .chapter = "levelext", .exit_room = "rm_hill_4", .reopens_zone = true}) {}

void BusMaze::Build() {
  obj("spr_bus_4_button").OnPress([this] { OfferArrows(); });
  for (const Direction way : DIRECTIONS) {
    Arrow(way).OnPress([this, way] { Drive(way); });
    ui().BindButtonHover(Arrow(way), obj(Join("spr_bus_4_arrow", static_cast<int>(way), "_light")));
  }
}

void BusMaze::Draw() {
  obj("spr_bus_4_button").SetPos(PlaceOf(board_.chip));
  for (int lamp = 1; lamp <= BusBoard::LAMPS; ++lamp) {
    const bool lit = board_.point[lamp - 1];
    obj(Unlit(lamp)).SetAlp(lit ? 0 : 1);
    obj(Lit(lamp)).SetAlp(lit ? 1 : 0);
  }
  for (int junction = 1; junction <= BusBoard::JUNCTIONS; ++junction) {
    obj(Junction(junction)).SetAng(JUNCTION_ANGLES[board_.current_ang - 1]);
  }
  // A game that is resumed shows its arrows; a new one waits for a press on the bus.
  obj("obj_bus_4_arrows").SetLive(false);
  if (board_ != BusBoard{}) OfferArrows();
}

void BusMaze::OfferArrows() {
  for (const Direction way : DIRECTIONS) Arrow(way).SetLive(board_.Offers(way));
  obj("obj_bus_4_arrows").SetPos(PlaceOf(board_.chip)).SetLive(true);
}

void BusMaze::Drive(Direction way) {
  obj("obj_bus_4_arrows").SetLive(false);
  // Move() changes the board before anything is drawn, so the old state is kept for the
  // animations. The first move, down from {4, 3}, takes the bus from {310, 290} to {310, 495} and
  // the junctions from 0 to -1.57.
  const BusBoard before = board_;
  const int lamp = board_.Move(way);

  Script arrival;
  // Zero means that no new lamp was lit, either because the stop has none or because it was lit
  // before.
  if (lamp != 0) {
    arrival = {Sound("common/audio/level1/aud_shine_on"), FadeOut(Unlit(lamp), LAMP_TIME),
               FadeIn(Lit(lamp), LAMP_TIME)};
  }
  for (int junction = 1; junction <= BusBoard::JUNCTIONS; ++junction) {
    arrival.push_back(
        Animate(Junction(junction), Prop::Ang,
                {{0, JUNCTION_ANGLES[before.current_ang - 1]}, {MOVE_TIME, JUNCTION_ANGLES[board_.current_ang - 1]}}));
  }
  RunLocked({Sound("common/audio/levelext/aud_clk_met_ratchet"),
             Move("spr_bus_4_button", PlaceOf(before.chip), PlaceOf(board_.chip), MOVE_TIME, Ease::InOut),
             Together(std::move(arrival))},
            [this] {
              Store();
              board_.Solved() ? Win() : OfferArrows();
            });
}

}  // namespace levelext
