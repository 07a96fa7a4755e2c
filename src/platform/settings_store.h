#pragma once

#include <array>
#include <filesystem>
#include <utility>

#include "platform/file_writer.h"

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

// Reads the settings when it is made; a missing file gives the defaults, and so does a damaged one for what cannot be
// read of it. A damaged file is kept before it is replaced, and its next save replaces it.
class SettingsStore {
 public:
  SettingsStore(Platform& platform, const std::filesystem::path& folder);

  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  Settings& values() { return values_; }
  // Hands the values to the platform's writer when they differ from what the file holds or is to hold. False when it
  // is known at once that they cannot be kept; a write that fails later is posted as StorageFailed.
  bool Save();
  // True once, when the file that was read was damaged, so that the player hears of it.
  bool TakeDamageReport() { return std::exchange(report_due_, false); }

 private:
  Platform& platform_;
  std::filesystem::path file_;
  Settings values_;
  Settings stored_;  // what the file holds, or is to hold once the writing of ticket_ ends
  FileWriter::Ticket ticket_ = 0;
  FileWriter* writer_ = nullptr;  // the platform's, once this store has used it
  bool damaged_ = false;          // the file is kept before it is replaced
  bool report_due_ = false;
};

}  // namespace platform
