#pragma once

#include <set>
#include <string>
#include <string_view>

#include "shared/module.h"

namespace common_impl {

// The adaptations to touch screens, which are in force on every platform.
class Touch : public CoreModule {
 public:
  using CoreModule::CoreModule;

  // Hangs the tap blocker and the timers in the level layer.
  void Init();

  bool inDevices() const;  // a phone or a tablet
  bool isTablet() const;
  std::string ios_lang() const;  // the interface language: "en", "ja", "ru", "de" or "fr"

  // Block taps on the level while the screen changes. Blocks do not nest: the first to end frees the taps.
  void TapDown(double seconds);
  void TapDownTimer(double seconds, Callback on_end = {});
  void TapDownLocker(bool blocked);
  void TapDownEnd() { TapDownLocker(false); }

  // With no hover to end it, a popup is held for two seconds.
  bool active_popup() const { return active_popup_; }
  void ShowPopUp();
  void ShowPopUpHO(std::string_view text_id);
  // Hides a held popup now, for a change of room or zone.
  void HideHeldPopUp();

  // Turn hover handlers into tap handlers: of each child of the group, or of one object.
  void InventoryPopupInit(std::string_view group);
  void InventoryPopupItem(std::string_view object);

  // Some videos are stored at half size; doubles those of a location ("rm_yard", "level1_inv"), once.
  void VideoResizeInRoom(std::string_view location);

  // Reports once that the shown search or puzzle ("win_<name>") was opened, left or won.
  enum class Outcome { Opened, Left, Won };
  void LogEvent(std::string_view event, Outcome outcome);

  bool skip_mg = false;  // the skip button was pressed since a won puzzle was last reported

 private:
  bool active_popup_ = false;
  std::set<std::pair<std::string, Outcome>> logged_;
};

}  // namespace common_impl
