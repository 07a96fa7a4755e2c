#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform_info.h"

namespace platform {

class AudioMixer;
class CursorManager;
class DebugLog;
class Display;
class FileWriter;
class FontMetrics;
class GuideReader;
class ItemTransporter;
class Keyboard;
class MessageBus;
class ModuleLoader;
class OsServices;
class PhoneBridge;
class PictureCatalog;
class PointerInput;
class ProfileStore;
class Random;
class SceneGraph;
class SettingsStore;
class StringTable;
struct GameConfig;
struct LevelRequest;

// What the platform runs.
class Game {
 public:
  virtual ~Game() = default;
  // The scene is empty at each start. EndLevel comes before every further start, while the scene still stands.
  virtual void Start(const LevelRequest& request) = 0;
  virtual void EndLevel() = 0;
  // Every callback of the tick has run.
  virtual void AfterTick() {}
};

// Whether this run may keep its files in the folders that it was given. Only one run at a time may: the folders are
// held from the platform's making to its end.
struct FolderAccess {
  enum class Status {
    Ours,
    InUse,     // another run of the game holds them: nothing may be written
    Unusable,  // the folder cannot be made or written in: nothing can be kept
  };

  Status status = Status::Ours;
  std::filesystem::path folder;  // the one that is not ours
  std::string reason;            // why it is Unusable

  bool ours() const { return status == Status::Ours; }
};

struct PlatformOptions {
  // Folders that stand for the "assets/" of a resource path, searched in order.
  std::vector<std::filesystem::path> asset_dirs;
  std::filesystem::path data_dir;    // profiles
  std::filesystem::path config_dir;  // settings
  uint64_t seed = 1;
  PlatformInfo info;
};

// Everything that the game runs on, with no window of its own. Time comes only from Advance and chance only from the
// seed, so the same input gives the same game on every back end.
class Platform {
 public:
  Platform(PlatformOptions options, FontMetrics& fonts);
  ~Platform();

  // The game has to outlive Close().
  void Launch(Game& game);
  void Advance(double seconds);
  // Tells the game that the application is closing, and ends its level. Returns once every file is written. Without
  // the folders it stores nothing.
  void Close();
  // Waits until the writer has written every file handed to it, and posts what failed as StorageFailed, as each tick
  // does for the writes that have ended meanwhile.
  void FinishWrites();
  double now() const;
  const FolderAccess& folders() const;

  // Every call from the platform into the game goes through here: a failure is posted as a ScriptError.
  void Guarded(const std::function<void()>& call);

  // Mistakes that the game survives but a test must not: names and text ids that never existed, failed calls.
  void ReportFault(std::string what);
  const std::vector<std::string>& faults() const;
  std::vector<std::string> TakeFaults();

  // The file or folder behind a resource path such as "assets/strings"; empty when there is none.
  std::filesystem::path FindAsset(std::string_view resource_path) const;
  // The .xml files in a folder of that path in every asset folder, sorted by name within each.
  std::vector<std::filesystem::path> ListAssets(std::string_view folder_path) const;

  SceneGraph& scene();
  PointerInput& pointer();
  Keyboard& keyboard();
  ItemTransporter& transporter();
  ModuleLoader& loader();
  MessageBus& bus();
  PictureCatalog& pictures();
  FontMetrics& fonts();
  StringTable& strings();
  GuideReader& guide();
  const GameConfig& config();
  CursorManager& cursors();
  AudioMixer& mixer();
  ProfileStore& profiles();
  SettingsStore& settings();
  // Writes the stores' files off the game's thread.
  FileWriter& writer();
  Display& display();
  const PlatformInfo& info();
  OsServices& os();
  PhoneBridge& phone();
  DebugLog& log();
  Random& random();

 private:
  struct Services;
  std::unique_ptr<Services> services_;
};

}  // namespace platform
