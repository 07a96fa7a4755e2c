/*
 * Plays searches as a loop of single moves. PlaySearch owns the loop, its limits and the test for
 * a win, and asks a callback for each move; the solvers differ only in that callback. Task lists
 * follow the hint chains on the task panel and then fall back on named objects, while the item
 * panel drags items to their places. A note that covers the scene is closed when no other move is
 * found.
 */
#include "playtest/solvers/searches.h"

#include <algorithm>

#include "levels/kit/replay.h"
#include "shared/interface/interface.h"
#include "shared/interface/item_panel.h"
#include "shared/progress.h"
#include "shared/room_switcher.h"

namespace playtest {

namespace {

constexpr int MOST_MOVES = 500;
// Counted anew for each move, not for the whole search.
constexpr double STUCK_AFTER = 30;  // seconds without a move to make

// An open note takes every press, and a press puts it away.
bool CloseNote(Player& player, const Challenge& search) {
  for (const Obj& child : player.obj(search.host).children()) {
    if (!child.name().ends_with("_big") || !player.CanReach(child.name())) continue;
    player.Click(child.name());
    return true;
  }
  return false;
}

}  // namespace

std::string NameIn(const Challenge& search, std::string_view story_object) {
  // A replay's stem loses its last "_scr" and what follows before the object is renamed:
  // "attic_scr" becomes "attic". A stem without it is used whole.
  if (!search.replay()) return std::string(story_object);
  return kit::Stem(search.stem.substr(0, search.stem.rfind("_scr")), kit::Ending::Replay).Rename(story_object);
}

bool FollowHintChain(Player& player) {
  const auto reachable = [&](const std::string& name) { return player.obj(name).Exists() && player.CanReach(name); };
  for (const HoTask& task : player.level().ui().TaskPanelTasks()) {
    if (task.collected >= task.count) continue;
    for (const auto& chain : task.hint) {
      if (!reachable(chain.front())) continue;
      // Two names are a drag only if the first object can be dragged; otherwise they are a pair to
      // click.
      if (chain.size() == 2 && player.obj(chain.front()).drag()) {
        player.Drag(chain.front(), chain.back());
        return true;
      }
      // A pair needs both of its halves.
      if (!std::ranges::all_of(chain, reachable)) continue;
      for (const std::string& object : chain) player.Click(object);
      return true;
    }
  }
  return false;
}

// `move` is called again and again while the wait lasts, so it should make at most one move and
// return true only if it made one. A search whose event has not started counts as won, and nothing
// is played.
void PlaySearch(Player& player, const Challenge& search, const std::function<bool()>& move) {
  const auto won = [&] {
    return player.level().room().shown() != search.host || player.level().progress().IsEventDone(search.win_flag()) ||
           !player.level().progress().IsEventStart(search.win_flag());
  };
  for (int moves = 0; !won(); ++moves) {
    if (moves == MOST_MOVES) throw PlayError(Join("\"", search.host, "\" is not won after ", moves, " moves"));
    // The order matters: a win is noticed before another move is tried, and a note is closed only
    // when `move` finds nothing.
    player.WaitUntil(
        Join("something to do in \"", search.host, "\""), [&] { return won() || move() || CloseNote(player, search); },
        STUCK_AFTER);
    player.Wait(Player::TICK);
  }
}

void SolveTaskList(Player& player, const Challenge& search) { TaskListWith({})(player, search); }

Solver TaskListWith(std::vector<std::string> story_objects) {
  // The solver keeps its own list of names, because it is called after this function has returned.
  return [story_objects = std::move(story_objects)](Player& player, const Challenge& search) {
    PlaySearch(player, search, [&] {
      if (FollowHintChain(player)) return true;
      for (const std::string& story_object : story_objects) {
        const std::string object = NameIn(search, story_object);
        if (!player.obj(object).Exists() || !player.CanReach(object)) continue;
        player.Click(object);
        return true;
      }
      return false;
    });
  };
}

// An item goes to the object named "obj_", the item's object name and "_use". It returns right
// after a drag, so the next move reads the panel's items afresh.
void SolveItemPanel(Player& player, const Challenge& search) {
  PlaySearch(player, search, [&] {
    for (const std::string& item : player.level().ui().Find<ItemPanel>()->items()) {
      const std::string place = Join("obj_", GetObjectName(item), "_use");
      if (!player.CanReach(place)) continue;
      player.Drag(item, place);
      return true;
    }
    return false;
  });
}

}  // namespace playtest
