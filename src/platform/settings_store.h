#pragma once

#include <array>
#include <filesystem>

namespace platform {

class Platform;

enum class PerformanceMode { Full, Reduced };
constexpr auto EnumNames(PerformanceMode) { return std::array{"full", "reduced"}; }

// What is kept across runs for all profiles. The game changes it through the mixer, the display and the phone bridge.
struct Settings {
  std::array<double, 4> volumes{0.7, 0.5, 0.5, 0.8};  // in the order of Channel
  double gamma = 1;
  bool fullscreen = false;
  bool widescreen = true;
  bool system_cursor = false;
  PerformanceMode performance_mode = PerformanceMode::Full;
  bool privacy_consent = false;

  friend bool operator==(const Settings&, const Settings&) = default;

  void Fields(auto& field) {
    field("volumes", volumes);
    field("gamma", gamma);
    field("fullscreen", fullscreen);
    field("widescreen", widescreen);
    field("system_cursor", system_cursor);
    field("performance_mode", performance_mode);
    field("privacy_consent", privacy_consent);
  }
};

inline constexpr double MIN_GAMMA = 0.5;
inline constexpr double MAX_GAMMA = 1.5;

// Reads the settings when it is made; a missing or damaged file gives the defaults.
class SettingsStore {
 public:
  SettingsStore(Platform& platform, const std::filesystem::path& folder);

  Settings& values() { return values_; }
  // A failure is also posted as StorageFailed.
  bool Save();

 private:
  Platform& platform_;
  std::filesystem::path file_;
  Settings values_;
  Settings stored_;
  bool damaged_ = false;
};

}  // namespace platform
