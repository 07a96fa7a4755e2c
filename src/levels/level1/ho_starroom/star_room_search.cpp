/*
 * Runs a search over a painted sky in which some constellations are tasks and the rest are decoys.
 * Build reads the sky from the scene's own children and sends each press to PressTask or
 * PressDecoy. Both end in SetNamed, which Restore also calls for whatever was pressed earlier.
 * Outside the replay, a timer for each unpressed constellation makes it twinkle until it is
 * pressed or the search closes.
 */
#include "levels/level1/ho_starroom/star_room_search.h"

#include <algorithm>

#include "platform/random.h"
#include "shared/glow.h"

namespace level1 {
namespace {

using namespace kit;
using common_impl::FadeGlow;

constexpr const char* TASKS[] = {"bowl",  "wolf",    "unicorn", "whale", "sagittarius", "raven",
                                 "libra", "pegasus", "dolphin", "crane", "big_bipper",  "giraffe"};

constexpr double COLLECT_TIME = 1;
constexpr double LATEST_FIRST_TWINKLE = 31;
constexpr double LONGEST_TWINKLE = 21;  // lit or dark

bool IsTask(std::string_view id) { return std::ranges::count(TASKS, id) > 0; }

std::string Figure(const std::string& id) { return Join("spr_starroom_", id, "1"); }
// It takes the press too.
std::string Highlight(const std::string& id) { return Join("spr_starroom_", id, "2"); }
Step Naming(const std::string& id) { return Caption("pop_starroom_" + id); }

}  // namespace

StarRoomSearch::StarRoomSearch(Level& level, Ending ending)
    : Search(level, {.name = "starroom",
                     .ending = ending,
                     .chapter = "level1",
                     .exit_room = "rm_entrancehall",
                     .next_room = "rm_starroom_solar",
                     .ambience = "common/audio/level1/aud_entrancehall_env"}) {}

void StarRoomSearch::Build() {
  for (const char* id : TASKS) Add(Task{.name = id, .hint = {{Highlight(id)}}});

  // Without the clear, a second Build would list each constellation twice.
  sky_.clear();
  for (const Obj& child : obj("obj_starroom_stars").children()) {
    // Cuts the stem and the one character after it off the child's name. What is left must match
    // the ids in TASKS and in the picture names, as bowl does in spr_starroom_bowl2.
    const std::string id = sky_.emplace_back(GetObjectName(child.name()).substr(stem().name().size() + 1));
    obj(Highlight(id)).OnPress([this, id] { IsTask(id) ? PressTask(id) : PressDecoy(id); });
    BindGlow(id, Highlight(id));
  }

  Add(Note{.object = "spr_starroom_note", .caption = "bbt_starroom_note"});
  if (!is_replay()) {
    Add(Hooks{.open = {Call([this] { StartTwinkling(); })}, .pre_close = {Call([this] { StopTwinkling(); })}});
  }
}

void StarRoomSearch::Restore() {
  for (const std::string& id : sky_) {
    if (IsPressed(id)) SetNamed(id);
  }
}

// A task is remembered by its find and a decoy by its saved onclick_ flag, so one test serves the
// whole sky.
bool StarRoomSearch::IsPressed(const std::string& id) const { return IsFound(id) || Saved("onclick_" + id); }

void StarRoomSearch::PressTask(const std::string& id) {
  obj(Highlight(id)).OnHover({}, {});
  RunLocked({Call([this, id] { Find(id, "spr_starroom_" + id); }), Wait("tmr_starroom_task", COLLECT_TIME), Naming(id)},
            [this, id] { SetNamed(id); });
}

void StarRoomSearch::PressDecoy(const std::string& id) {
  obj(Highlight(id)).OnHover({}, {});
  // Saved before the animation, so the decoy already counts as pressed while it plays and Twinkle
  // leaves it alone.
  Save("onclick_" + id);
  RunLocked(
      {Naming(id), Sound("common/audio/level1/aud_clk_galaxy"), Together({FadeOut(Highlight(id)), FadeIn(Figure(id))})},
      [this, id] {
        SetNamed(id);
        FadeGlow(obj(Figure(id)), false);
      });
}

void StarRoomSearch::SetNamed(const std::string& id) {
  BindPress(Highlight(id), {Naming(id)});
  if (IsTask(id)) {
    obj(Highlight(id)).OnHover({}, {}).SetAlp(1);
  } else {
    // A decoy's highlight has faded out by now but still takes the pointer, so the glow moves to
    // its figure.
    BindGlow(id, Figure(id));
  }
}

void StarRoomSearch::BindGlow(const std::string& id, const std::string& picture) {
  if (!is_replay()) return;
  const Obj glow = obj(picture);
  obj(Highlight(id)).OnHover([glow] { FadeGlow(glow, true); }, [glow] { FadeGlow(glow, false); });
}

Obj StarRoomSearch::TwinkleTimer(const std::string& id) const { return obj(Join("ho_starroom_", id, "_timer")); }

void StarRoomSearch::StartTwinkling() {
  for (const std::string& id : sky_) {
    if (IsPressed(id)) continue;
    scene()
        .Create(Kind::Timer, TwinkleTimer(id).name(), obj(name()))
        .StartTimer(platform().random().Real(1, LATEST_FIRST_TWINKLE), [this, id] { Twinkle(id, true); });
  }
}

void StarRoomSearch::Twinkle(const std::string& id, bool on) {
  // A constellation pressed since the last change ends its chain here, as the timer is deleted and
  // not started again.
  if (IsPressed(id)) return TwinkleTimer(id).Delete();
  FadeGlow(obj(Highlight(id)), on);
  // The same timer runs on with the opposite state and a fresh draw, so lit and dark spells differ
  // in length.
  TwinkleTimer(id).StartTimer(platform().random().Real(1, LONGEST_TWINKLE), [=, this] { Twinkle(id, !on); });
}

void StarRoomSearch::StopTwinkling() {
  for (const std::string& id : sky_) {
    // Constellations pressed before the opening never got a timer, and Twinkle may have deleted
    // others, hence the check.
    if (TwinkleTimer(id).Exists()) TwinkleTimer(id).Delete();
  }
}

}  // namespace level1
