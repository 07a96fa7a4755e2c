#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {
class Game;
class Platform;
}  // namespace platform

namespace desktop {

class Fonts;

struct WindowOptions {
  std::string title;
  std::filesystem::path documents_dir;  // for the pictures and music that the player keeps, and for screenshots
  std::vector<std::filesystem::path>
      asset_dirs;                     // where stand-ins for sounds without files are described; none: silence
  std::function<void()> frame_shown;  // told after each frame has been sent to the display, for an onlooker
};

// Launches the game in a real window, with sound, and returns when it has been closed. The platform must not be used
// afterwards. Throws std::runtime_error when there is no display.
void PlayInWindow(platform::Platform& platform, platform::Game& game, Fonts& fonts, const WindowOptions& options);

}  // namespace desktop
