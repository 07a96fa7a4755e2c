#pragma once

#include <string_view>

#include "levels/common/module.h"
#include "platform/cursor_manager.h"
#include "shared/location.h"

namespace menu {

inline constexpr const char* MAIN_THEME = "common/audio/aud_maintheme_mus";
inline constexpr const char* MENU_AMBIENCE = "common/audio/aud_menu_env";
inline constexpr const char* HOVER_SOUND = "common/audio/aud_guidance";
inline constexpr double AMBIENCE_FADE = 0.5;

// What the rooms of the menu level have in common.
class Page : public WithLogic<Location> {
 public:
  using WithLogic::WithLogic;

 protected:
  struct Hover {
    platform::Cursor cursor = platform::Cursor::Hand;
    double brightest = 1;
    bool silent = false;
  };

  // A button whose highlight fades in under the pointer, with the hover sound.
  void BindButton(std::string_view button, std::string_view focus, Callback on_press);
  void BindButton(std::string_view button, std::string_view focus, Callback on_press, Hover hover);
  void BindCursor(const Obj& object, platform::Cursor cursor);
  // From the present alpha; only the whole way takes the whole time.
  static void FadeFocus(const Obj& focus, bool on, double brightest = 1);

  // Whenever the event is served in that place, the decoration runs or stands still as the performance mode asks.
  void FreezeWhenReduced(std::string_view event, std::string_view decoration, std::string_view place);
  // Android devices always play in the reduced mode.
  void ReducePerformanceOnAndroid();
};

}  // namespace menu
