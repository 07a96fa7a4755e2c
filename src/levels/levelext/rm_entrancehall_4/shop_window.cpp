/*
 * Builds the shop window, where two amulet halves uncover a puzzle of four sticks and solving it
 * frees the leaf. The halves can be placed in either order, and whichever comes second slides the
 * covers away. In the puzzle, a press, a reset and a skip all go through SlideTo, which stores the
 * new board, moves the sticks to it and opens the window if it is solved.
 */
#include "levels/kit/condition.h"
#include "levels/kit/puzzle_hosts.h"
#include "levels/levelext/counters.h"
#include "levels/levelext/rm_entrancehall_4/entrance_hall.h"
#include "levels/levelext/rm_entrancehall_4/sticks_rules.h"

namespace levelext {

using namespace kit;

namespace {

constexpr double LOWERED_Y = 18;
constexpr double RAISED_Y = -80;
constexpr double DOOR_1_OPEN_Y = -45;
constexpr double DOOR_2_OPEN_Y = -56;

std::string Stick(int stick) { return Join("spr_horizontalshopwindow_mmg_stick_", stick); }

class SticksPuzzle final : public Puzzle<SticksBoard> {
 public:
  explicit SticksPuzzle(Level& level)
      : Puzzle(level, {.name = "shopwindow",
                       .playable = {"use_shopwindowamulet_4_1", "use_shopwindowamulet_4_2"},
                       .hint_at = "obj_horizontalshopwindow_mmg"}) {}

 private:
  void Build() override {
    for (int stick = 1; stick <= SticksBoard::STICKS; ++stick) {
      obj(Stick(stick)).OnPress([this, stick] {
        // The rules are applied to a copy, and board_ is replaced only in SlideTo, so this path
        // matches the one taken by reset and skip.
        SticksBoard next = board_;
        next.Press(stick);
        SlideTo(next, Sound("common/audio/level1/aud_slide_metal_tin"));
      });
      place().BindHover(Stick(stick), platform::Cursor::Hand);
    }
  }

  void Draw() override {
    for (int stick = 1; stick <= SticksBoard::STICKS; ++stick) obj(Stick(stick)).SetPosY(Height(stick));
  }

  // The empty braces stand for a default board, in which all four sticks are lowered. The wait
  // takes the place of the press sound.
  void Reset() override { SlideTo({}, Wait("tmr_horizontalshopwindow_toreset", FADE)); }
  // Needs no call to OpenWindow, because SlideTo finds the board solved when the sticks arrive.
  void Skip() override {
    SticksBoard solved;
    solved.state.fill(SticksBoard::RAISED);
    SlideTo(solved, Wait("tmr_horizontalshopwindow_forskip", FADE));
  }

  double Height(int stick) const { return board_.IsRaised(stick) ? RAISED_Y : LOWERED_Y; }

  // The board has to be replaced before the moves are built: Height reads the target from board_,
  // while each animation starts from the stick's present position on screen. A stick that is not
  // affected simply moves from its height to the same height.
  void SlideTo(const SticksBoard& next, const Step& alongside) {
    board_ = next;
    Store();
    Script moves{alongside};
    for (int stick = 1; stick <= SticksBoard::STICKS; ++stick) {
      moves.push_back(Animate(Stick(stick), Prop::PosY, {{0, obj(Stick(stick)).pos().y}, {FADE, Height(stick)}}));
    }
    // The check waits for the slide to end, so the window does not open while sticks are still
    // moving.
    RunLocked({Together(moves)}, [this] {
      if (board_.Solved()) OpenWindow();
    });
  }

  // The sticks fade at once, while the closed cover stays opaque for one FADE and fades during the
  // next. Win comes last, because its consequence deletes both objects.
  void OpenWindow() {
    RunLocked({Sound("common/audio/levelext/aud_open_showcase"),
               Together({FadeOut("obj_horizontalshopwindow_mmg"),
                         Animate("obj_horizontalshopwindow_close", Prop::Alp, {{0, 1}, {FADE, 1}, {2 * FADE, 0}})})},
              [this] { Win(); });
  }
};

}  // namespace

void EntranceHall::AddShopWindow() {
  Zone& window = AddZone({.name = "zz_horizontalshopwindow",
                          .gate = "gzz_entrancehall_4_horizontalshopwindow",
                          .finished_by = {"get_star_4_1", "get_pencilcase_4", "get_leaf_4", "use_shopwindowamulet_4_2",
                                          "use_shopwindowamulet_4_1"}});
  auto& puzzle = AddPuzzle<SticksPuzzle>(window);

  window.Add(
      Take{.flag = "get_star_4_1",
           .object = "spr_horizontalshopwindow_star_4_1",
           .item = "inv_star_4_1",
           .in_bar = {set_star_text()},
           .in_room = {Delete("gfx_horizontalshopwindow_star_4_1", "spr_entrancehall_4_horizontalshopwindow_star")}});

  window.Add(Take{.flag = "get_pencilcase_4",
                  .object = "spr_horizontalshopwindow_pencilcase_4",
                  .item = "inv_pencilcase_4",
                  .in_bar = {NoDrag("inv_pencilcase_4")},
                  .in_room = {Delete("gfx_horizontalshopwindow_pencilcase_4",
                                     "spr_entrancehall_4_horizontalshopwindow_pencilcase")}});

  // The door stands still until FADE, while the puzzle fades in behind it, and reaches its end
  // position at 1. Door 1, for example, rests at 81 and then slides to -45. The keyframes are in
  // order only while FADE is below 1.
  const auto slide = [](std::string_view door, double from, double to) {
    return Animate(door, Prop::PosY, {{0, from}, {FADE, from}, {1, to}});
  };
  const Script uncover_sticks = {
      Sound("common/audio/levelext/aud_metal_slide_open"),
      Together({FadeIn("obj_horizontalshopwindow_mmg"), slide("spr_horizontalshopwindow_mmg_door_1", 81, DOOR_1_OPEN_Y),
                slide("spr_horizontalshopwindow_mmg_door_2", 8, DOOR_2_OPEN_Y)})};
  const std::vector<std::string> halves = {"use_shopwindowamulet_4_1", "use_shopwindowamulet_4_2"};
  // Half counts from 1 and picks the flag as well as the planet and blick objects, so the
  // numbering of those names must follow the order of halves. Both calls share one refusal.
  const auto add_half = [&](int half, const char* item, const char* place) {
    const std::string& flag = halves[half - 1];
    const std::string planet = Join("anm_horizontalshopwindow_planet_", half);
    window.Add(Use{
        .flag = flag,
        .item = item,
        .place = place,
        .refusal = {Caption("bbt_horizontalshopwindow_use_shopwindowamulet_4_1"),
                    Sound("common/audio/levelext/aud_xx_palen_smal"), Nudge("spr_horizontalshopwindow_cap_1", {0, -1})},
        .action = {Sound("common/audio/levelext/aud_use_shopwindowamulet_4_1_entrancehall_4"), Play(planet),
                   When(AllOf(halves, flag), uncover_sticks)},
        .in_room = {Show(Join("spr_entrancehall_4_horizontalshopwindow_planet_", half))},
        .in_zone = {Delete(place, Join("anm_horizontalshopwindow_blick_", half)), Show(planet), Frame(planet, 200),
                    When(AllOf(halves), {Reveal("obj_horizontalshopwindow_mmg"),
                                         Set("spr_horizontalshopwindow_mmg_door_1", Prop::PosY, DOOR_1_OPEN_Y),
                                         Set("spr_horizontalshopwindow_mmg_door_2", Prop::PosY, DOOR_2_OPEN_Y)})},
        .after = {puzzle.Begin()}});
  };
  add_half(1, "inv_shopwindowamulet_4_1", "obj_horizontalshopwindow_use_shopwindowamulet_4_1");
  add_half(2, "inv_shopwindowamulet_4_2", "obj_horizontalshopwindow_use_shopwindowamulet_4_2");

  // Enables the leaf, so get_leaf_4 in finished_by also stands for the won puzzle.
  window.Add(Consequence{.flag = "win_shopwindow",
                         .in_room = {Delete("spr_entrancehall_4_horizontalshopwindow_cap")},
                         .in_zone = {Enable("spr_horizontalshopwindow_leaf_4"),
                                     Delete("obj_horizontalshopwindow_close", "obj_horizontalshopwindow_mmg")}});

  window.Add(Take{.flag = "get_leaf_4",
                  .object = "spr_horizontalshopwindow_leaf_4",
                  .item = "inv_leaf_4",
                  .in_room = {Delete("gfx_horizontalshopwindow_leaf_4")}});
}

}  // namespace levelext
