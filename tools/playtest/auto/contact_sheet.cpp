#include "playtest/auto/contact_sheet.h"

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
// A dialog that comes back after this long is pictured again, even where it shows what it showed before.
constexpr double GONE_FOR = 1;
}  // namespace

ContactSheet::ContactSheet(Player& player, std::filesystem::path folder) : player_(player), folder_(std::move(folder)) {
  std::filesystem::create_directories(folder_);
}

void ContactSheet::Look() {
  if (!player_.app().level() || player_.platform().loader().IsSwitchPending()) return;
  Level& level = player_.level();
  if (level.room().switching() || level.room().shown().empty()) return;

  // A place is pictured once. A dialog, such as a cut-scene or a conversation, is pictured for each card or line it
  // shows, and again when it comes back after a while; so is each of a place's screens, such as those of the credits,
  // which are passed over while they fade from one to the next.
  std::string dialog = InterruptionOnScreen(player_);
  if (dialog == "item-in-hand") dialog.clear();
  const std::string place = PlaceOnScreen(player_);
  std::string content = dialog.empty() ? "" : InterruptionContent(player_, dialog);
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
  if (sight.contents.contains(content)) return;
  const bool still = now - shown_since_ >= SETTLING && !level.ui().IsInputLocked();
  if (!still && !player_.Waiting()) return;

  sight.contents.insert(content);
  ++sight.pictures;
  char number[16];
  std::snprintf(number, sizeof number, "%04d", ++pictures_);
  const std::string name = dialog.empty() ? place : Join(shown, "-", sight.pictures);
  player_.Shot(folder_ / Join(number, "_", name, ".png"));
}

}  // namespace playtest
