/*
 * Has the player link each page's stars into a ring, starting at star 1 and going either way
 * round. A click lights the star first and is judged afterwards by board_.Link: a right star gets
 * its line, a wrong one leads to StartOver. When the last star is in, ChangePage closes the ring,
 * shows the figure and turns to the next page or wins.
 */
#include "levels/levelext/mg_telescope/constellations.h"

#include <algorithm>

#include "levels/levelext/lines.h"

namespace levelext {
namespace {

using namespace kit;
using Board = TelescopeBoard;

std::string Page(int page) { return Join("obj_telescope_picture_", page); }
std::string Figure(int page) { return Join("spr_telescope_part_", page, "_complete"); }
std::string Star(int page, int star) { return Join("obj_telescope_part_", page, "_star_", star); }
std::string Mark(int page, int star) { return Join("spr_telescope_part_", page, "_star_", star, "_add"); }
// A pair has one line whichever way it is drawn: stars 13 and 1 give a name ending in _line_1_13.
std::string Line(int page, int a, int b) {
  return Join("spr_telescope_part_", page, "_line_", std::min(a, b), "_", std::max(a, b));
}

// The line that leads to that place of the ring.
std::string LineTo(const Board& board, int place) {
  return Line(board.page, board.StarAt(place - 1), board.StarAt(place));
}

}  // namespace

Constellations::Constellations(Level& level, Ending ending)
    : Puzzle(level, {.name = "telescope", .ending = ending, .chapter = "levelext", .exit_room = "rm_centralhall_4"}) {}

void Constellations::Build() {
  for (int page = 1; page <= Board::PAGES; ++page) {
    const int stars = Board::NUMBER_STARS[page - 1];
    for (int star = 1; star <= stars; ++star) {
      // Wraps at the end: of 13 stars, 12 leads to 13 and 13 back to 1.
      const int next = star % stars + 1;
      LayBetween(obj(Line(page, star, next)), obj(Star(page, star)).pos(), obj(Star(page, next)).pos());
      obj(Star(page, star)).OnPress([this, star] { StarClick(star); });
      place().BindHover(Name(Star(page, star)), platform::Cursor::Hand);
    }
  }
}

// Star 1 is always lit: it shows where the ring starts.
void Constellations::Draw() {
  for (int page = 1; page <= Board::PAGES; ++page) {
    obj(Page(page)).SetAlp(page == board_.page ? 1 : 0).SetInput(page == board_.page);
    obj(Figure(page)).SetAlp(0);
    const int stars = Board::NUMBER_STARS[page - 1];
    for (int star = 1; star <= stars; ++star) {
      obj(Star(page, star)).SetInput(star != 1);
      obj(Mark(page, star)).SetAlp(star == 1 ? 1 : 0);
      obj(Line(page, star, star % stars + 1)).SetAlp(0);
    }
  }
  // Rebuilds the ring so far. Place 1 is lit above; with turn set and 13 stars, places 2 and 3 are
  // stars 13 and 12.
  for (int place = 2; place <= board_.count_star; ++place) {
    const int star = board_.StarAt(place);
    Run({InputOff(Star(board_.page, star)), Show(Mark(board_.page, star), LineTo(board_, place))});
  }
}

void Constellations::Reset() {
  // In the story there is nothing to undo while only star 1 is in the ring.
  if (is_replay() || board_.count_star > 1) StartOver();
}

void Constellations::StarClick(int star) {
  RunLocked({Sound("common/audio/level1/aud_click_star"), FadeIn(Mark(board_.page, star))}, [this, star] {
    if (!board_.Link(star)) return StartOver();
    // Link has already counted this star, so count_star is its place. A complete ring isn't
    // stored, as Valid refuses one; ChangePage stores the following page if there is one.
    RunLocked({InputOff(Star(board_.page, star)), Sound("common/audio/levelext/aud_line_chain"),
               FadeIn(LineTo(board_, board_.count_star))},
              [this] { board_.IsRingComplete() ? ChangePage() : Store(); });
  });
}

void Constellations::ChangePage() {
  const int page = board_.page;
  // The closing line has no place of its own in the ring. Of 13 stars it joins 13 and 1, or 2 and
  // 1 when turn is set.
  const Step shine = Together({Sound("common/audio/levelext/aud_stars_shine"), FadeIn(Line(page, 1, board_.LastStar())),
                               Animate(Figure(page), Prop::Alp, {{0, 0}, {0.3, 0}, {0.6, 1}, {1, 1}})});
  if (board_.Solved()) return RunLocked({shine}, [this] { Win(); });

  const std::string leaf = Join("anm_telescope_page_", page);
  RunLocked({shine, Sound("common/audio/levelext/aud_turn_page"), Show(leaf),
             Together({FadeIn(Page(page + 1)), FadeOut(Page(page)), Play(leaf)}), Hide(leaf)},
            [this, page] {
              board_ = {.page = page + 1};
              Store();
              Draw();
            });
}

// The story forgives more: it keeps the pages that are done.
void Constellations::StartOver() {
  if (is_replay()) return Restart();
  Script fades;
  for (int place = 2; place <= board_.count_star; ++place) fades.push_back(FadeOut(LineTo(board_, place)));
  // Marks are found by their alpha, since a wrong star is lit without being in the ring.
  for (int star = 2; star <= board_.Stars(); ++star) {
    if (obj(Mark(board_.page, star)).alp() > 0) fades.push_back(FadeOut(Mark(board_.page, star)));
  }
  RunLocked({Together(std::move(fades))}, [this] {
    board_ = {.page = board_.page};
    Store();
    Draw();
  });
}

}  // namespace levelext
