/*
 * Applies the difficulty and the performance mode to the scene. Allows() turns the current
 * difficulty into a yes or no, and the cursor and plus-mark code asks it at each use, so neither
 * keeps an answer that could go stale. Rooms are reached through events named after them, to which
 * their own handlers respond. The one thing remembered between calls is the list of sparkles found
 * under each parent.
 */
#include "shared/modes.h"

#include <algorithm>

#include "platform/display.h"
#include "shared/chapter_loader.h"
#include "shared/event_queue.h"
#include "shared/progress.h"
#include "shared/room_switcher.h"

namespace common_impl {
namespace {

using platform::Cursor, platform::SystemCursor;

struct CursorRow {
  Cursor cursor;
  std::string_view picture;
  SystemCursor fallback;
};

constexpr CursorRow STANDARD_CURSORS[] = {
    {Cursor::Null, "", SystemCursor::None},
    {Cursor::Default, "assets/cursors/cursor", SystemCursor::Arrow},
    {Cursor::Loupe, "assets/cursors/cursor_loupe", SystemCursor::Move},
    {Cursor::Get, "assets/cursors/cursor_get", SystemCursor::Hand},
    {Cursor::Hand, "assets/cursors/cursor_hand", SystemCursor::Hand},
    {Cursor::Use, "assets/cursors/cursor_use", SystemCursor::Hand},
    {Cursor::Down, "assets/cursors/cursor_down", SystemCursor::UpArrow},
    {Cursor::Up, "assets/cursors/cursor_up", SystemCursor::UpArrow},
    {Cursor::Left, "assets/cursors/cursor_left", SystemCursor::UpArrow},
    {Cursor::Right, "assets/cursors/cursor_right", SystemCursor::UpArrow},
    {Cursor::Finger, "assets/cursors/cursor_finger", SystemCursor::Hand},
    {Cursor::DialogCharacter, "assets/cursors/cursor_dialog_character", SystemCursor::Help},
};

struct HelpRow {
  Help help;
  GameMode hardest;  // the hardest of the three fixed difficulties that still gives it
  bool CustomMode::*custom_switch;
};

// Allows() uses its search result unchecked, so each Help value needs a row here. Sparkles and
// ItemSparkles share one custom switch but part in the fixed difficulties: Advanced still gives
// ItemSparkles, not Sparkles.
constexpr HelpRow HELP[] = {
    {Help::Hint, GameMode::Advanced, &CustomMode::hint},
    {Help::Skip, GameMode::Advanced, &CustomMode::skip},
    {Help::MapTasks, GameMode::Advanced, &CustomMode::tasks},
    {Help::Cursors, GameMode::Advanced, &CustomMode::cursor},
    {Help::Tutorial, GameMode::Casual, &CustomMode::tutorial},
    {Help::Captions, GameMode::Advanced, &CustomMode::text},
    {Help::PlusMarks, GameMode::Advanced, &CustomMode::plus_inv},
    {Help::GateMarks, GameMode::Hardcore, &CustomMode::sparkle_area},
    {Help::Sparkles, GameMode::Casual, &CustomMode::sparkle_ho},
    {Help::ItemSparkles, GameMode::Hardcore, &CustomMode::sparkle_ho},
};

// Goes down the whole tree, and also below a match, so nested sparkles are collected too. The
// parent's own name is not tested.
void GetAllGfx(const Obj& parent, std::vector<Obj>& all_gfx) {
  for (const Obj& child : parent.children()) {
    if (child.name().starts_with("gfx_")) all_gfx.push_back(child);
    GetAllGfx(child, all_gfx);
  }
}

}  // namespace

void Modes::Init() {
  for (const CursorRow& row : STANDARD_CURSORS) platform().cursors().Register(row.cursor, row.picture, row.fallback);
}

bool Modes::Allows(Help help) const {
  const HelpRow& row = *std::ranges::find(HELP, help, &HelpRow::help);
  const GameMode mode = read_state().gamemode;
  // Custom is the last value of GameMode and would fail each comparison, so it is singled out
  // first. The others rely on the enum running from easy to hard: in Advanced (1), Tutorial
  // (Casual, 0) is refused and Hint (Advanced, 1) is given.
  return mode == GameMode::Custom ? read_state().gamemode_custom.*row.custom_switch : mode <= row.hardest;
}

void Modes::UpdateGameMode() {
  // While a chapter loads nothing is shown yet, and the event waits for the room in which play resumes.
  const std::string location = room().shown().empty() ? progress().slot().common.currentroom : room().shown();
  // "rm_hill_4" raises "update_game_mode_hill_4". A location of another kind, or an empty one,
  // raises nothing here.
  if (GetObjectPrefix(location) == "rm" || location == "ho_drawer") {
    events().CallEventHandler("update_game_mode_" + GetObjectName(location));
  }
  events().CallEventHandler(Join("update_game_mode_", chapter().name(), "_inv_deploy"));
  UpdatePlusMarks();
}

void Modes::UpdatePerformanceMode() {
  for (const std::string& location : chapter().room_names()) {
    events().CallEventHandler("update_performance_mode_" + GetObjectName(location));
  }
}

void Modes::TurnChildGfx(std::string_view parent, bool on) {
  // The entry is made even when no sparkles are found, so the tree is searched once per parent.
  // Sparkles added under it later are not switched.
  const auto [cached, is_new] = all_gfx_.try_emplace(std::string(parent));
  if (is_new) GetAllGfx(obj(parent), cached->second);
  for (const Obj& gfx : cached->second) {
    gfx.SetRes(on ? "assets/levels/common/fx/sparkle_effect" : "assets/levels/common/fx/sparkle_empty");
  }
}

void Modes::TurnEffects(const CoreModule& owner, const std::vector<std::string>& effects) {
  const bool full = platform().display().performance_mode() == platform::PerformanceMode::Full;
  for (const std::string& effect : effects) {
    // Looked up through the owner, because obj() is virtual and a replay translates the names its
    // code gives.
    owner.obj(effect).SetActive(full);
    if (effect.find("fog") != std::string::npos) owner.obj(effect).SetVisible(full);
  }
}

void Modes::SetCursor(Cursor cursor) {
  if (Allows(Help::Cursors)) platform().cursors().Set(cursor);
}

void Modes::UpdatePlusMarks() {
  constexpr std::string_view CLOSE_UP_PREFIX = "deploy_inv_";
  // A close-up is either parked with its chapter or on view.
  for (const std::string& holder : {chapter().name() + "_inv_deploy", std::string("obj_int_deploy_inv")}) {
    if (!scene().Exists(holder)) continue;
    for (const Obj& close_up : obj(holder).children()) {
      if (!close_up.name().starts_with(CLOSE_UP_PREFIX)) continue;
      std::string item = close_up.name().substr(CLOSE_UP_PREFIX.size());
      if (item == "hypnosissign") item = "hypnosissymbol";  // The one close-up that is not named after its icon.
      // "deploy_inv_hypnosissign" leads to "spr_hypnosissymbol_plus" and
      // "spr_hypnosissymbol_plus_light". Either mark may be absent.
      const std::string plus = Join("spr_", item, "_plus");
      for (const std::string& mark : {plus, plus + "_light"}) {
        if (scene().Exists(mark)) obj(mark).SetVisible(Allows(Help::PlusMarks));
      }
    }
  }
}

}  // namespace common_impl
