/*
 * Runs a search in which goods are found by uncovering matching pairs under sliding lids. A first
 * lid goes through Hold; a second leads to Match, which finds both goods, or to Miss, which slides
 * both lids back. Build records the closed positions that the slides start from and return to.
 * When no pairs are left, ShowCount releases the drawer.
 */
#include "levels/levelext/ho_commercial/commercial.h"

namespace levelext {
namespace {

using namespace kit;

constexpr int PAIRS = 6;
// Where each pair's lids slide to.
constexpr Vec2 COORDS_NEW[PAIRS][2] = {
    {{470, 480}, {602, 181}},  {{817, 499}, {426, 100}}, {{18, 493}, {561, 697}},
    {{1033, 340}, {508, 228}}, {{893, 532}, {913, 301}}, {{339, 355}, {6, 355}},
};
// In a replay Aside uses this for lid 1 of pair 2, which then stops 60 units left of its usual
// 817.
constexpr Vec2 REPLAY_LID_2_1{757, 499};

std::string Goods(int pair, int side) { return Join("objects_", pair, "_", side); }
std::string Lid(int pair, int side) { return Join("spr_commercial_over_objects_", pair, "_", side); }
std::string PanelPicture(int pair, std::string_view slot) {
  return Join("spr_commercial_taskpanel_object_", pair, "_", slot);
}

}  // namespace

Commercial::Commercial(Level& level, Ending ending)
    : PairSearch(level, {.name = "commercial",
                         .ending = ending,
                         .chapter = "levelext",
                         .exit_room = "rm_yard_4",
                         .gate = "gho_yard_4_commercial",
                         .reward = "inv_drawer_4_2",
                         .display = TaskDisplay::OwnPanel,
                         .ambience = "common/audio/levelext/aud_yard_4_env"}) {}

void Commercial::Build() {
  Add(Task{.name = "drawer_4_2", .marked = true});
  std::vector<Pair> pairs;
  // Cleared first so that a second Build does not append to old entries; the lists are indexed by
  // pair - 1. The positions must be read before Restore moves lids aside, or Cover would slide
  // them to the wrong place.
  coords_old_.clear();
  for (int pair = 1; pair <= PAIRS; ++pair) {
    const std::string first = Lid(pair, 1), second = Lid(pair, 2);
    // Both goods of a pair hint at the same two lids, each starting with its own.
    Add(Task{.name = Goods(pair, 1), .hint = {{first, second}}});
    Add(Task{.name = Goods(pair, 2), .hint = {{second, first}}});
    pairs.push_back({Goods(pair, 1), {first, second}});
    coords_old_.push_back({obj(first).pos(), obj(second).pos()});
  }
  SetPairs(std::move(pairs));
}

// Puts lids straight to where the slides would have left them, with input off. A lid that was held
// when the game was saved also gets its left panel picture back. ShowCount comes last, so a board
// with all pairs matched reveals its drawer again.
void Commercial::Restore() {
  const auto put_aside = [this](Half half) { obj(ObjectOf(half)).SetPos(Aside(half)).SetInput(false); };
  for (int pair = 1; pair <= PAIRS; ++pair) {
    if (!IsMatched(pair)) continue;
    put_aside({pair, 1});
    put_aside({pair, 2});
  }
  if (const auto held = Held()) {
    put_aside(*held);
    obj(PanelPicture(held->pair, "left")).SetAlp(1);
  }
  ShowCount();
}

// True means the hint is dealt with here: nothing to show after a win, or the partner of the held
// lid. With no lid held it answers false and shows nothing.
bool Commercial::HoHintShow() {
  if (IsWon()) return true;
  const auto held = Held();
  if (held) ShowHint({ObjectOf(held->partner())});
  return held.has_value();
}

Script Commercial::Hold(Half half) { return {Uncover(half, "left")}; }

// A replay finds the goods before the panel clears, otherwise the panel clears first. The count is
// refreshed last, once both goods have been found.
Script Commercial::Match(Half held, Half second) {
  const Step find = Call([this, pair = held.pair] {
    for (const int side : {1, 2}) Find(Goods(pair, side), "spr_commercial_" + Goods(pair, side));
  });
  const Step clear = ClearPanel(held, second);
  return {Uncover(second, "right"), is_replay() ? InOrder({find, clear}) : InOrder({clear, find}),
          Call([this] { ShowCount(); })};
}

Script Commercial::Miss(Half held, Half second) {
  return {Uncover(second, "right"), ClearPanel(held, second), Together({Cover(held), Cover(second)})};
}

Vec2 Commercial::Aside(Half half) const {
  return is_replay() && half == Half{2, 1} ? REPLAY_LID_2_1 : COORDS_NEW[half.pair - 1][half.side - 1];
}

// Input goes off along with the slide, so an open lid cannot be pressed again as the second
// choice. Cover turns it back on before sliding the lid home.
Step Commercial::Uncover(Half half, std::string_view panel_slot) const {
  return Together({FadeIn(PanelPicture(half.pair, panel_slot)), InputOff(ObjectOf(half)),
                   Sound("common/audio/levelext/aud_show_stuff"),
                   Move(ObjectOf(half), coords_old_[half.pair - 1][half.side - 1], Aside(half))});
}

Step Commercial::Cover(Half half) const {
  return InOrder({InputOn(ObjectOf(half)), Sound("common/audio/levelext/aud_hide_stuff"),
                  Move(ObjectOf(half), Aside(half), coords_old_[half.pair - 1][half.side - 1])});
}

// Both pictures stay opaque for one stay and fade over the next: in normal play full until 0.2 and
// gone at 0.4, in a replay 0.3 and 0.6.
Step Commercial::ClearPanel(Half held, Half second) const {
  const double stay = is_replay() ? 0.3 : 0.2;
  const std::vector<Key> keys{{0, 1}, {stay, 1}, {2 * stay, 0}};
  return Together({Animate(PanelPicture(held.pair, "left"), Prop::Alp, keys),
                   Animate(PanelPicture(second.pair, "right"), Prop::Alp, keys)});
}

// Writes the number of pairs left into the panel text. At zero the text is replaced, the drawer
// appears and its task, added as marked in Build, is released.
void Commercial::ShowCount() {
  const Obj text = obj("txt_commercial_task").SetParam(0, Join(PairsLeft()));
  if (PairsLeft() > 0) return;
  text.SetText("str_commercial_task_complete");
  Run({Reveal("spr_commercial_drawer_4_2")});
  Release("drawer_4_2");
}

}  // namespace levelext
