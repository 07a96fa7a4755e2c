#pragma once

#include <string_view>

#include "shared/location.h"

namespace menu {

inline constexpr const char* MAIN_THEME = "common/audio/aud_maintheme_mus";
inline constexpr const char* MENU_AMBIENCE = "common/audio/aud_menu_env";
inline constexpr const char* HOVER_SOUND = "common/audio/aud_guidance";
inline constexpr double AMBIENCE_FADE = 0.5;

// What the rooms of the menu level have in common.
class Page : public Location {
 public:
  using Location::Location;

 protected:
  // A button under the hand cursor, whose highlight fades in with the hover sound.
  void BindButton(std::string_view button, std::string_view focus, Callback on_press);
  // From the present alpha; only the whole way takes the whole time.
  static void FadeFocus(const Obj& focus, bool on, double brightest = 1);

  // Whenever the event is served in that place, the decoration runs or stands still as the performance mode asks.
  void FreezeWhenReduced(std::string_view event, std::string_view decoration, std::string_view place);
  // Android devices always play in the reduced mode.
  void ReducePerformanceOnAndroid();
};

}  // namespace menu
