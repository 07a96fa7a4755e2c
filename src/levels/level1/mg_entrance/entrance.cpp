/*
 * Runs the two stages of the gate lock, both through the same chips: a press slides a chip until
 * first_win is set and turns it over afterwards. A slide is animated first, then applied to the
 * board, stored and drawn, and the slide that wins the stage also shows the faces once. In the
 * memory game face_up_ holds the first chip of a try until the second is compared with it. That
 * chip is not stored, and Draw forgets it.
 */
#include "levels/level1/mg_entrance/entrance.h"

#include <algorithm>
#include <utility>

#include "shared/audio.h"

namespace level1 {
namespace {

using namespace kit;
using Board = EntranceBoard;

constexpr std::array<Vec2, Board::SLOTS> SLOT_POS{{{171, 146},
                                                   {503, 118},
                                                   {833, 161},
                                                   {428, 227},
                                                   {580, 231},
                                                   {277, 340},
                                                   {507, 338},
                                                   {734, 341},
                                                   {167, 529},
                                                   {429, 446},
                                                   {577, 446},
                                                   {835, 516},
                                                   {506, 574}}};
// By quarter: the junction of its first two slots, and that of the other two.
constexpr Vec2 WAYPOINTS[4][2] = {
    {{299, 227}, {377, 151}}, {{712, 232}, {627, 151}}, {{299, 453}, {377, 531}}, {{712, 446}, {631, 527}}};
// All four key chips are on their targets here: 9 in slot 1, 10 in slot 3, 11 in slot 9 and 12 in
// slot 12. It is only drawn and never put into board_.
constexpr Board::Layout SKIPPED_LAYOUT{9, 1, 10, 2, 3, 4, Board::GAP, 8, 11, 5, 6, 12, 7};

constexpr int LIGHTS = Board::TARGETS.size();
constexpr double LEG_TIME = 0.3;
constexpr double HALF_FLIP = 0.2;
constexpr double FLIP = 2 * HALF_FLIP;
constexpr double SHOW_TIME = 1.2;
constexpr double LEAFLET_DELAY = 5.5;

// The path of a slide, one LEG_TIME for each leg. From slot 1 to 2 it passes both junctions of the
// quarter and takes 0.9. From 1 to 6 both slots have the same junction, the repeated point is
// dropped, and it takes 0.6. The centre is in no quarter, so a slide to or from it is one straight
// leg of 0.3.
std::vector<KeyXy> Track(int from, int to) {
  std::vector<KeyXy> keys;
  const auto pass = [&keys](Vec2 point) {
    if (keys.empty() || keys.back().value != point) keys.push_back({keys.size() * LEG_TIME, point});
  };
  pass(SLOT_POS[from - 1]);
  if (const std::optional<int> quarter = Board::SharedQuarter(from, to)) {
    const auto& slots = Board::QUARTERS[*quarter];
    for (const int slot : {from, to}) pass(WAYPOINTS[*quarter][(std::ranges::find(slots, slot) - slots.begin()) / 2]);
  }
  pass(SLOT_POS[to - 1]);
  return keys;
}

}  // namespace

Entrance::Entrance(Level& level, Ending ending)
    : Puzzle(level, {.name = "entrance",
                     .ending = ending,
                     .chapter = "level1",
                     .exit_room = "rm_hill",
                     .ambience = "common/audio/level1/aud_entrance_env"}) {}

void Entrance::Build() {
  for (int chip = 1; chip <= Board::CHIPS; ++chip) {
    Chip(chip).OnPress([this, chip] { board_.first_win ? Turn(chip) : Slide(chip); });
    place().BindHover(Chip(chip).name(), platform::Cursor::Hand);
  }
}

void Entrance::Open() {
  if (!is_replay()) Run({Wait("tmr_entrance_anm", LEAFLET_DELAY), Play("anm_entrance_leaflet")});
}

// In the story the memory game starts over by itself.
void Entrance::Reset() {
  if (is_replay() || !board_.first_win) return Restart();
  board_.state_2 = {};
  Store();
  Draw();
}

void Entrance::Draw() {
  // The unpaired chips are drawn coin side up below, so none may still count as waiting.
  face_up_.reset();
  DrawChips(board_.state);
  for (int chip = 1; chip <= Board::MEMORY_CHIPS; ++chip) {
    Chip(chip, "_coin").Set(Prop::ScaleX, board_.IsPaired(chip) ? 0 : 1);
    Chip(chip, "_reverse").Set(Prop::ScaleX, board_.IsPaired(chip) ? 1 : 0);
  }
  DrawInput();
  DrawLights();
}

void Entrance::DrawChips(const Board::Layout& layout) {
  for (int slot = 0; slot < Board::SLOTS; ++slot) {
    if (layout[slot] != Board::GAP) Chip(layout[slot]).SetPos(SLOT_POS[slot]);
  }
}

// A blocker over each slot keeps presses from the chips that cannot slide.
void Entrance::DrawInput() {
  obj("obj_entrance_obj").SetInput(!board_.first_win);
  for (int slot = 1; slot <= Board::SLOTS; ++slot) {
    obj(Join("obj_entrance_", slot, "_input")).SetInput(!Board::AreNeighbours(slot, board_.SlotOf(Board::GAP)));
  }
  for (int chip = 1; chip <= Board::CHIPS; ++chip) {
    // While chips slide they all take input and the blockers decide; in the memory game only chips
    // 1 to 8 that are still unpaired do.
    Chip(chip).SetInput(!board_.first_win || (chip <= Board::MEMORY_CHIPS && !board_.IsPaired(chip)));
  }
}

void Entrance::DrawLights() {
  bool shines = false;
  for (int i = 0; i < LIGHTS; ++i) {
    const bool home = board_.IsHome(Board::TARGETS[i]);
    // Only a light that was off at the last draw sounds. The third is on in lit_ from the start,
    // so the first draw of an untouched board is silent.
    shines |= home && !lit_[i];
    lit_[i] = home;
    Light(i + 1).SetAlp(home ? 1 : 0);
    SkipGlow(i + 1).SetAlp(0);
  }
  if (shines) audio().PlaySfx("common/audio/level1/aud_chip_shines");
}

void Entrance::Slide(int chip) {
  if (!board_.CanSlide(chip)) return;
  const std::string name = Chip(chip).name();
  RunLocked(
      {Sound("common/audio/level1/aud_clk_chip_slide"), Set(name, Prop::PosZ, 2),
       Animate(name, PropXy::Pos, Track(board_.SlotOf(chip), board_.SlotOf(Board::GAP))), Set(name, Prop::PosZ, 0)},
      [this, chip] {
        // Not before the animation, because Track needs the slots as they were. Draw then sets the
        // scales from which ShowFaces starts.
        board_.Slide(chip);
        Store();
        Draw();
        if (board_.first_win) ShowFaces();
      });
}

// The coins narrow to 0 by 0.2, the faces widen to 1 by 0.4 and stay until 1.2, and by 1.4 the
// coins are back. Only the winning slide calls this, so a reset of the memory game does not show
// the faces again.
void Entrance::ShowFaces() {
  constexpr double END = SHOW_TIME + HALF_FLIP;
  Script show{InOrder({Wait(Name("tmr_entrance_show"), SHOW_TIME), Sound("common/audio/level1/aud_chips_return")})};
  for (int chip = 1; chip <= Board::MEMORY_CHIPS; ++chip) {
    show.push_back(
        Animate(Chip(chip, "_coin").name(), Prop::ScaleX, {{0, 1}, {HALF_FLIP, 0}, {SHOW_TIME, 0}, {END, 1}}));
    show.push_back(Animate(Chip(chip, "_reverse").name(), Prop::ScaleX,
                           {{0, 0}, {HALF_FLIP, 0}, {FLIP, 1}, {SHOW_TIME, 1}, {END, 0}}));
  }
  RunLocked({Sound("common/audio/level1/aud_chips_turn"), Together(show)});
}

Step Entrance::Flip(int chip, bool face_up) const {
  const Obj goes = Chip(chip, face_up ? "_coin" : "_reverse"), comes = Chip(chip, face_up ? "_reverse" : "_coin");
  return Together({Animate(goes.name(), Prop::ScaleX, {{0, 1}, {HALF_FLIP, 0}}),
                   Animate(comes.name(), Prop::ScaleX, {{0, 0}, {HALF_FLIP, 0}, {FLIP, 1}})});
}

void Entrance::Turn(int chip) {
  // Emptied at once, so that after a mismatch, a pair or a second press of the same chip none is
  // waiting. Only the first chip of a try is put back, when its flip has ended.
  const std::optional<int> waiting = std::exchange(face_up_, std::nullopt);
  if (waiting == chip) return RunLocked({Sound("common/audio/level1/aud_chips_turn"), Flip(chip, false)});
  RunLocked({Sound("common/audio/level1/aud_chips_return"), Flip(chip, true)}, [this, chip, waiting] {
    if (waiting) return Compare(chip, *waiting);
    face_up_ = chip;
  });
}

void Entrance::Compare(int chip, int other) {
  if (!board_.Pair(chip, other)) {
    return RunLocked(
        {Sound("common/audio/level1/aud_chips_return"), Together({Flip(chip, false), Flip(other, false)})});
  }
  Store();
  DrawInput();
  if (board_.Solved()) Unlatch();
}

// The puzzle's theme ends with the win, ahead of the room switch.
void Entrance::Unlatch() {
  Win();
  audio().PlayMusEnv();
}

// Skipping either stage wins the whole puzzle.
void Entrance::Skip() {
  for (int light = 1; light <= LIGHTS; ++light) Light(light).SetAlp(0);
  RunLocked({board_.first_win ? SkipMemory() : SkipSliding()}, [this] {
    for (int light = 1; light <= LIGHTS; ++light) Light(light).SetAlp(1);
    Unlatch();
  });
}

Step Entrance::SkipSliding() {
  Script vanish, appear;
  for (int chip = 1; chip <= Board::CHIPS; ++chip) {
    vanish.push_back(FadeOut(Chip(chip).name()));
    appear.push_back(Animate(Chip(chip).name(), Prop::Alp, {{0, 0}, {0.3, 0}, {0.6, 1, Ease::In}, {0.9, 1, Ease::In}}));
  }
  for (int light = 1; light <= LIGHTS; ++light) {
    const Obj glow = is_replay() ? SkipGlow(light) : Light(light);
    appear.push_back(Animate(glow.name(), Prop::Alp, {{0, 0}, {0.3, 0}, {0.6, 1}}));
  }
  // The new layout is set inside Call so that the chips change places while faded out; a direct
  // call would move them before the fade began.
  return InOrder({Together(vanish), Call([this] { DrawChips(SKIPPED_LAYOUT); }), Together(appear)});
}

// Starts from the current scales, as some chips may be face up already. A coin at 1 stays until
// 0.2 and is gone by 0.4 while its face widens; a face at 1 narrows to 0 by 0.2 and widens again
// by 0.4.
Step Entrance::SkipMemory() const {
  Script turn;
  for (int chip = 1; chip <= Board::MEMORY_CHIPS; ++chip) {
    const Obj coin = Chip(chip, "_coin"), face = Chip(chip, "_reverse");
    turn.push_back(Animate(coin.name(), Prop::ScaleX, {{0, coin.scale().x}, {HALF_FLIP, coin.scale().x}, {FLIP, 0}}));
    turn.push_back(Animate(face.name(), Prop::ScaleX, {{0, face.scale().x}, {HALF_FLIP, 0}, {FLIP, 1}}));
  }
  return Together(turn);
}

}  // namespace level1
