#include "playtest/auto/contact_sheet.h"

#include <algorithm>
#include <cstdio>

#include "platform/module_loader.h"
#include "playtest/auto/interruptions.h"
#include "playtest/auto/survey.h"
#include "shared/interface/interface.h"
#include "shared/names.h"
#include "shared/room_switcher.h"

namespace playtest {

namespace {
// A place that the script leaves sooner than this, while things still move in it, is passed over.
constexpr double SETTLING = 0.6;
// The longest that the script's first press in a place is held back, for the place to stand still and be pictured.
constexpr double HOLD = 3;
// A dialog that comes back after this long is pictured again, even where it shows what it showed before.
constexpr double GONE_FOR = 1;

// Ends the name of a picture in which a notice still moved when the sight ended.
constexpr std::string_view MOVING_MARK = "+notice-moving";

// What slides in at a screen's edge, with its parts: the notices, with such things as the rolling digits of a counter,
// and the side buttons.
constexpr std::string_view SLIDING[] = {
    "obj_int_achievements", "obj_int_button_collectibles", "obj_int_button_collectibles2", "obj_int_button_morph",
    "int_button_info_impl", "int_button_reset_impl",       "int_button_skip_impl",         "int_button_hint_impl"};

// The buttons that only a puzzle has. A place is pictured again when one comes in that no picture of it shows yet, as
// the buttons of a puzzle that its first step brings.
constexpr std::string_view PUZZLE_BUTTONS[] = {"obj_int_button_info_impl", "obj_int_button_reset_impl",
                                               "obj_int_button_skip_impl"};

std::filesystem::path Marked(const std::filesystem::path& file) {
  std::filesystem::path marked = file;
  return marked.replace_filename(Join(file.stem().string(), MOVING_MARK, file.extension().string()));
}

bool Shows(const Obj& object) { return object.Exists() && object.visible() && object.alp() > 0; }

void AddPlaces(const Obj& object, std::vector<double>& places) {
  if (!Shows(object)) return;
  const Vec2 at = object.ScreenPos();
  places.insert(places.end(), {at.x, at.y, object.alp()});
  for (const Obj& child : object.children()) AddPlaces(child, places);
}

// Names the puzzle buttons that stand on screen: a button takes input only once it has come in, and no longer as it
// goes out.
std::string PuzzleButtons(Player& player) {
  std::string shown;
  for (const std::string_view button : PUZZLE_BUTTONS) {
    const Obj object = player.obj(button);
    if (Shows(object) && object.input()) shown += Join(shown.empty() ? "" : " ", button);
  }
  return shown;
}

// Whether every button of one is among those of the other.
bool Within(const std::string& buttons, const std::string& other) {
  for (const std::string_view button : PUZZLE_BUTTONS) {
    if (buttons.find(button) != std::string::npos && other.find(button) == std::string::npos) return false;
  }
  return true;
}

}  // namespace

ContactSheet::ContactSheet(Player& player, std::filesystem::path folder) : player_(player), folder_(std::move(folder)) {
  std::filesystem::create_directories(folder_);
}

void ContactSheet::Look() { Look(false); }

void ContactSheet::BeforePress(bool hold) {
  Look(true);
  // Time runs until what is on screen is pictured standing still, or it ends.
  const double start = player_.platform().now();
  while (hold && (early_ || retake_ || sliding_moves_ || unpictured_) && player_.running() &&
         player_.platform().now() - start < HOLD) {
    player_.Wait(Player::TICK);
  }
}

void ContactSheet::Look(bool pressing) {
  unpictured_ = false;
  if (!player_.app().level() || player_.platform().loader().IsSwitchPending()) return;
  Level& level = player_.level();
  if (level.room().switching() || level.room().shown().empty()) return;

  // A place is pictured once. A dialog, such as a cut-scene or a conversation, is pictured for each card or line it
  // shows, and again when it comes back after a while; so is each of a place's screens, such as those of the credits,
  // which are passed over while they fade from one to the next.
  std::string dialog = InterruptionOnScreen(player_);
  if (dialog == "item-in-hand") dialog.clear();
  const std::string place = PlaceOnScreen(player_);
  std::string content = dialog.empty() ? PuzzleButtons(player_) : InterruptionContent(player_, dialog);
  if (dialog.empty() || dialog == "page") {
    if (const std::optional<std::string> screen = ScreenUp(player_, place)) {
      if (screen->empty()) return;
      dialog = "screen";
      content = *screen;
    }
  }
  const std::string shown = dialog.empty() ? place : Join(place, "+", dialog);
  const double now = player_.platform().now();

  Sight& sight = sights_[shown];
  if (!dialog.empty() && now - std::exchange(sight.last_seen, now) > GONE_FOR) sight.contents.clear();
  const std::string seen = Join(shown, "\n", content);
  if (std::exchange(shown_, seen) != seen) shown_since_ = now;

  // A notice or a button caught on its way in or out, or a digit in mid-roll, looks cut off. The picture is taken all
  // the same, since the script may move on at once, and taken again if they come to rest before the same sight ends.
  // When the sight ends first, the picture's name says so, lest a notice caught in motion be read as one drawn wrongly.
  // Between the last tick and a press nothing has moved.
  if (!pressing) {
    std::vector<double> sliding;
    for (const std::string_view name : SLIDING) AddPlaces(player_.obj(name), sliding);
    sliding_moves_ = sliding_ && *sliding_ != sliding;  // at the first look, nothing is known to move
    sliding_ = std::move(sliding);
  }
  if (retake_ && retake_->seen != seen) {
    std::error_code failed;
    std::filesystem::rename(retake_->file, Marked(retake_->file), failed);
    retake_.reset();
  }
  if (early_ && early_->seen != seen) early_.reset();
  if (retake_ && !sliding_moves_ && !level.ui().IsInputLocked()) {
    player_.Shot(retake_->file);
    retake_.reset();
  }

  const bool still = now - shown_since_ >= SETTLING && !level.ui().IsInputLocked();
  const bool pictured =
      dialog.empty()
          ? std::ranges::any_of(sight.contents, [&](const std::string& other) { return Within(content, other); })
          : sight.contents.contains(content);
  if (pictured) {
    // A picture taken as the script pressed on is taken again if the sight comes to stand still before it ends.
    if (!early_ || !still || sliding_moves_ || pressing) return;
    if (retake_ && retake_->file == early_->file) retake_.reset();
    std::error_code failed;
    std::filesystem::remove(Marked(early_->file), failed);
    player_.Shot(early_->file);
    early_.reset();
    return;
  }
  unpictured_ = !still && !pressing && !player_.Waiting();
  if (unpictured_) return;

  sight.contents.insert(content);
  ++sight.pictures;
  char number[16];
  std::snprintf(number, sizeof number, "%04d", ++pictures_);
  const std::string name = dialog.empty() && sight.pictures == 1 ? place : Join(shown, "-", sight.pictures);
  const std::filesystem::path file = folder_ / Join(number, "_", name, ".png");
  player_.Shot(file);
  if (sliding_moves_) retake_ = Retake{seen, file};
  if (!still) early_ = Retake{seen, file};
}

}  // namespace playtest
