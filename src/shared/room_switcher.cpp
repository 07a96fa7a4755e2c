#include "shared/room_switcher.h"

#include <utility>

#include "platform/module_loader.h"
#include "shared/interface/interface.h"
#include "shared/level.h"
#include "shared/location.h"
#include "shared/profiles.h"

namespace common {

namespace {

constexpr double FADE_TIME = 1.0;  // to black and back
constexpr std::string_view BLACK_NAME = "spr_room_black_screen";
// Ticks that the black may stand on for the painting of what it hides, beyond its two.
constexpr int MOST_HELD = 2;

// These hold so many pictures that a phone has to let go of them.
bool IsHeavy(std::string_view room) { return room == "rm_psychologiststudy_2" || room == "ho_drawer"; }

}  // namespace

void RoomSwitcher::Init() {
  scene().Create(Kind::Group, "room_hub");
  Define(obj(BLACK_NAME));
}

void RoomSwitcher::Define(const Obj& object) { object.AttachTo(obj("room_hub")); }

Location* RoomSwitcher::shown_location() const { return level().FindLocation(shown_); }

void RoomSwitcher::BeforeNextOpen(std::string room, Callback call) {
  awaited_room_ = std::move(room);
  before_open_ = std::move(call);
}

void RoomSwitcher::Switch(std::string new_room, Callback on_end) {
  next_ = std::move(new_room);
  on_end_ = std::move(on_end);
  switching_ = true;
  if (shown_.empty()) {
    ExchangeRooms();
    return HoldBlack([this] { ShowNewRoom(); });
  }

  RunHook(&Location::PreClose);
  obj(shown_).SetEnabled(false);
  platform().loader().RedrawBorrowedFrom(obj(shown_));  // for the map and the hints, as the player leaves it
  // While the black covers the old room, the new one is painted in the frames' spare time, so that what is left for
  // the frames under the black is little.
  scene().PaintNext(obj(next_));
  if (platform().info().IsPhoneOrTablet() && IsHeavy(shown_)) {
    scene().ReleasePictures(obj(shown_));
    scene().ReleaseUnusedPictures();
  }
  FadeBlack(0, 1, [this] {
    HoldBlack([this] {
      ExchangeRooms();
      ShowNewRoom();
    });
  });
}

// The black stands two ticks longer than its fade, and the rooms are exchanged, or the first room of a level shown,
// only after two frames of it: then the hooks, the save and the painting of the new room cost time while the screen
// shows black, rather than between the last frame of the fade and the first of the black; and the second black frame,
// the same as the first, may paint the new room's large pictures unseen. It stands on, two ticks at most, while the
// frames say that more of the new room is left to paint than the frames after them would take: the first room of a
// level, which no fade in painted ahead, lies under it already, and each of those frames paints a share. Input stays
// locked.
void RoomSwitcher::HoldBlack(Callback then) {
  ui().Lock(true, FADE_TIME / 2);
  scene().TakePaintingUnderCover();  // what frames said before this black stood
  scene().Delay(0, [this, then = std::move(then)]() mutable {
    scene().Delay(0, [this, then = std::move(then)]() mutable { HoldWhilePainting(std::move(then), MOST_HELD); });
  });
}

void RoomSwitcher::HoldWhilePainting(Callback then, int ticks) {
  if (ticks == 0 || !scene().TakePaintingUnderCover()) return then();
  scene().Delay(0, [this, then = std::move(then), ticks]() mutable { HoldWhilePainting(std::move(then), ticks - 1); });
}

void RoomSwitcher::ExchangeRooms() {
  if (!shown_.empty()) {
    RunHook(&Location::Close);
    Define(obj(shown_).SetActive(true));
  }
  if (autosave_) profiles().Save();

  shown_ = next_;
  scene().PaintNext({});
  obj(shown_).AttachTo(scene().level_layer());
  RunHook(&Location::PreOpen);
  obj(shown_).SetEnabled(false).SetVisible(true).SetAlp(1);
  obj(BLACK_NAME).AttachTo(scene().level_layer()).SetAlp(1);
}

void RoomSwitcher::ShowNewRoom() {
  FadeBlack(1, 0, [this] { EndSwitch(); });
}

void RoomSwitcher::EndSwitch() {
  if (before_open_ && shown_ == awaited_room_) platform().Guarded(std::exchange(before_open_, {}));
  RunHook(&Location::Open);
  obj(shown_).SetEnabled(true);
  Define(obj(BLACK_NAME));
  switching_ = false;
  if (const Callback on_end = std::exchange(on_end_, {})) on_end();
}

void RoomSwitcher::FadeBlack(double from, double to, Callback on_end) {
  ui().Lock(true, FADE_TIME / 2);
  obj(BLACK_NAME).AttachTo(scene().level_layer()).SetAlp(from).FadeTo(to, FADE_TIME / 2, std::move(on_end));
}

// A hook that fails must not leave the screen black.
void RoomSwitcher::RunHook(void (Location::*hook)()) {
  if (Location* location = shown_location()) platform().Guarded([location, hook] { (location->*hook)(); });
}

}  // namespace common
