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
// A dialog that comes back after this long is another one, such as the next cut-scene.
constexpr double GONE_FOR = 1;
}  // namespace

ContactSheet::ContactSheet(Player& player, std::filesystem::path folder) : player_(player), folder_(std::move(folder)) {
  std::filesystem::create_directories(folder_);
}

void ContactSheet::Look() {
  if (!player_.app().level() || player_.platform().loader().IsSwitchPending()) return;
  Level& level = player_.level();
  if (level.room().switching() || level.room().shown().empty()) return;

  // A place is pictured once; a dialog, such as a cut-scene or a conversation, each time it comes up.
  std::string dialog = InterruptionOnScreen(player_);
  if (dialog == "item-in-hand") dialog.clear();
  const std::string place = PlaceOnScreen(player_);
  const double now = player_.platform().now();
  if (!dialog.empty()) {
    Appearance& appearance = dialogs_[place + "+" + dialog];
    if (now - std::exchange(appearance.last_seen, now) > GONE_FOR) ++appearance.count;
    dialog = Join(dialog, "-", appearance.count);
  }
  const std::string shown = dialog.empty() ? place : Join(place, "+", dialog);
  if (std::exchange(shown_, shown) != shown) shown_since_ = now;
  if (pictured_.contains(shown)) return;
  const bool still = now - shown_since_ >= SETTLING && !level.ui().IsInputLocked();
  if (!still && !player_.Waiting()) return;

  pictured_.insert(shown);
  char number[16];
  std::snprintf(number, sizeof number, "%04zu", pictured_.size());
  player_.Shot(folder_ / Join(number, "_", shown, ".png"));
}

}  // namespace playtest
