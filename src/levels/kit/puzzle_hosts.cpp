/*
 * Gives a puzzle its home and passes the home's visits on to it. A zone does so through hooks, a
 * close-up through its item's deployment, and PuzzleScreen through its own overrides as a
 * location. Settle hands the puzzle its place in all three, so it must run before the first entry.
 */
#include "levels/kit/puzzle_hosts.h"

#include "levels/common/items.h"
#include "levels/kit/compound_items.h"
#include "levels/kit/zone.h"
#include "shared/audio.h"
#include "shared/core.h"
#include "shared/progress.h"

namespace kit {
namespace {

void RouteButtons(Place& place, const std::shared_ptr<PuzzleBase>& puzzle) {
  place.stage().AddPuzzleButtons(puzzle->stem().win_flag(),
                                 {.reset = [puzzle] { puzzle->Reset(); }, .skip = [puzzle] { puzzle->Skip(); }});
}

}  // namespace

void Host(Zone& zone, const std::shared_ptr<PuzzleBase>& puzzle) {
  const auto call = [puzzle](void (PuzzleBase::*hook)()) { return Call([=] { (*puzzle.*hook)(); }); };
  zone.Add(Hooks{.pre_open = {puzzle->Begin(), call(&PuzzleBase::PreOpen)},
                 .open = {call(&PuzzleBase::Open)},
                 .pre_close = {call(&PuzzleBase::Pause), call(&PuzzleBase::PreClose)},
                 .close = {call(&PuzzleBase::Close)}});
  RouteButtons(zone, puzzle);
  puzzle->Settle(zone);
}

// Items pauses the puzzle as it puts the close-up away.
void Host(CloseUp& close_up, const std::shared_ptr<PuzzleBase>& puzzle) {
  puzzle->items().OnDeploy("inv_" + puzzle->stem().name(), [puzzle] {
    puzzle->Resume();
    puzzle->PreOpen();
  });
  RouteButtons(close_up, puzzle);
  puzzle->Settle(close_up);
}

// The name is built while `puzzle` still owns the object. The private constructor takes a
// reference, because a move into a by-value parameter could happen before the name is read: the
// order of arguments is not fixed.
PuzzleScreen::PuzzleScreen(Level& level, std::unique_ptr<PuzzleBase> puzzle)
    : PuzzleScreen(level, "mg_" + puzzle->stem().name(), puzzle) {}

PuzzleScreen::PuzzleScreen(Level& level, const std::string& name, std::unique_ptr<PuzzleBase>& puzzle)
    : Stage(level, name), Place(*this, {.room = name}, name, name), puzzle_(std::move(puzzle)) {}

Obj PuzzleScreen::LoadTree(std::string_view /*module_path*/) {
  // A replay's screen is called "mg_doors_scr" but loads the story's "mg_doors", hence story_name
  // here.
  return puzzle_->stem().LoadTree(*this, puzzle_->setup().chapter, "mg_" + puzzle_->stem().story_name());
}

void PuzzleScreen::Init() {
  puzzle_->Settle(*this, [this] {
    // Marked before the room switch, so that the room that opens next can already read it.
    if (puzzle_->setup().reopens_zone) progress().Entry(puzzle_->stem().win_flag()).gotozz = true;
    // Without an exit room the puzzle has gone on by itself.
    if (!puzzle_->setup().exit_room.empty()) Run({GotoRoom(puzzle_->setup().exit_room)});
  });
}

void PuzzleScreen::PreOpen() {
  const PuzzleSetup& setup = puzzle_->setup();
  // Drawn ahead of Open, even where the puzzle is not yet playable; Resume then finds the board
  // drawn and leaves it.
  puzzle_->Restore();
  if (setup.music) audio().PlayMusEnv("common/audio/aud_mg_mus", true);
  if (!setup.ambience.empty()) Run({Ambience(setup.ambience, 0)});
  puzzle_->PreOpen();
}

void PuzzleScreen::Open() {
  puzzle_->Resume();
  puzzle_->Open();
}

void PuzzleScreen::PreClose() {
  puzzle_->Pause();
  puzzle_->PreClose();
}

void PuzzleScreen::Close() {
  const PuzzleSetup& setup = puzzle_->setup();
  if (setup.music) audio().PlayMusEnv();
  if (!setup.ambience.empty()) Run({StopAmbience(setup.ambience)});
  Run(on_left_);
  puzzle_->Close();
}

// An empty flag goes straight to Restart, past a puzzle's own override of Reset.
void PuzzleScreen::Reset(std::string_view win_flag) { win_flag.empty() ? puzzle_->Restart() : puzzle_->Reset(); }

void PuzzleScreen::Skip(std::string_view /*win_flag*/) { puzzle_->Skip(); }

bool PuzzleScreen::DropFits(const Obj& item, const Obj& place) const {
  return core().ApplyObj(item, place, common::DropScope::Room);
}

}  // namespace kit
