/*
 * Wins one search and three minigames through the pointer. The catalogues and the stealth walk
 * keep a local board in step with their moves, while the safes are read again from the saved
 * progress after each chip that is cleared away. The stealth walk also depends on time: it
 * measures how fast the searchlights turn, predicts where they will be during the walk and sets
 * out only when the whole way stays clear.
 */
#include "playtest/solvers/level3_games.h"

#include <cmath>

#include "levels/level3/mg_catalogues/rules.h"
#include "levels/level3/mg_safes/rules.h"
#include "levels/level3/mg_stealth/stealth.h"
#include "playtest/solvers/saved_board.h"
#include "playtest/solvers/searches.h"

namespace playtest {
namespace {

using level3::CataloguesBoard, level3::SafesBoard, level3::Stealth, level3::StealthBoard;

// A searchlight as a watcher sees it.
struct Beam {
  Obj light;
  Obj circle;
  double speed = 0;  // radians a second

  // The circle's position is taken relative to its light, so turning the light's transform by the
  // predicted angle carries the circle round with it. The angle is read at each call, and the
  // prediction holds while the speed stays the same.
  Vec2 CircleAfter(double seconds) const {
    return platform::Transform::Of(light.pos(), light.ang() + speed * seconds, {1, 1}).Apply(circle.pos());
  }
};

std::vector<Beam> WatchBeams(Player& player, const Challenge& challenge) {
  std::vector<Beam> beams;
  for (int i = 1; i <= Stealth::LIGHTS; ++i) {
    const Obj light = player.obj(Join("spr_", challenge.stem, "_searchlight_", i));
    beams.push_back(
        {light, player.obj(Join("spr_", challenge.stem, "_searchlight_backlight_circle_", i)), light.ang()});
  }
  player.Wait(Player::TICK);
  for (Beam& beam : beams) beam.speed = std::remainder(beam.light.ang() - beam.speed, 2 * platform::PI) / Player::TICK;
  return beams;
}

// Plays the walk ahead of time, from `from` along the footprints, and compares the walker with
// each beam at the same moment. Three footprints give five points, four steps and 40 samples;
// sample 25 is 2.5 steps in, halfway between points[2] and points[3]. The doubled last point keeps
// the walker standing there for one more step.
bool IsSafeToSetOut(const std::vector<Beam>& beams, Vec2 from, const Obj& trail) {
  constexpr double CLEARANCE = 72;  // the half diagonals of a circle and the walker, and some for the click's delay
  constexpr int SAMPLES_A_STEP = 10;
  std::vector<Vec2> points = {from};
  for (const Obj& print : trail.children()) points.push_back(print.pos());
  points.push_back(points.back());  // the walker fades out
  for (int sample = 0; sample < (std::ssize(points) - 1) * SAMPLES_A_STEP; ++sample) {
    const double steps = static_cast<double>(sample) / SAMPLES_A_STEP;
    const int step = sample / SAMPLES_A_STEP;
    const Vec2 walker = platform::Lerp(points[step], points[step + 1], steps - step);
    for (const Beam& beam : beams) {
      if (platform::Distance(walker, beam.CircleAfter(steps * Stealth::STEP_TIME)) < CLEARANCE) return false;
    }
  }
  return true;
}

}  // namespace

// Lets go of whatever is held before the usual task list play begins. A visible "_add" highlight
// marks a held object. The paper is pressed when no hint chain helps.
void SolveWarehouses(Player& player, const Challenge& challenge) {
  // A press on the held object lets it go.
  for (const HoTask& task : player.level().ui().TaskPanelTasks()) {
    for (const std::string& object : task.hint.front()) {
      if (const Obj highlight = player.obj(object + "_add"); highlight.Exists() && highlight.alp() > 0) {
        player.Click(object);
      }
    }
  }
  TaskListWith({"spr_warehouses_paper1"})(player, challenge);
}

// From the top of the pile down.
void SolveCatalogues(Player& player, const Challenge& challenge) {
  for (CataloguesBoard board = SavedBoard<CataloguesBoard>(player, challenge); !board.Solved();) {
    const auto loose = [&](int title) { return Join("spr_", challenge.stem, "_get_title_", title); };
    int title = 0;
    // Each check looks at the next title and starts again at 1 after the last one, so `title`
    // names the one within reach when the wait ends.
    player.WaitUntil("a title within reach", [&] {
      title = title % CataloguesBoard::TITLES + 1;
      return !board.IsPlaced(title) && player.CanReach(loose(title));
    });
    player.Drag(loose(title), Join("obj_", challenge.stem, "_use_title_", title));
    board.Place(title);
  }
}

// Works in two passes. The first takes wrong chips out to free slots, which leaves each cell
// either right or empty; the second can then drop the missing chips in without meeting another
// chip.
void SolveSafes(Player& player, const Challenge& challenge) {
  const auto board = [&] { return SavedBoard<SafesBoard>(player, challenge); };
  const auto move = [&](int chip, std::string_view place, int number) {
    player.Drag(Join("spr_", challenge.stem, "_chip_", chip), Join("obj_", challenge.stem, place, number));
  };
  for (int cell = 1; cell <= SafesBoard::COUNT; ++cell) {
    const int chip = board().state[cell - 1];
    if (chip != SafesBoard::EMPTY && chip != SafesBoard::SOLUTION[cell - 1]) {
      move(chip, "_house_", board().FirstFreeSlot());
    }
  }
  // One reading is enough here, because each move fills only the cell that the loop has reached.
  const SafesBoard cleared = board();
  for (int cell = 1; cell <= SafesBoard::COUNT; ++cell) {
    if (cleared.state[cell - 1] == SafesBoard::EMPTY) move(SafesBoard::SOLUTION[cell - 1], "_field_", cell);
  }
}

void SolveStealth(Player& player, const Challenge& challenge) {
  // From each waypoint, the next one on the way to the goal.
  constexpr int ONWARD[] = {3, 6, 5, 5, 7, 7};
  constexpr double LONGEST_WAIT = 60;
  const auto marker = [&](int waypoint) { return Join("spr_", challenge.stem, "_backlight_", waypoint); };

  for (StealthBoard board = SavedBoard<StealthBoard>(player, challenge); !board.Solved();) {
    const int next = ONWARD[board.state - 1];
    const Obj trail = player.obj(Join("obj_", challenge.stem, "_footprints_", board.RouteTo(next)));
    player.Hover(marker(next));
    const std::vector<Beam> beams = WatchBeams(player, challenge);
    player.WaitUntil(
        Join("a safe moment to walk to waypoint ", next),
        [&] { return IsSafeToSetOut(beams, player.obj(marker(board.state)).pos(), trail); }, LONGEST_WAIT);
    player.Click(player.obj(marker(next)).ScreenPos());
    board.state = next;
    // SavedBoard waits until input is unlocked before it reads, so the state is compared after the
    // walk and not during it.
    if (!board.Solved() && SavedBoard<StealthBoard>(player, challenge).state != next) {
      throw PlayError(Join("the walker was caught on the way to waypoint ", next));
    }
  }
}

}  // namespace playtest
