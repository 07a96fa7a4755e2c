/*
 * Runs a puzzle in which twelve titles are dragged from a pile, each onto its own slot. A title
 * has a loose sprite in the pile and a standing one in its slot, and the board decides which of
 * them is visible. A drop on the right slot updates the board and then wins or stores; any other
 * drop sends the title back to the pile.
 */
#include "levels/level3/mg_catalogues/catalogues.h"

#include "platform/cursor_manager.h"
#include "platform/pointer_input.h"

namespace level3 {
namespace {

using namespace kit;
using Board = CataloguesBoard;

struct InPile {
  Vec2 pos;
  double depth;
  double drag_angle;
  // Falls back to drag_angle when a row leaves it out. Titles 9 and 10 set their own: title 9
  // turns to -0.3 in the story and to -0.8 in a replay.
  double replay_drag_angle = drag_angle;
};

constexpr InPile PILE[Board::TITLES] = {{{254, 547}, 0, 0.2},        {{168, 580}, 0, 0},    {{191, 530}, -1, 0.14},
                                        {{266, 493}, -1, -0.05},     {{68, 545}, 0, 0.2},   {{121, 499}, 0, -0.2},
                                        {{81, 597}, 0, 0.1},         {{333, 576}, 0, -0.8}, {{87, 513}, 0, -0.3, -0.8},
                                        {{380, 531}, 0, -0.8, -0.4}, {{133, 460}, -1, 0},   {{245, 602}, 0, -0.8}};

constexpr double CARRIED_DEPTH = 5;
constexpr double FLIGHT_TIME = 0.4;
constexpr double SKIP_TIME = 0.5;

}  // namespace

Catalogues::Catalogues(Level& level, Ending ending)
    : Puzzle(level, {.name = "catalogues",
                     .ending = ending,
                     .chapter = "level3",
                     .exit_room = "rm_secondfloor_3",
                     .reopens_zone = true,
                     .music = ending == Ending::Story}) {}

void Catalogues::Build() {
  for (int title = 1; title <= Board::TITLES; ++title) {
    Loose(title).On(Trigger::DragStart, [this, title] { StartDrag(title); }).On(Trigger::Drop, [this, title] {
      DragDrop(title);
    });
    place().BindHover(Loose(title).name(), platform::Cursor::Get);
  }
}

// Sets every sprite and slot from the board alone, so it can redraw any state, whether new or
// partly solved.
void Catalogues::Draw() {
  for (int title = 1; title <= Board::TITLES; ++title) {
    const bool placed = board_.IsPlaced(title);
    const InPile& home = PILE[title - 1];
    Loose(title).SetPos(home.pos).SetPosZ(home.depth).SetAng(0).SetAlp(placed ? 0 : 1).SetInput(!placed);
    Standing(title).SetAlp(placed ? 1 : 0);
    Slot(title).SetInput(!placed);
  }
}

void Catalogues::StartDrag(int title) {
  const InPile& home = PILE[title - 1];
  Loose(title)
      .SetPosZ(CARRIED_DEPTH)
      .AnimateTo(Prop::Ang, is_replay() ? home.replay_drag_angle : home.drag_angle, FADE);
}

// Only the title's own slot is tested, so a filled slot always holds the right title and Solved
// just has to look for empty ones. The board and the inputs change before the fade, and the win or
// the save waits until it is over.
void Catalogues::DragDrop(int title) {
  if (!Loose(title).DropsOn(Slot(title))) return FlyBack(title);
  board_.Place(title);
  Slot(title).SetInput(false);
  Loose(title).SetAlp(0).SetInput(false).SetPosZ(0);
  if (!is_replay()) Run({Sound("common/audio/level3/aud_insert_part")});
  RunLocked({FadeIn(Standing(title).name())}, [this] { board_.Solved() ? Win() : Store(); });
}

void Catalogues::FlyBack(int title) {
  const Obj loose = Loose(title).AnimateTo(Prop::Ang, 0, FADE);
  const InPile& home = PILE[title - 1];
  // The flight starts at the pointer, converted to the sprite's parent space because the pile
  // positions are in that space too.
  const Vec2 pointer = loose.parent().ToLocal(platform().pointer().zoomed_position());
  // The depth is reset after the move, so the title flies above the rest of the pile.
  RunLocked({Move(loose.name(), pointer, home.pos, FLIGHT_TIME), Set(loose.name(), Prop::PosZ, home.depth)});
}

// Shows the solved picture without placing titles on the board, then wins after 0.5.
void Catalogues::Skip() {
  for (int title = 1; title <= Board::TITLES; ++title) {
    Loose(title).SetInput(false).FadeTo(0, FADE);
    Standing(title).FadeTo(1, FADE);
  }
  RunLocked({Wait("tmr_catalogues_win", SKIP_TIME)}, [this] { Win(); });
}

void Catalogues::Won() {
  Run({Reveal("spr_catalogues_box_open"), Delete("obj_catalogues_objects", "obj_catalogues_use"),
       Sound("common/audio/aud_mg_win")});
}

}  // namespace level3
