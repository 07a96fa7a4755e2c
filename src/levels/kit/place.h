#pragma once

#include <string>
#include <string_view>

#include "levels/common/hint_record.h"
#include "levels/common/module.h"
#include "levels/kit/rows.h"
#include "platform/cursor_manager.h"
#include "platform/string_map.h"
#include "shared/location.h"

namespace kit {

// A location that is written in rows.
class Stage : public WithLogic<Location> {
 public:
  using WithLogic::WithLogic;

  void Run(Script script, Callback on_end = {}) const { RunScript(*this, std::move(script), std::move(on_end)); }
  bool Holds(const Condition& condition) const { return condition.Holds(*this); }
  // The player is in this location. Timers and animations run on in one that has been left, so a script that waits or
  // repeats asks this before it makes a sound.
  Condition IsShown() const;

  // A step that starts one of this location's takes, clicks or beats, as its press would.
  Step Perform(std::string_view flag);
  void DefineDeed(std::string_view flag, Script deed) { deeds_[std::string(flag)] = std::move(deed); }

  // The reset and skip buttons, for the puzzles in this location's zones or close-ups.
  struct PuzzleButtons {
    Callback reset;
    Callback skip;
  };
  void AddPuzzleButtons(const std::string& win_flag, PuzzleButtons buttons) { buttons_[win_flag] = std::move(buttons); }
  void Reset(std::string_view win_flag) override;
  void Skip(std::string_view win_flag) override;

 private:
  platform::StringMap<PuzzleButtons> buttons_;
  platform::StringMap<Script> deeds_;
};

// Where rows happen: a room, one of its zones, or an item's close-up. From each row it derives the hint record, the
// bindings, the input lock and the subscribers, so live play and the rebuilding of a save cannot drift apart.
class Place {
 public:
  Place(const Place&) = delete;
  Place& operator=(const Place&) = delete;
  virtual ~Place() = default;

  virtual void Add(Take row);
  void Add(Use row);
  void Add(const Click& row);
  void Add(const Refusal& row);
  void Add(const Note& row);
  void Add(const Fragment& row);
  void Add(Consequence row);

  // For what is one of a kind.
  void BindPress(std::string_view object, Script script) const;
  void BindHover(std::string_view object, platform::Cursor cursor) const;
  void AddClickHint(std::string_view flag, std::string_view object) const;

  // The way here, for the hint record of something that is no row, such as a puzzle.
  const common_impl::HintRecord& way() const { return way_; }
  Stage& stage() const { return stage_; }

 protected:
  // `room` and `zone` are the event queue's places for the in_room and in_zone scripts.
  Place(Stage& stage, common_impl::HintRecord way, std::string room, std::string zone);

  // Whether the dropped item lies on the place, and the player is looking at it.
  virtual bool DropFits(const Obj& item, const Obj& place) const = 0;
  // Opens this place if the item lies on the way into it.
  virtual bool OpenByDrop(const Obj& /*item*/) { return false; }
  // Has the script run each time that this room or zone has closed.
  virtual void OnLeft(Script /*script*/) {}  // NOLINT(performance-unnecessary-value-param): overrides keep it

  void Subscribe(std::string_view event, Script script, std::string_view where) const;

 private:
  void SubscribeStates(const Consequence& states) const;

  Stage& stage_;
  common_impl::HintRecord way_;
  std::string room_;
  std::string zone_;
};

}  // namespace kit
