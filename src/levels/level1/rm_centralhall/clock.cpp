/*
 * Sets up the clock zone, where four symbols go into one place in any order and the last one opens
 * the cap over the comet symbol. Progress is not stored apart: it is counted from the symbols'
 * flags whenever a condition is tested. The same count decides the ticking, the caption and the
 * cap.
 */
#include <algorithm>

#include "levels/level1/rm_centralhall/central_hall.h"

namespace level1 {

using namespace kit;

namespace {

// One row for each symbol: the flag its use sets, the item it takes, and the sprites that show it
// in place in the zone and in the room.
struct Symbol {
  const char* flag;
  const char* item;
  const char* in_zone;
  const char* in_room;
};

constexpr Symbol SYMBOLS[] = {
    {"use_twinssymbol", "inv_twinssymbol", "spr_astronomicalclock_amlt_twins",
     "spr_centralhall_astronomicalclock_twins"},
    {"use_capricornsymbol", "inv_capricornsymbol", "spr_astronomicalclock_amlt_capricorn",
     "spr_centralhall_astronomicalclock_corn"},
    {"use_sagittariussymbol", "inv_sagittariussymbol", "spr_astronomicalclock_amlt_archer",
     "spr_centralhall_astronomicalclock_archer"},
    {"use_leosymbol", "inv_leosymbol", "spr_astronomicalclock_amlt_lion", "spr_centralhall_astronomicalclock_lion"},
};

constexpr const char* ROOM_TICKING = "common/audio/level1/aud_clock_env";
constexpr const char* ZONE_TICKING = "common/audio/level1/aud_clock_zz_env";

}  // namespace

// The last of four zodiac symbols, in any order, stops the clock and opens its cap.
void CentralHall::AddClock() {
  Zone& clock = AddZone({.name = "zz_astronomicalclock",
                         .gate = "gzz_centralhall_astronomicalclock",
                         .frame = FrameKind::Under,
                         .finished_by = {"get_cometsymbol"}});

  const auto placed = [this] { return std::ranges::count_if(SYMBOLS, [this](auto& s) { return Holds(s.flag); }); };
  // For the action of the last symbol, which runs while that symbol's own flag is not yet counted:
  // with three placed, the fourth sees 3 and opens the cap.
  const Condition one_missing = [placed] { return placed() == std::ssize(SYMBOLS) - 1; };
  // For the lasting state, which is set once the last flag counts too.
  const Condition complete = [placed] { return placed() == std::ssize(SYMBOLS); };

  const Step tick_in_room = When(Not(complete), {Ambience(ROOM_TICKING)});
  Add(Hooks{.pre_open = {tick_in_room}, .close = {StopAmbience(ROOM_TICKING)}});
  // The zone's ticking replaces the room's while the zone is open. Closing brings the room's back
  // only if the clock still runs, but stops the zone's in either case.
  clock.Add(Hooks{.pre_open = {When(Not(complete), {Ambience(ZONE_TICKING), StopAmbience(ROOM_TICKING)})},
                  .close = {tick_in_room, StopAmbience(ZONE_TICKING)}});

  // The count is taken at the press, not when the zone is built. With no symbol placed the caption
  // ends in 1, with three in 4; after the fourth this object is deleted, so 5 is never asked for.
  clock.BindPress("obj_astronomicalclock_use_symbol",
                  {Call([this, placed] { Run({Caption(Join("bbt_astronomicalclock_use_symbol_", placed() + 1))}); })});

  const Script open_cap = {Sound("common/audio/level1/aud_open_stash3"), StopAmbience(ZONE_TICKING),
                           Hide("anm_astronomicalclock_arrow", "anm_astronomicalclock_cap_middle"),
                           Show("anm_astronomicalclock_open_cap"), Play("anm_astronomicalclock_open_cap")};
  const Script open_in_room = {Delete("spr_centralhall_astronomicalclock_cap_close"),
                               Show("spr_centralhall_astronomicalclock_cap_open")};
  // Gives the end state of open_cap without playing it, and also reveals the comet symbol to be
  // taken.
  const Script open_in_zone = {
      Show("anm_astronomicalclock_open_cap"), Frame("anm_astronomicalclock_open_cap", 222),
      Delete("anm_astronomicalclock_cap_middle", "anm_astronomicalclock_arrow", "obj_astronomicalclock_use_symbol"),
      Reveal("spr_astronomicalclock_cometsymbol")};
  for (const Symbol& symbol : SYMBOLS) {
    // Any of the four can be the last, so each carries the steps for opening the cap, and the
    // conditions let them through only for the one that completes the set.
    clock.Add(Use{.flag = symbol.flag,
                  .item = symbol.item,
                  .place = "obj_astronomicalclock_use_symbol",
                  .needs = "use_baton",
                  .gate_needs = "use_baton",
                  .action = {Sound("common/audio/level1/aud_use_capricornsymbol_centralhall"), FadeIn(symbol.in_zone),
                             When(one_missing, open_cap)},
                  .in_room = {Show(symbol.in_room), When(complete, open_in_room)},
                  .in_zone = {Show(symbol.in_zone), When(complete, open_in_zone)}});
  }

  clock.Add(Take{.flag = "get_uranus",
                 .object = "spr_astronomicalclock_uranus",
                 .item = "inv_uranus",
                 .in_room = {Delete("gfx_astronomicalclock_uranus", "spr_astronomicalclock_amlt_uranus_over",
                                    "spr_centralhall_astronomicalclock_uranus")}});

  // Nothing is listed as needed here, because the symbol is revealed only when the cap opens.
  clock.Add(Take{.flag = "get_cometsymbol",
                 .object = "spr_astronomicalclock_cometsymbol",
                 .item = "inv_cometsymbol",
                 .in_room = {Delete("gfx_astronomicalclock_cometsymbol", "spr_centralhall_astronomicalclock_comet")}});
}

}  // namespace level1
