/*
 * Plays a memory duel in two blocks: a random route is shown briefly, then its points are clicked
 * in order, counted from either end. OnClick collects the attempt in board_; a full one either
 * wins the block or is cleared, and the same route is shown again. board_.count_win selects the
 * block, and after the second win PlayVictory leads to Win. The first visit shows the route from
 * PreOpen and a later one from Open, so it is not shown twice.
 */
#include "levels/levelext/mg_final_4/duel.h"

#include "levels/levelext/lines.h"
#include "platform/cursor_manager.h"
#include "platform/random.h"
#include "shared/audio.h"
#include "shared/glow.h"

namespace levelext {
namespace {

using namespace kit;

constexpr std::string_view FIGHTING = "common/audio/levelext/aud_fighting_env";
constexpr std::string_view AGENT = "anm_final_4_agent_statics";
// How long the route stays before it fades.
constexpr double STORY_SHOWING = 2.5, REPLAY_SHOWING = 1.2;

std::string Group(int block) { return Join("obj_final_4_block_", block); }
std::string Point(int block, int point) { return Join("spr_final_4_block_", block, "_point_", point); }
std::string Light(int block, int point) { return Join("spr_final_4_light_block_", block, "_point_", point); }
// Both kinds of line are named after the point that they start from.
std::string RouteLine(int block, int point) { return Join("spr_final_4_band1", block, "_", point); }
std::string PlayerLine(int block, int point) { return Join("spr_final_4_band", block, "_", point); }

// Takes the place of the agent at rest while it plays.
Step Interlude(std::string_view animation) {
  return InOrder({Hide(AGENT), Show(animation), Play(animation), Hide(animation), Show(AGENT)});
}

}  // namespace

Duel::Duel(Level& level, Ending ending)
    : Puzzle(level, {.name = "final_4", .ending = ending, .chapter = "levelext", .exit_room = "rm_hallofmindpower"}) {}

void Duel::Build() {
  for (int block = 1; block <= DuelBoard::BLOCKS; ++block) {
    // The handlers keep only the point's number and take the block from board_. That holds because
    // Draw gives input to the current block's group alone.
    for (int point = 1; point <= DuelBoard::COUNT_POINTS_IN_BLOCK[block - 1]; ++point) BindPoint(block, point);
  }
  if (is_replay()) return;
  const Step lock_map = LockMapRooms({"centralhall_4", "entrancehall_4", "hallofmindpower", "hill_4", "planetarium",
                                      "psychologiststudy_4", "yard_4", "scientiststudy_4", "researchcenter"},
                                     true);
  place().Add(Consequence{.flag = "opn_final_4",
                          .in_bar = {When({"vid_hallofmindpower_savingtheboy", Not("win_final_4")}, {lock_map})}});
}

void Duel::BindPoint(int block, int point) {
  const Obj button = obj(Point(block, point)), light = obj(Light(block, point));
  button.OnPress([this, point] { OnClick(point); });
  // DrawBlock turns the button's input off once its point is clicked, and the leave handler reads
  // that to tell a clicked point from one merely hovered.
  button.OnHover([this, light] { common_impl::HoverGlow(platform().cursors(), light, true); },
                 [this, button, light] {
                   // A point that has been clicked stays lit.
                   button.input() ? common_impl::HoverGlow(platform().cursors(), light, false)
                                  : platform().cursors().Set(platform::Cursor::Default);
                 });
}

// blocks_won must be below BLOCKS: Deal takes the route's length from it, 10 points for 0 and 11
// for 1.
DuelBoard Duel::Dealt(int blocks_won) const {
  DuelBoard board{.count_win = blocks_won};
  board.Deal([this](int low, int high) { return platform().random().Int(low, high); });
  return board;
}

// The story does not ask again for a fight that was saved with both blocks won: Open plays its end.
DuelBoard Duel::Fresh() {
  const std::optional<DuelBoard> saved = entry().Load<DuelBoard>();
  return !is_replay() && saved && saved->Solved() ? *saved : Dealt(0);
}

void Duel::Draw() {
  for (int block = 1; block <= DuelBoard::BLOCKS; ++block) {
    obj(Group(block)).SetAlp(block == board_.Block() ? 1 : 0).SetInput(block == board_.Block());
  }
  Run({Hide("anm_final_4_victory"), Show(AGENT)});
  // With both blocks won Block() is 3, so no group is shown, and Points() would index past its two
  // entries.
  if (!board_.Solved()) DrawBlock();
}

void Duel::DrawBlock() {
  const int block = board_.Block();
  const auto at = [this](int point) { return Vec2(board_.coord[point - 1].x, board_.coord[point - 1].y); };
  for (int point = 1; point <= board_.Points(); ++point) {
    const bool clicked = board_.IsClicked(point);
    obj(Point(block, point)).SetPos(at(point)).SetInput(!clicked);
    // A glow still running on the light would overwrite the alpha set here.
    obj(Light(block, point)).StopAnimation(Prop::Alp).SetAlp(clicked ? 1 : 0);
    obj(PlayerLine(block, point)).SetAlp(0);
    if (point < board_.Points()) LayBetween(obj(RouteLine(block, point)), at(point), at(point + 1));
  }
  const std::vector<int>& clicks = board_.mass_click;
  for (size_t i = 1; i < clicks.size(); ++i) {
    LayBetween(obj(PlayerLine(block, clicks[i - 1])).SetAlp(1), at(clicks[i - 1]), at(clicks[i]));
  }
}

void Duel::PreOpen() {
  if (IsWon()) return;
  first_visit_ = !entry().start;
  if (first_visit_) {
    Run({Interlude("anm_final_4_shoker")});
    ShowRoute();
  }
  if (!is_replay()) Run({When(Not("opn_final_4"), {Finish("opn_final_4")}), RoomAmbience(FIGHTING)});
}

void Duel::Open() {
  if (IsWon() || first_visit_) return;
  board_.Solved() ? PlayVictory() : ShowRoute();
}

// A block that is won stays won.
void Duel::Reset() {
  // The route is new, so DrawBlock must lay its lines before ShowRoute lights them.
  board_ = Dealt(board_.count_win);
  Store();
  DrawBlock();
  ShowRoute();
}

// The replay's shine rings out once for every point, all at once, and the story's once.
void Duel::ShowRoute() {
  const double stay = is_replay() ? REPLAY_SHOWING : STORY_SHOWING;
  const size_t shines = is_replay() ? board_.Points() : 1;
  Script showing(shines, Sound("common/audio/levelext/aud_shine_example"));
  for (int point = 1; point < board_.Points(); ++point) {
    showing.push_back(Animate(RouteLine(board_.Block(), point), Prop::Alp, {{0, 1}, {stay, 1}, {stay + FADE, 0}}));
  }
  RunLocked({Together(std::move(showing))});
}

void Duel::OnClick(int point) {
  audio().PlaySfx("common/audio/levelext/aud_clk_point");
  board_.mass_click.push_back(point);
  // IsWin reads every place of the attempt, so it may only be asked once the attempt is full. Of
  // 10 points, point 3 passes as the third click or the eighth.
  if (board_.IsAttemptOver() && board_.IsWin()) return WinBlock();
  if (board_.IsAttemptOver()) {
    // Valid refuses an unsolved board with a full attempt, so the attempt is emptied before Store.
    board_.mass_click.clear();
    ShowRoute();
  }
  Store();
  DrawBlock();
}

void Duel::WinBlock() {
  DrawBlock();
  const int won = board_.Block();
  if (won == DuelBoard::BLOCKS) {
    // This makes the board Solved, and it is stored before the fade: a player who leaves during
    // the ending gets it again through Fresh and Open.
    ++board_.count_win;
    if (!is_replay()) entry().Store(board_);
    return RunLocked({FadeOut(Group(won))}, [this] { PlayVictory(); });
  }
  // The next block is dealt and laid out while its group is still invisible, and its route is
  // shown only after the fades and the push have played.
  board_ = Dealt(won);
  Store();
  DrawBlock();
  RunLocked({InputOff(Group(won)), InputOn(Group(won + 1)), Together({FadeOut(Group(won)), FadeIn(Group(won + 1))}),
             Sound("common/audio/levelext/aud_hitting"), Interlude("anm_final_4_push")},
            [this] { ShowRoute(); });
}

void Duel::PlayVictory() {
  RunLocked({Hide(AGENT), Show("anm_final_4_victory"), StopAmbience(FIGHTING),
             Sound("common/audio/levelext/aud_hitting1"), Play("anm_final_4_victory")},
            [this] { Win(); });
}

}  // namespace levelext
