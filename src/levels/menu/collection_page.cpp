/*
 * Runs a visit to a collection page and the zoom between a small picture and its large one.
 * PreOpen has the derived page set itself through ShowProfile and then starts music and ambience.
 * An engaged zoom_ means that a large picture is out of its resting place, from ZoomIn until
 * PutBigAway.
 */
#include "levels/menu/collection_page.h"

#include "levels/common/bonus_rooms.h"
#include "levels/common/tutorial.h"
#include "shared/audio.h"
#include "shared/chapter_loader.h"
#include "shared/locks.h"
#include "shared/navigation.h"

namespace menu {

namespace {
constexpr double ZOOM_TIME = 0.3;
}

bool CollectionPage::IsFromPlay() const { return !navigation().last_played().empty(); }

void CollectionPage::PreOpen() {
  if (IsFromPlay()) {
    locks().Lock(false);
    if (chapter().current() == ProgressType::Std) tutorial().Tutorial_Click("empty");
  }
  ShowProfile();
  audio().PlayAudio(AudioCategory::Mus, setting_.music, true);
  audio().EnvPlay({setting_.ambience}, AMBIENCE_FADE);
}

void CollectionPage::Close() {
  if (zoom_) PutBigAway();  // the back key leaves at any moment
  audio().StopAudio(AudioCategory::Mus, SEARCH_MUSIC, setting_.search_music_fade);
  audio().StopAudio(AudioCategory::Env, setting_.ambience, AMBIENCE_FADE);
  if (IsFromPlay()) bonus_rooms().ExitBonusRm();
}

void CollectionPage::HidePage() { navigation().GotoRoom(IsFromPlay() ? navigation().last_played() : "rm_extra"); }

void CollectionPage::ZoomIn(const Obj& small, const Obj& big, const Obj& holder) {
  // The parent and position must be recorded before the lines below change them, since PutBigAway
  // restores both.
  zoom_ = Zoom{small, big, big.parent(), big.pos()};
  locks().Lock(true);
  audio().PlaySfx("common/audio/aud_achievement_zoom_in");
  small.FadeTo(0, ZOOM_TIME);
  obj(setting_.backdrop).FadeTo(1, ZOOM_TIME, {}, Ease::InOut);
  big.AttachTo(holder).SetAlp(1).SetEnabled(true).SetPos(small.PosIn(holder)).SetScale(0);
  big.MoveTo(zoom_->place, ZOOM_TIME, {}, Ease::InOut);
  big.ScaleTo(
      1, ZOOM_TIME, [this] { locks().Lock(false); }, Ease::InOut);
}

void CollectionPage::ZoomOut() {
  const Obj big = zoom_->big;
  locks().Lock(true);
  audio().PlaySfx(ZOOM_OUT_SOUND);
  zoom_->small.FadeTo(1, ZOOM_TIME);
  obj(setting_.backdrop).FadeTo(0, ZOOM_TIME, {}, Ease::InOut);
  // The large picture still hangs under the holder, so the way back is measured in that space.
  big.MoveTo(zoom_->small.PosIn(big.parent()), ZOOM_TIME, {}, Ease::InOut);
  big.ScaleTo(
      0, ZOOM_TIME, [this] { PutBigAway(); }, Ease::InOut);
}

// Ends a zoom at any stage, whether the shrinking has finished or Close cuts it short. Animations
// are stopped first so that none goes on to overwrite the values set here, and zoom_ is cleared
// last because the lines before it read it.
void CollectionPage::PutBigAway() {
  locks().Lock(false);
  zoom_->big.StopAnimation(PropXy::Pos).StopAnimation(PropXy::Scale);
  zoom_->big.AttachTo(zoom_->resting_parent).SetPos(zoom_->place).SetEnabled(false).SetAlp(0);
  zoom_->small.StopAnimation(Prop::Alp).SetAlp(1);
  obj(setting_.backdrop).StopAnimation(Prop::Alp).SetAlp(0);
  zoom_.reset();
}

}  // namespace menu
