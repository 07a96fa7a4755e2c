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
struct ApplicationClosing {};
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

// Commands, sent by the game.

struct AllowLevelZoom {
  bool zoom = false;
};
struct ResetLevelZoom {};
struct MayShowLoading {
  bool visible = false;
};

}  // namespace platform
