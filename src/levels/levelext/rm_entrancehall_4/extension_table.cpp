/*
 * Builds the extension table and the tile puzzle on it. Placing the button makes it clickable,
 * clicking it opens the doors and begins the puzzle, and the win makes the speaker key available.
 * The puzzle keeps its rules in CanteenBoard and adds only pictures, input and movement: a press
 * animates first where tiles have to move, then changes the board, stores it and redraws it.
 * Solving and skipping both end in OpenBox, which reports the win.
 */
#include "levels/kit/puzzle_hosts.h"
#include "levels/levelext/counters.h"
#include "levels/levelext/rm_entrancehall_4/canteen_rules.h"
#include "levels/levelext/rm_entrancehall_4/entrance_hall.h"

namespace levelext {

using namespace kit;

namespace {

// Indexed by slot, from 0, so there must be an entry for each of the board's ten slots.
// Neighbouring entries are neighbours on the ring, and the last one closes it between slots 8 and
// 0.
constexpr Vec2 SLOTS[] = {{64, 100},   {64, 32},   {63, -35}, {63, -103}, {2, -136},
                          {-55, -103}, {-55, -35}, {-55, 32}, {-55, 100}, {5, 133}};
constexpr double ARC_OFFSET = 60;
constexpr double EXCHANGE_TIME = 0.8;

std::string Tile(int tile) { return Join("spr_extensiontable_4_mmg_tile_", tile); }

// The halfway point is measured from the start, not from the middle of the path: from (63, -35)
// with by (-60, -60) the tile passes (3, -95) at 0.4 and arrives at 0.8. PosZ 10 lifts it above
// the resting tiles, which Draw keeps at 0.
Step Swing(int tile, Vec2 from, Vec2 by, Vec2 to) {
  return InOrder({Set(Tile(tile), Prop::PosZ, 10),
                  Animate(Tile(tile), PropXy::Pos,
                          {{0, from}, {EXCHANGE_TIME / 2, from + by, Ease::Out}, {EXCHANGE_TIME, to, Ease::Out}})});
}

class CanteenPuzzle final : public Puzzle<CanteenBoard> {
 public:
  explicit CanteenPuzzle(Level& level)
      : Puzzle(level, {.name = "canteen", .playable = "clk_button_4", .hint_at = "obj_extensiontable_4_mmg"}) {}

 private:
  void Build() override {
    // TARGET serves here only as a list that holds each tile once; its order has no effect on the
    // bindings.
    for (const int tile : CanteenBoard::TARGET) {
      obj(Tile(tile)).OnPress([this, tile] { Press(tile); });
      place().BindHover(Tile(tile), platform::Cursor::Hand);
    }
  }

  // Derives positions, depth and selection marks from the board alone, so it also undoes the PosZ
  // left by Swing. With flag at 0 no tile matches, since tiles count from 1, and every mark is
  // hidden.
  void Draw() override {
    for (const int tile : board_.state) {
      obj(Tile(tile)).SetPos(SLOTS[board_.SlotOf(tile)]).SetPosZ(0);
      obj(Tile(tile) + "_add").SetAlp(tile == board_.flag ? 1 : 0);
    }
  }

  void Skip() override {
    // The flag is not named, so it falls back to its default of 0 and no tile stays selected.
    board_ = {.state = CanteenBoard::TARGET};
    Draw();
    OpenBox();
  }

  void Press(int tile) {
    // Passed on as a callback so that the board still holds the old arrangement while the swing's
    // end points are worked out. It captures the tile by value because it can outlive this call.
    const auto commit = [this, tile] {
      board_.Press(tile);
      Store();
      Draw();
      if (board_.Solved()) OpenBox();
    };
    const int selected = board_.flag;
    Run({Sound("common/audio/levelext/aud_clk_chip2")});
    // Nothing moves when a tile is selected or let go, so no swing is needed. Pressing the
    // selected tile again makes the board swap it with itself, which changes nothing, and clears
    // the flag.
    if (selected == 0 || selected == tile) return Run({Sound("common/audio/level2/aud_mg_doorhos_click")}, commit);

    // The two swing out to opposite sides, so that they pass each other.
    const Vec2 a = SLOTS[board_.SlotOf(tile)], b = SLOTS[board_.SlotOf(selected)];
    // Each sign points from a towards b on that axis. For tile 7 on slot 6 and selected tile 3 on
    // slot 2, a is (-55, -35) and b is (63, -35), so the arc is (60, 60): tile 7 passes (5, 25)
    // and tile 3 passes (3, -95).
    const Vec2 arc{a.x <= b.x ? ARC_OFFSET : -ARC_OFFSET, a.y <= b.y ? ARC_OFFSET : -ARC_OFFSET};
    RunLocked({Hide(Tile(selected) + "_add"), Sound("common/audio/levelext/aud_chip_replace1"),
               Together({Swing(tile, a, arc, b), Swing(selected, b, Vec2{} - arc, a)})},
              commit);
  }

  void OpenBox() {
    // The board stays fully visible for one FADE, then fades out during the next, before the box
    // animation plays.
    RunLocked({Animate("obj_extensiontable_4_mmg", Prop::Alp, {{0, 1}, {FADE, 1}, {2 * FADE, 0}}),
               Sound("common/audio/level1/aud_open_stash"), Play("anm_extensiontable_4_box_and_key")},
              [this] { Win(); });
  }
};

}  // namespace

void EntranceHall::AddExtensionTable() {
  Zone& table = AddZone({.name = "zz_extensiontable_4",
                         .gate = "gzz_entrancehall_4_extensiontable_4",
                         .frame = FrameKind::Under,
                         .finished_by = {"get_rocketpart_4_2", "get_speakerkey_4", "use_button_4", "clk_button_4"}});
  auto& puzzle = AddPuzzle<CanteenPuzzle>(table);

  // The flag belongs to this find alone, but the item is the same inv_rocketpart_4_1 that the
  // planetarium door hands out for get_rocketpart_4_3.
  table.Add(Take{
      .flag = "get_rocketpart_4_2",
      .object = "spr_extensiontable_4_rocketpart_4_2",
      .item = "inv_rocketpart_4_1",
      .in_bar = {set_rocketpart_text()},
      .in_room = {Delete("gfx_extensiontable_4_rocketpart_4_2", "spr_entrancehall_4_extensiontable_4_rocketpart")}});

  // The refusal swaps the shine for the stuck doors and then restores it, so a wrong try leaves
  // the picture as it was.
  table.Add(Use{
      .flag = "use_button_4",
      .item = "inv_button_4",
      .place = "obj_extensiontable_4_use_button_4",
      .refusal = {Caption("bbt_extensiontable_4_use_button_4"), Sound("common/audio/levelext/aud_xx_wood_impact1"),
                  Hide("anm_extensiontable_4_shine"), Show("anm_extensiontable_4_doors_xx"),
                  Play("anm_extensiontable_4_doors_xx"), Show("anm_extensiontable_4_shine"),
                  Hide("anm_extensiontable_4_doors_xx")},
      .action = {Sound("common/audio/levelext/aud_use_button_4_entrancehall_4"), Play("anm_extensiontable_4_button_1")},
      .in_room = {Show("spr_entrancehall_4_extensiontable_4_button")},
      .in_zone = {Delete("obj_extensiontable_4_use_button_4"), Show("anm_extensiontable_4_button_1"),
                  Frame("anm_extensiontable_4_button_1", 350), InputOn("obj_extensiontable_4_clk_button_4")}});

  table.Add(Click{
      .flag = "clk_button_4",
      .place = "obj_extensiontable_4_clk_button_4",
      .action = {Sound("common/audio/levelext/aud_clk_button4"), Show("anm_extensiontable_4_button_2"),
                 Play("anm_extensiontable_4_button_2"),
                 Hide("anm_extensiontable_4_shine", "anm_extensiontable_4_doors_xx"),
                 Show("anm_extensiontable_4_doors"), Play("anm_extensiontable_4_doors"),
                 FadeIn("obj_extensiontable_4_mmg")},
      .in_room = {Delete("spr_entrancehall_4_extensiontable_4_close"),
                  Show("spr_entrancehall_4_extensiontable_4_open")},
      .in_zone = {Delete("obj_extensiontable_4_clk_button_4", "anm_extensiontable_4_doors_xx",
                         "anm_extensiontable_4_button_2", "anm_extensiontable_4_doors", "anm_extensiontable_4_shine"),
                  Show("anm_extensiontable_4_shine_open"), Reveal("obj_extensiontable_4_mmg")},
      .after = {puzzle.Begin()}});

  // Enables the speaker key, which get_speakerkey_4 then lets the player take. That is why
  // finished_by can list the key and leave out the win.
  table.Add(Consequence{.flag = "win_canteen",
                        .in_room = {Show("spr_entrancehall_4_extensiontable_4_box")},
                        .in_zone = {Delete("obj_extensiontable_4_mmg", "anm_extensiontable_4_box_and_key"),
                                    Enable("spr_extensiontable_4_speakerkey_4"), Reveal("obj_extensiontable_4_box"),
                                    Show("anm_extensiontable_4_light", "anm_extensiontable_4_mmg_glow")}});

  table.Add(Take{.flag = "get_speakerkey_4",
                 .object = "spr_extensiontable_4_speakerkey_4",
                 .item = "inv_speakerkey_4",
                 .in_room = {Delete("gfx_extensiontable_4_speakerkey_4", "spr_entrancehall_4_extensiontable_4_key")}});
}

}  // namespace levelext
