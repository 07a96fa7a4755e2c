#pragma once

#include <string>
#include <string_view>

#include "levels/kit/place.h"
#include "levels/kit/replay.h"
#include "levels/kit/scene_steps.h"
#include "levels/kit/story_steps.h"
#include "shared/profile_state.h"

namespace kit {

struct PuzzleSetup {
  std::string name;  // "doors": the flag is "win_doors" and the rules text "ifo_doors"
  Ending ending = Ending::Story;
  Condition playable;  // until it holds there are no buttons and no stopwatch; a replay is always playable

  // In a zone or close-up.
  std::string hint_at;  // what the hint marks; left out, the hint record is the owner's business

  // In a location of its own.
  std::string chapter;        // whose folder has the scene file
  std::string exit_room;      // where the story goes on after the win
  bool reopens_zone = false;  // sets `gotozz` at the win
  bool music = true;
  std::string ambience;
};

// What all puzzles do alike, wherever they live: the buttons, the stopwatch, the saved board and the win. A puzzle
// derives from Puzzle<Board> below; puzzle_hosts.h gives it a home.
class PuzzleBase : public Module {
 public:
  PuzzleBase(Level& level, PuzzleSetup setup);

  const PuzzleSetup& setup() const { return setup_; }
  const Stem& stem() const { return stem_; }
  bool IsWon() const;
  bool IsOpenToPlay() const;

  // Shows the board and the buttons and starts the stopwatch, if the puzzle is open to play. The host does so at every
  // entry; the row that makes the puzzle playable has this step in its `after`.
  Step Begin();

  // The puzzle's part. Build binds the handlers; the scene exists, the saved progress does not yet.
  virtual void Build() = 0;
  // The reset and skip buttons.
  virtual void Reset() { Restart(); }
  virtual void Skip() { Win(); }
  // For a minigame with several rules texts, "ifo_<name>_<stage>".
  virtual std::string GetInfo() const { return {}; }
  // At every visit, also when the puzzle is not open to play, each after the host's own work. A close-up has only the
  // first.
  virtual void PreOpen() {}
  virtual void Open() {}
  virtual void PreClose() {}
  virtual void Close() {}

  // The host's part.
  void Settle(Place& place, Callback after_win = {});
  // Draws the saved board, or a fresh one, unless this level has drawn it before or it is won.
  void Restore();
  void Resume();
  void Pause();
  // The full reset: a fresh board, stored and drawn.
  void Restart();

 protected:
  // Frees input, puts the buttons away, scores the stopwatch, and finishes the flag or the replay.
  void Win();
  // The story's flag has been finished.
  virtual void Won() {}
  // Shows the board as it stands, at once and whatever was shown before.
  virtual void Draw() = 0;

  // Code gives the story's names. `obj` and the steps find a replay's objects by them; anything else needs Name.
  Obj obj(std::string_view story_object) const override { return Module::obj(Name(story_object)); }
  std::string Name(std::string_view story_object) const { return stem_.Rename(story_object); }

  bool is_replay() const { return stem_.is_replay(); }
  // The zone, close-up or location, for rows of the puzzle's own.
  Place& place() const { return *place_; }
  ProgressEntry& entry() const;
  void Run(Script script, Callback on_end = {}) const { RunScript(*this, std::move(script), std::move(on_end)); }
  // Input is locked while the script runs, and free again when `on_end` is called.
  void RunLocked(Script script, Callback on_end = {}) const;
  // Once a replay is won, nothing more of that game is stored.
  bool is_over() const { return over_; }

 private:
  virtual bool LoadBoard() = 0;
  virtual void DealBoard() = 0;

  PuzzleSetup setup_;
  Stem stem_;
  Place* place_ = nullptr;
  Callback after_win_;
  bool drawn_ = false;
  bool over_ = false;
};

// `Board` is the rules: a plain struct with Fields, `bool Valid() const` and `bool Solved() const`. A saved board that
// is unreadable, not valid or solved gives way to a fresh one.
template <class Board>
class Puzzle : public PuzzleBase {
 public:
  using PuzzleBase::PuzzleBase;

  const Board& board() const { return board_; }

 protected:
  // The start position. While this is called, board_ is still the one that it replaces.
  virtual Board Fresh() { return {}; }

  // After every move. The winning move is left out, so a game that is closed before the win resumes just short of it.
  void Store() const {
    if (!is_over() && !board_.Solved()) entry().Store(board_);
  }

  Board board_{};

 private:
  bool LoadBoard() final {
    const std::optional<Board> saved = entry().template Load<Board>();
    if (!saved || saved->Solved()) return false;
    board_ = *saved;
    return true;
  }

  void DealBoard() final {
    board_ = Fresh();
    Store();
  }
};

}  // namespace kit
