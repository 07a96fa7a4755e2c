/*
 * Plays by chance alone for a given time: random keys, clicks and drags with mostly very short
 * pauses, and no wait for anything to finish. Each round makes one move, pauses, and goes back to
 * the story if the move led to the menu. Moves end in a press at a point or a key stroke, and both
 * do nothing in the menu. The pilot is used for its random numbers, its trace and its test for the
 * chapter's end; its calming is left out, so interruptions stay in the way.
 */
#include <cmath>

#include "platform/display.h"
#include "platform/pointer_input.h"
#include "playtest/auto/autoplay.h"
#include "playtest/auto/survey.h"
#include "playtest/reach.h"
#include "shared/chapter_loader.h"
#include "shared/interface/interface.h"

namespace playtest {

namespace {

// Two rounds out of three, roughly, draw their pause from this shorter range, which lets presses
// land in the middle of animations.
constexpr double LONGEST_HURRIED_PAUSE = 0.15;
constexpr double LONGEST_PAUSE = 1.5;

class Masher {
 public:
  Masher(Player& player, Onlookers onlookers) : player_(player), pilot_(player, onlookers, Temper::Whimsical) {}

  // Time is checked between rounds, so the last one may run past the end.
  void Run(double seconds) {
    const double end = player_.platform().now() + seconds;
    while (player_.platform().now() < end && !pilot_.ChapterIsOver()) {
      Move();
      Pause();
      // This must come before the loop's next test. The menu has an empty chapter name, which
      // differs from the pilot's chapter, so ChapterIsOver would take it for the end and stop the
      // run.
      if (InMenu()) ReturnToStory();
    }
  }

 private:
  platform::PointerInput& pointer() { return player_.platform().pointer(); }
  bool InMenu() { return player_.level().chapter().name().empty(); }

  void Move() {
    // The bounds are running totals out of 20: 2 for a key, 2 for any point, 3 for the interface,
    // 8 for the place on screen, and the remaining 5 for a drag.
    const int roll = pilot_.random().Int(1, 20);
    // "back" is listed three times to be struck three times in five.
    if (roll <= 2) return Strike(pilot_.OneOf<std::string>({"back", "back", "back", "return", "backspace"}));
    if (roll <= 4) return Click(AnyPoint());
    if (roll <= 7) return Click(PointOn(Controls(player_.platform().scene().interface_root())));
    const Obj place = player_.obj(PlaceOnScreen(player_));
    if (roll <= 15) return Click(PointOn(Controls(place)));

    std::vector<Obj> movable = Controls(player_.platform().scene().root());
    std::erase_if(movable, [](const Obj& control) { return !control.drag(); });
    const Vec2 from = PointOn(movable);
    // About one drag in three ends on any control of the place, and the others where things can be
    // dropped. An empty list gives a random point.
    Drag(from, PointOn(pilot_.OneIn(3) ? Controls(place) : DropPlaces(place)));
  }

  Vec2 AnyPoint() {
    const Vec2 size = player_.platform().display().size();
    const Vec2 offset{pilot_.random().Real(-0.5, 0.5) * size.x, pilot_.random().Real(-0.5, 0.5) * size.y};
    return Rounded(platform::FIELD_CENTRE + offset);
  }

  // Covered or not: a press on what has only just been locked away is the point.
  Vec2 PointOn(const std::vector<Obj>& objects) {
    if (objects.empty()) return AnyPoint();
    const Vec2 centre = CentreOf(pilot_.OneOf(objects));
    const bool on_screen =
        platform::Rect::Around(platform::FIELD_CENTRE, player_.platform().display().size()).Contains(centre);
    return on_screen ? Rounded(centre) : AnyPoint();
  }

  // Points are rounded before use, so that the whole numbers in the trace are the very point
  // pressed: 412.6 is pressed and written as 413.
  static Vec2 Rounded(Vec2 point) { return {std::round(point.x), std::round(point.y)}; }
  static std::string Text(Vec2 point) { return Join(std::lround(point.x), " ", std::lround(point.y)); }

  // The difficulty stays as it is. The dialogs that delete and quit belong to the menu, where nothing is pressed.
  bool PressAt(Vec2 point) {
    // On true the button is still down and the caller must release it. On false nothing was
    // pressed, so there is nothing to release or trace.
    player_.Hover(point);
    const Obj hit = pointer().ObjectAt(point);
    if (InMenu() || hit.name() == "dialog_options_button_gamemode") return false;
    last_hit_ = hit.name();
    pointer().Press();
    player_.Wait(Player::TICK);
    return true;
  }

  void Click(Vec2 point) {
    if (!PressAt(point)) return;
    pilot_.Trace(Join("click ", Text(point), "  # ", last_hit_));
    player_.Release();
  }

  void Drag(Vec2 from, Vec2 to) {
    if (!PressAt(from)) return;
    pilot_.Trace(Join("# drag ", last_hit_, " from ", Text(from), " to ", Text(to)));
    player_.MoveTo(to);
    // The key is struck while the button is still down, to have things close in the middle of a
    // drag.
    if (pilot_.OneIn(6)) Strike("back");
    player_.Wait(pilot_.random().Real(0, 0.4));
    player_.Release();
  }

  void Strike(const std::string& key) {
    if (InMenu()) return;
    pilot_.Trace("key " + key);
    player_.Key(key);
  }

  void Pause() {
    const double seconds = pilot_.random().Real(0, pilot_.OneIn(3) ? LONGEST_PAUSE : LONGEST_HURRIED_PAUSE);
    pilot_.Trace(Join("wait ", seconds));
    player_.Wait(seconds);
  }

  void ReturnToStory() {
    pilot_.Trace("# back from the menu");
    player_.Settle();
    const ProgressType story = player_.read_state().currentprogress;
    // Read from the saved state, since in the menu the level no longer names the chapter.
    if (story == ProgressType::Scr) return player_.Continue();  // the way in from the extras has tests of its own
    player_.Click("menu_but_play");
    const std::string button = Join("dialog_playchoice_", platform::NameOf(story), "_button_play");
    // Play may lead straight into the story or first ask which one to go on with. Either ends the
    // wait, and the button is clicked in the second case.
    player_.WaitUntil("the story to go on", [&] { return !InMenu() || player_.CanReach(button); });
    if (InMenu()) player_.Click(button);
    player_.WaitUntil("the story to go on", [&] { return !InMenu(); });
  }

  Player& player_;
  Pilot pilot_;
  std::string last_hit_;
};

}  // namespace

void Mash(Player& player, Onlookers onlookers, double seconds) { Masher(player, onlookers).Run(seconds); }

}  // namespace playtest
