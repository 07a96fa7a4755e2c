/*
 * Runs the extras room: two picture galleries, a jukebox and the entry to the bonus chapter share
 * one window, with tab_ telling which of them the arrows, the counter and the save button act on.
 * ChangeTab moves between them, and Leaf steps through pictures or pieces of the open tab. Saving
 * and setting a wallpaper go through a notice first, whose ok button runs Save or Set. The two
 * story entries test IsWon again at the moment they are pressed.
 */
#include "levels/menu/rm_extra/extras.h"

#include "platform/os_services.h"
#include "shared/audio.h"
#include "shared/core.h"
#include "shared/dialogs/dialogs.h"
#include "shared/locks.h"
#include "shared/navigation.h"
#include "shared/profiles.h"

namespace menu {

namespace {

constexpr const char* CLICK_SOUND = "common/audio/aud_bonus_click";
constexpr int PICTURES = 8;  // in each gallery
constexpr double FADE = 0.2;

// Visibility and input change together, so that a hidden control does not go on taking presses.
void Offer(const Obj& control, bool offered) { control.SetVisible(offered).SetInput(offered); }

// One step on or back among 1 to `count`, round and round.
int Wrapped(int number, int way, int count) { return (number - 1 + way + count) % count + 1; }

}  // namespace

std::string Extras::Gallery::Preview() const {
  return Join("assets/levels/menu/rm_extra/layers/", name, "/mini/", current);
}
// With name "wallpapers" and current 3 the path ends in "wallpapers/wallpapers3". It has no
// extension, so Set adds one.
std::string Extras::Gallery::Picture() const {
  return Join("assets/levels/menu/rm_extra/layers/", name, "/", name, current);
}

void Extras::Init() {
  BindControls();
  AddNotices();
  obj("spr_extra_lamp").AnimateLooped(Prop::Alp, {{0, 0}, {0.5, 1}, {1, 0}});
  ShowCounter(gallery().current, PICTURES);
}

void Extras::BindControls() {
  const auto bind = [this](std::string_view control, Callback action) {
    BindButton(Join("btn_extra_", control), Join("spr_extra_", control, "_focus"), std::move(action));
  };
  // Puts the click before an action. The tab buttons do without it because ChangeTab plays the
  // sound itself, and stays silent when the tab is already open.
  const auto after_click = [this](Callback action) {
    return [this, action = std::move(action)] {
      audio().PlaySfx(CLICK_SOUND);
      action();
    };
  };
  // Capturing by reference is fine here, since go_to is called only inside this function and the
  // callback it returns holds copies of the page and of this.
  const auto go_to = [&](const char* page) { return after_click([this, page] { navigation().GotoRoom(page); }); };

  bind("wallpapers", [this] { ChangeTab(Tab::Wallpapers); });
  bind("conceptart", [this] { ChangeTab(Tab::ConceptArt); });
  bind("music", [this] { ChangeTab(Tab::Music); });
  bind("bonus_chapter", [this] { ChangeTab(Tab::BonusChapter); });
  BindButton("spr_extra_play_now", "spr_extra_play_now_focus", after_click([this] { StartBonusChapter(); }));
  bind("secretroom", after_click([this] { StartMysteryRoom(); }));
  bind("change_lft", [this] { Leaf(-1); });
  bind("change_rgt", [this] { Leaf(1); });
  bind("save", after_click([this] {
         // On the bonus chapter's tab there is no picture or piece to save, so a press does no
         // more than click.
         if (tab_ != Tab::BonusChapter) Ask(tab_ == Tab::Music ? "savemusic" : "saveart");
       }));
  bind("set", after_click([this] { Ask("setwallpaper"); }));
  for (int piece = 1; piece <= Jukebox::PIECES; ++piece)
    bind(Join("music_", piece), [this, piece] { PressPiece(piece); });
  bind("mainmenu", go_to("rm_menu"));
  bind("achievements", go_to("rm_achievements"));
  bind("collectibles", go_to("rm_collectibles"));
  bind("collectibles_2", go_to("rm_collectibles2"));
}

void Extras::AddNotices() {
  for (const char* kind : {"savemusic", "saveart"}) {
    dialogs().AddNotice(kind, {.left = {"ok", [this] { Save(); }}, .right = {"no"}});
  }
  dialogs().AddNotice("setwallpaper", {.left = {"ok", [this] { Set(); }}, .right = {"no"}});
  for (const char* kind : {"unlockextra", "unlocksecret", "savefailed", "setfailed"}) {
    dialogs().AddNotice(kind, {.center = {"ok"}});
  }
}

void Extras::PreOpen() {
  obj("obj_extra_screen").SetAlp(1);
  obj("anm_extra_menu").SetPlaying(true).SetAlp(1);
  obj("spr_extra_lamp").SetActive(true);
  audio().EnvPlay({"common/audio/lele1/aud_psychologistsstudy_env"}, AMBIENCE_FADE);
}

void Extras::Close() {
  jukebox_.Stop();
  obj("obj_extra_screen").SetAlp(0);
  obj("anm_extra_menu").SetPlaying(false).SetAlp(0);
  obj("spr_extra_lamp").SetActive(false);
  audio().StopAllEnv();
}

void Extras::ChangeTab(Tab tab) {
  if (tab == tab_) return;
  Offer(obj("btn_extra_save"), tab != Tab::Music);
  Offer(obj("btn_extra_set"), false);
  audio().PlaySfx(CLICK_SOUND);
  // Branches off before tab_ is set. If the chapter is still locked, the old tab stays the open
  // one.
  if (tab == Tab::BonusChapter) return ShowBonusChapter();

  // Has to come before the fade to a preview, because gallery() picks its gallery by tab_.
  tab_ = tab;
  ShowBrowsingControls();
  jukebox_.ShowList(tab == Tab::Music);
  if (tab == Tab::Music) {
    obj("spr_extra_window_picture").SetVisible(false);
    ShowCounter(jukebox_.current(), Jukebox::PIECES);
  } else {
    jukebox_.Stop();
    FadeToPreview();
  }
}

// Also calls off a change to the bonus chapter's tab, which runs without a lock.
void Extras::ShowBrowsingControls() {
  // Stopping the two fades also drops their callbacks, which would otherwise hide the counter and
  // set tab_ to the bonus chapter after another tab had been chosen.
  obj("spr_extra_play_now").StopAnimation(Prop::Alp).SetAlp(0).SetInput(false);
  obj("obj_extra_numbers").StopAnimation(Prop::Alp).SetAlp(1).SetVisible(true);
  for (const char* arrow : {"btn_extra_change_lft", "btn_extra_change_rgt"}) Offer(obj(arrow), true);
}

void Extras::ShowBonusChapter() {
  if (!IsWon(ProgressType::Std)) return dialogs().ShowNotice("unlockextra");
  // At once, or a picture that is being leafed to would replace the chapter's.
  for (const char* arrow : {"btn_extra_change_lft", "btn_extra_change_rgt"}) Offer(obj(arrow), false);
  // Two fades of 0.2 seconds follow each other, and tab_ changes at the end of the second. Until
  // then the old tab counts as open, so pressing the bonus button again starts the change anew,
  // while pressing the old tab's button does nothing.
  obj("obj_extra_numbers").FadeTo(0, FADE, [this] {
    obj("spr_extra_window_picture").SetVisible(true).SetRes("assets/levels/menu/rm_extra/layers/bonus_level");
    jukebox_.ShowList(false);
    obj("obj_extra_numbers").SetVisible(false);
    Offer(obj("btn_extra_save"), false);
    obj("spr_extra_play_now").SetInput(true).FadeTo(1, FADE, [this] { tab_ = Tab::BonusChapter; });
  });
}

void Extras::FadeToPreview() {
  // The lock spans both fades, 0.4 seconds in all, and is released by the last callback. The
  // picture and its number are exchanged in between, while the window is transparent.
  locks().Lock(true);
  const Obj window = obj("spr_extra_window_picture");
  window.FadeTo(0, FADE, [this, window] {
    ShowCounter(gallery().current, PICTURES);
    // The music tab hides the window, so it has to be made visible again as well as faded in.
    window.SetVisible(true).SetRes(gallery().Preview()).FadeTo(1, FADE, [this] { locks().Lock(false); });
  });
}

void Extras::ShowCounter(int number, int count) {
  obj("txt_extra_play_number_1").SetRawText(Join(number));
  obj("txt_extra_play_number_2").SetRawText(Join(count));
}

void Extras::Leaf(int way) {
  audio().PlaySfx("common/audio/aud_bonus_change");
  // The neighbour of the current piece is always another piece, so Press starts it here and never
  // stops it.
  if (tab_ == Tab::Music) return PressPiece(Wrapped(jukebox_.current(), way, Jukebox::PIECES));
  // Forward from 8 gives (8 - 1 + 1 + 8) % 8 + 1 = 1, and back from 1 gives (1 - 1 - 1 + 8) % 8 +
  // 1 = 8. Adding the count keeps the remainder from going negative.
  gallery().current = Wrapped(gallery().current, way, PICTURES);
  FadeToPreview();
}

void Extras::PressPiece(int piece) {
  jukebox_.Press(piece);
  ShowCounter(piece, Jukebox::PIECES);
}

void Extras::Ask(std::string_view notice) {
  dialogs().ShowNotice(notice);
  audio().PlaySfx("common/audio/aud_hint_txt_sfx");
}

void Extras::Save() {
  platform::OsServices& os = platform().os();
  const bool saved =
      tab_ == Tab::Music
          ? os.CopySoundToDocuments(Join("assets/levels/menu/rm_extra/layers/music/soundtrack_", jukebox_.current()))
          : os.CopyPictureToDocuments(gallery().Picture());
  // Success is not announced; the player hears of a failure only.
  if (!saved) dialogs().ShowNotice("savefailed");
}

// The control is on offer only until the first change of tab, so the picture is a wallpaper.
void Extras::Set() {
  if (!platform().os().SetWallpaper(wallpapers_.Picture() + ".jpg")) dialogs().ShowNotice("setfailed");
}

// Reads the flag that Credits::Leave sets when a story is over.
bool Extras::IsWon(ProgressType story) const { return state().progress[story].common.gamewin; }

void Extras::StartBonusChapter() {
  // The tab may have been opened by another profile.
  if (!IsWon(ProgressType::Std)) return dialogs().ShowNotice("unlockextra");
  // A finished chapter would resume in its credits.
  const ProgressCommon& bonus = state().progress[ProgressType::Ext].common;
  // A bonus chapter that was won and then begun again has gamestart set and keeps its progress;
  // one that was won and left alone is reset.
  if (bonus.gamewin && !bonus.gamestart) profiles().ProgressReset(ProgressType::Ext);
  platform().cursors().Set(platform::Cursor::Default);
  core().StartStory(ProgressType::Ext);
}

void Extras::StartMysteryRoom() {
  if (!IsWon(ProgressType::Ext)) return Ask("unlocksecret");
  platform().cursors().Set(platform::Cursor::Default);
  core().StartStory(ProgressType::Scr);
}

}  // namespace menu
