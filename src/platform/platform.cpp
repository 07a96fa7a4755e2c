#include "platform/platform.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/audio_mixer.h"
#include "platform/cursor_manager.h"
#include "platform/debug_log.h"
#include "platform/display.h"
#include "platform/file_writer.h"
#include "platform/folder_lock.h"
#include "platform/game_config.h"
#include "platform/guide_reader.h"
#include "platform/item_transporter.h"
#include "platform/keyboard.h"
#include "platform/message_bus.h"
#include "platform/messages.h"
#include "platform/module_loader.h"
#include "platform/os_services.h"
#include "platform/phone_bridge.h"
#include "platform/picture.h"
#include "platform/pointer_input.h"
#include "platform/profile_store.h"
#include "platform/random.h"
#include "platform/scene_graph.h"
#include "platform/settings_store.h"
#include "platform/stored_file.h"
#include "platform/string_table.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// The part of a resource path below an asset folder; empty for a path that is none, or that would lead out of it.
fs::path BelowAssets(std::string_view resource_path) {
  constexpr std::string_view PREFIX = "assets/";
  if (!resource_path.starts_with(PREFIX)) return {};
  const fs::path below = fs::path(resource_path.substr(PREFIX.size())).lexically_normal();
  return below.empty() || below.is_absolute() || *below.begin() == ".." ? fs::path() : below;
}

// A folder as the player would name it: whole, and without "." or ".." or a closing separator.
fs::path Shown(const fs::path& folder) {
  std::error_code error;
  fs::path whole = fs::absolute(folder, error);
  whole = (error ? folder : whole).lexically_normal();
  return whole.has_filename() || whole == whole.root_path() ? whole : whole.parent_path();
}

// The data folder first, and the settings' folder where it is another. Another run's hold on either refuses both.
FolderAccess TakeFolders(const PlatformOptions& options, std::vector<std::unique_ptr<FolderLock>>& locks) {
  FolderAccess access;
  const auto take = [&](const fs::path& folder) {
    const FolderLock& lock = *locks.emplace_back(std::make_unique<FolderLock>(folder));
    if (lock.status() == FolderLock::Status::InUse && access.status != FolderAccess::Status::InUse) {
      access = {.status = FolderAccess::Status::InUse, .folder = Shown(folder)};
    } else if (lock.status() == FolderLock::Status::Unusable && access.ours()) {
      access = {.status = FolderAccess::Status::Unusable, .folder = Shown(folder), .reason = lock.reason()};
    }
  };
  if (!options.data_dir.empty()) take(options.data_dir);
  // Refused the data folder, the run leaves the settings' folder to the one that holds both. Had it taken that first,
  // two copies started together would each be refused one of them, and both would end.
  if (access.status == FolderAccess::Status::InUse) return access;
  // A second lock of the same folder would be refused by the first.
  std::error_code error;
  const bool same = !options.data_dir.empty() && fs::equivalent(options.config_dir, options.data_dir, error);
  if (!options.config_dir.empty() && !same) take(options.config_dir);
  return access;
}

}  // namespace

struct Platform::Services {
  Services(Platform& owner, PlatformOptions given, FontMetrics& metrics)
      : platform(owner), options(std::move(given)), fonts(metrics) {}

  void StartLevel(const LevelRequest& request);
  void EndLevel();
  void SwitchLevelIfAsked();
  void ReportWriteFailures();

  Platform& platform;
  PlatformOptions options;
  FontMetrics& fonts;
  Game* game = nullptr;
  double now = 0;
  bool reporting_error = false;
  std::vector<std::string> faults;

  DebugLog log;
  MessageBus bus;
  Random random{options.seed};
  PictureCatalog pictures;
  CursorManager cursors;
  GameConfig config;
  // Before the stores read the files in them.
  std::vector<std::unique_ptr<FolderLock>> locks;
  FolderAccess folders = TakeFolders(options, locks);
  // Before the stores, which hand it their files, and after them when they go, which waits for what they handed over.
  FileWriter writer;
  SettingsStore settings{platform, options.config_dir};
  ProfileStore profiles{platform, options.data_dir};
  StringTable strings{platform};
  GuideReader guide{platform};
  AudioMixer mixer{platform};
  Display display{platform};
  OsServices os{platform};
  PhoneBridge phone{platform};
  Keyboard keyboard{platform};

  // These use the services above as they are made, so they come once the platform can hand those out.
  std::optional<SceneGraph> scene;
  std::optional<PointerInput> pointer;
  std::optional<ItemTransporter> transporter;
  std::optional<ModuleLoader> loader;
};

void Platform::Services::StartLevel(const LevelRequest& request) {
  loader->SetLevelLoading(true);
  platform.Guarded([&] { game->Start(request); });
  loader->SetLevelLoading(false);
  platform.Guarded([&] { bus.Send(LevelLoaded{}); });
}

void Platform::Services::EndLevel() {
  platform.Guarded([&] { game->EndLevel(); });
  transporter->Clear();
  pointer->Clear();
  scene->Clear();
  loader->Clear();
  mixer.EndLevel();
  cursors.Set(Cursor::Default);
  phone.SetKeepAwake(false);
}

void Platform::Services::SwitchLevelIfAsked() {
  if (!game) return;
  if (const auto request = loader->TakeLevelRequest()) {
    EndLevel();
    StartLevel(*request);
  }
}

void Platform::Services::ReportWriteFailures() {
  for (const FileWriter::Failure& failure : writer.TakeFailures()) {
    platform.Guarded([&] { ReportedIfFailed(platform, "write", failure.file, failure.error); });
  }
}

Platform::Platform(PlatformOptions options, FontMetrics& fonts)
    : services_(std::make_unique<Services>(*this, std::move(options), fonts)) {
  const FolderAccess& folders = services_->folders;
  if (folders.status == FolderAccess::Status::InUse) {
    log().Write("Another run of the game holds " + folders.folder.string() + ": nothing is stored");
  } else if (folders.status == FolderAccess::Status::Unusable) {
    log().Write("Cannot keep files in " + folders.folder.string() + ": " + folders.reason);
  }
  services_->config = ReadGameConfig(FindAsset("assets/config.xml"));
  services_->scene.emplace(*this);
  services_->pointer.emplace(*this);
  services_->transporter.emplace(*this);
  services_->loader.emplace(*this);
}

Platform::~Platform() {
  services_->loader.reset();
  services_->transporter.reset();
  services_->pointer.reset();
  services_->scene.reset();
}

void Platform::Launch(Game& game) {
  services_->game = &game;
  services_->StartLevel({});
}

void Platform::Advance(double seconds) {
  services_->ReportWriteFailures();  // so that the game can tell of them in this tick
  services_->SwitchLevelIfAsked();   // by a press or a key since the last tick
  services_->now += seconds;
  scene().Advance(seconds);
  transporter().Advance(seconds);
  pointer().Update();
  if (services_->game) Guarded([this] { services_->game->AfterTick(); });
  services_->SwitchLevelIfAsked();
  mixer().Update();
}

void Platform::Close() {
  if (!services_->game) return;
  // A level that has asked for a switch has taken itself apart, and cannot tell what to save.
  services_->SwitchLevelIfAsked();
  Guarded([this] { bus().Send(ApplicationClosing{}); });
  if (folders().ours()) settings().Save();
  services_->EndLevel();
  services_->game = nullptr;
  // A stop by a signal comes here too, as a request to close: the process ends only once the saves are on the disk.
  FinishWrites();
}

void Platform::FinishWrites() {
  services_->writer.WaitForAll();
  services_->ReportWriteFailures();
}

double Platform::now() const { return services_->now; }

const FolderAccess& Platform::folders() const { return services_->folders; }

void Platform::Guarded(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& error) {
    ReportFault(error.what());
    if (services_->reporting_error) return;
    services_->reporting_error = true;
    Guarded([&] { bus().Send(ScriptError{error.what()}); });
    services_->reporting_error = false;
  }
}

void Platform::ReportFault(std::string what) {
  auto& faults = services_->faults;
  if (std::ranges::find(faults, what) != faults.end()) return;  // one that recurs every tick must not pile up
  log().Write("Fault: " + what);
  faults.push_back(std::move(what));
}

const std::vector<std::string>& Platform::faults() const { return services_->faults; }

std::vector<std::string> Platform::TakeFaults() { return std::exchange(services_->faults, {}); }

fs::path Platform::FindAsset(std::string_view resource_path) const {
  const fs::path below = BelowAssets(resource_path);
  if (below.empty()) return {};
  for (const fs::path& dir : services_->options.asset_dirs) {
    std::error_code error;
    if (fs::path found = dir / below; fs::exists(found, error)) return found;
  }
  return {};
}

std::vector<fs::path> Platform::ListAssets(std::string_view folder_path) const {
  std::vector<fs::path> files;
  const fs::path below = BelowAssets(folder_path);
  if (below.empty()) return files;
  for (const fs::path& dir : services_->options.asset_dirs) {
    const auto first = static_cast<std::ptrdiff_t>(files.size());
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(dir / below, error)) {
      if (entry.path().extension() == ".xml") files.push_back(entry.path());
    }
    std::sort(files.begin() + first, files.end());
  }
  return files;
}

SceneGraph& Platform::scene() { return *services_->scene; }
PointerInput& Platform::pointer() { return *services_->pointer; }
Keyboard& Platform::keyboard() { return services_->keyboard; }
ItemTransporter& Platform::transporter() { return *services_->transporter; }
ModuleLoader& Platform::loader() { return *services_->loader; }
MessageBus& Platform::bus() { return services_->bus; }
PictureCatalog& Platform::pictures() { return services_->pictures; }
FontMetrics& Platform::fonts() { return services_->fonts; }
StringTable& Platform::strings() { return services_->strings; }
GuideReader& Platform::guide() { return services_->guide; }
const GameConfig& Platform::config() { return services_->config; }
CursorManager& Platform::cursors() { return services_->cursors; }
AudioMixer& Platform::mixer() { return services_->mixer; }
ProfileStore& Platform::profiles() { return services_->profiles; }
SettingsStore& Platform::settings() { return services_->settings; }
FileWriter& Platform::writer() { return services_->writer; }
Display& Platform::display() { return services_->display; }
const PlatformInfo& Platform::info() { return services_->options.info; }
OsServices& Platform::os() { return services_->os; }
PhoneBridge& Platform::phone() { return services_->phone; }
DebugLog& Platform::log() { return services_->log; }
Random& Platform::random() { return services_->random; }

}  // namespace platform
