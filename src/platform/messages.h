#pragma once

#include <string>

// The platform's side of the message bus.
namespace platform {

// Notifications, posted by the platform.

// Both false: the change that was asked for is not possible.
struct ScreenModeChanged {
  bool togglefullscreen = false;
  bool togglewidescreen = false;
};
// The application width or the wide-screen setting has changed.
struct Relayout {};
struct ApplicationPaused {};
struct ApplicationResumed {};
// iOS ends a pause with this, Android with ApplicationResumed.
struct ApplicationUnpaused {};
struct ApplicationClosing {};
// The pause overlay is to cover the game, or to go.
struct PauseShow {};
struct PauseHide {};
// The start call of a level has returned.
struct LevelLoaded {};
// The device asks for the main menu, has hidden the application altogether, and has brought it back.
struct GotoMainMenu {};
struct FullHideWait {};
struct FullBack {};
struct BackKeyPressed {};
struct SubtitleCue {
  bool show = false;
  std::string text_id;
};
// A call into the game has failed; the game goes on.
struct ScriptError {
  std::string what;
};
// Cheat builds only. Keys are numbered like the desktop's virtual keys: F1 is 112, a letter is its capital's code.
struct DeveloperKey {
  int key = 0;
};
// Cheat builds only: Alt+F1, and the keys of the cheat panel in the same numbering.
struct CheatPanelChord {};
struct CheatPanelKey {
  int key = 0;
};
struct ScreenshotSaved {};
// A save, the profile list or the settings could not be written.
struct StorageFailed {
  std::string what;
};
// The download of Android's expansion data.
struct ExpansionProgress {
  double total = 0;
  double progress = 0;
};
struct ExpansionStateChanged {
  int state_code = 0;
  std::string state;
};
struct ExpansionCompleted {};

// Commands, sent by the game.

struct AllowLevelZoom {
  bool zoom = false;
};
struct ResetLevelZoom {};
// The back end saves the next frame, and answers with ScreenshotSaved.
struct SaveScreenshot {};
struct MayShowLoading {
  bool visible = false;
};

}  // namespace platform
