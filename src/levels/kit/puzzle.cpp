/*
 * Carries a puzzle from its first drawing to its win, in the story or in a replay. Settle has to
 * come first, because it keeps the place and the win callback and runs Build. Resume then draws
 * the board if need be and starts the buttons and stopwatch, Pause stops both, and Win closes the
 * game on one of two paths.
 */
#include "levels/kit/puzzle.h"

#include <utility>

#include "levels/common/hints.h"
#include "levels/common/puzzles.h"
#include "levels/common/stopwatches.h"
#include "shared/progress.h"

namespace kit {

PuzzleBase::PuzzleBase(Level& level, PuzzleSetup setup)
    : Module(level), setup_(std::move(setup)), stem_(setup_.name, setup_.ending) {}

bool PuzzleBase::IsWon() const { return progress().IsEventDone(stem_.win_flag()); }

bool PuzzleBase::IsOpenToPlay() const { return !IsWon() && (is_replay() || setup_.playable.Holds(*this)); }

ProgressEntry& PuzzleBase::entry() const { return progress().Entry(stem_.win_flag()); }

void PuzzleBase::Settle(Place& place, Callback after_win) {
  place_ = &place;
  after_win_ = std::move(after_win);
  if (!setup_.hint_at.empty()) {
    common_impl::HintRecord hint = place.way();
    hint.type = common_impl::HintType::Win;
    hint.use_place = setup_.hint_at;
    hints().Add(stem_.win_flag(), hint);
  }
  Build();
}

Step PuzzleBase::Begin() {
  return Call([this] { Resume(); });
}

void PuzzleBase::Restore() {
  // The board counts as drawn from the first call on, so later entries keep the live one instead
  // of loading it again.
  if (IsWon() || std::exchange(drawn_, true)) return;
  if (!LoadBoard()) DealBoard();
  Draw();
}

void PuzzleBase::Resume() {
  if (!IsOpenToPlay()) return;
  Restore();
  puzzles().MiniGameShow(stem_.name());
  if (!is_replay()) stopwatches().PassingMgStart(stem_.name());
}

void PuzzleBase::Pause() {
  puzzles().MiniGameHide(stem_.name());
  stopwatches().PassingMgStop(stem_.name());
}

void PuzzleBase::Restart() {
  // Cleared before the deal, because DealBoard stores the fresh board and Store refuses while
  // over_ is set.
  over_ = false;
  drawn_ = true;
  DealBoard();
  Draw();
}

void PuzzleBase::RunLocked(Script script, Callback on_end) const {
  Run({Locked(std::move(script))}, std::move(on_end));
}

void PuzzleBase::Win() {
  if (IsWon() || std::exchange(over_, true)) return;
  if (is_replay()) return EndPuzzleReplay(*this, stem_);

  Run({Unlock()});
  puzzles().MiniGameHide(stem_.name());
  stopwatches().PassingMgWin(stem_.name());
  Run({Finish(stem_.win_flag())});
  Won();
  if (after_win_) after_win_();
}

}  // namespace kit
