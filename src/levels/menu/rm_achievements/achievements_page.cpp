/*
 * Shows an award per achievement, with a describing window under the pointer and a zoom on press.
 * Init ties each entry of Achievements::List() to its small and large picture by name, ShowProfile
 * sets the brightness at each visit from what has been earned, and the base class runs the zoom.
 * The window is one set of objects shared by all awards, so ShowWindow fills, sizes and places it
 * anew each time.
 */
#include "levels/menu/rm_achievements/achievements_page.h"

#include "levels/common/achievements.h"
#include "shared/audio.h"
#include "shared/interface/frame_grid.h"
#include "shared/modes.h"

namespace menu {

namespace {

using common_impl::Achievements, platform::Cursor;

constexpr double UNLIT_ALPHA = 0.24;
constexpr Rect WHOLE_SCREEN{-1000, -1000, 2000, 2000};

constexpr GridSizing WINDOW{
    .corner = {56, 56}, .mid = {8, 8}, .border = {100, 0}, .min = {380, 180}, .max = {580, 580}};
constexpr double WINDOW_FADE = 0.3;
constexpr double WINDOW_GAP = 90;  // from the award's centre
constexpr double LEFTMOST_WINDOW_CENTRE = 171;
constexpr Vec2 ORNAMENT_INSET{19, 42};  // from the window's lower corners

std::string AwardName(int slot) { return Join("spr_achievements_award_", slot); }

// Left of the award and above it, where there is room.
Vec2 WindowCentre(Vec2 award, Vec2 size) {
  Vec2 centre{award.x - size.x / 2 - WINDOW_GAP, award.y - size.y / 2};
  // For a window 380 wide, an award at x 500 gives 500 - 190 - 90 = 220, which stays on the left.
  // One at x 400 gives 120, under 171, so the window goes to the right, at 400 + 190 + 90 = 680.
  if (centre.x < LEFTMOST_WINDOW_CENTRE) centre.x = award.x + size.x / 2 + WINDOW_GAP;
  if (centre.y < size.y) centre.y = size.y / 2;
  return centre;
}

}  // namespace

AchievementsPage::AchievementsPage(Level& level)
    : CollectionPage(level, "rm_achievements",
                     {.music = SEARCH_MUSIC,
                      .ambience = "common/audio/aud_achievements_env",
                      .backdrop = "spr_achievements_big_back"}) {}

void AchievementsPage::Init() {
  for (const AchievementEntry& entry : Achievements::List()) {
    const Obj award = obj(AwardName(entry.picture));
    const Obj big = obj(award.name() + "_big");
    // The handlers hold a reference to the entry, so the list must outlive the page.
    award.OnHover([this, award, &entry] { ShowWindow(award, entry.name); }, [this] { HideWindow(); });
    award.OnPress([this, award, big, &entry] {
      // An award not yet earned still has its hover window but does not zoom.
      if (achievements().IsEarned(entry.name)) ZoomIn(award, big, obj("obj_achievements_award_big"));
    });
    // The input area reaches far beyond the picture, so that a press beside it closes it too.
    big.SetInputRect(WHOLE_SCREEN).OnPress([this] { ZoomOut(); });
    big.OnHover([this] { modes().SetCursor(Cursor::Loupe); }, [this] { modes().SetCursor(Cursor::Default); });
  }
  BindButton("obj_achievements_btn_close", "anm_achievements_btn_close_focus", [this] { HidePage(); },
             {.cursor = Cursor::Down});
  BindButton("obj_achievements_btn_exit", "spr_achievements_btn_exit_focus", [this] { HidePage(); });
}

void AchievementsPage::ShowProfile() {
  for (const AchievementEntry& entry : Achievements::List()) {
    obj(AwardName(entry.picture)).SetAlp(achievements().IsEarned(entry.name) ? 1 : UNLIT_ALPHA);
  }
  // The last visit may have ended in the middle of a fade, which is stopped before the window is
  // hidden.
  obj("obj_achievements_window").StopAnimation(Prop::Alp).SetShown(false);
}

void AchievementsPage::HidePage() {
  CollectionPage::HidePage();
  if (IsFromPlay()) audio().PlaySfx(ZOOM_OUT_SOUND);
}

void AchievementsPage::ShowWindow(const Obj& award, std::string_view achievement) {
  platform().cursors().Set(Cursor::Loupe);
  obj("txt_achievements_window_title").SetText(Join("str_achievements_name_", achievement));
  const Obj text = obj("txt_achievements_window").SetText(Join("str_achievements_description_", achievement));

  // The text must be set before this, as its size decides the window's.
  const Vec2 size = GetParamsForGrid(WINDOW, text.size());
  FrameGridSet(scene(), "achievements_window", size, WINDOW);
  // A window of 380 by 180 gives (190 - 19, 90 - 42) = (171, 48), with x mirrored to -171 for the
  // left ornament.
  const Vec2 ornament = size * 0.5 - ORNAMENT_INSET;
  obj("spr_achievements_window_decor_left").SetPos({-ornament.x, ornament.y});
  obj("spr_achievements_window_decor_right").SetPos(ornament);

  const Obj window = obj("obj_achievements_window");
  window.SetPos(WindowCentre(award.pos(), size)).SetShown(true).SetAlp(0).FadeTo(1, WINDOW_FADE, {}, Ease::Out);
}

void AchievementsPage::HideWindow() {
  platform().cursors().Set(Cursor::Default);
  const Obj window = obj("obj_achievements_window");
  window.FadeTo(
      0, WINDOW_FADE, [window] { window.SetShown(false); }, Ease::Out);
}

}  // namespace menu
