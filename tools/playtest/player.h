#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "interface/game_parts.h"
#include "levels/common/module.h"
#include "platform/audio_mixer.h"
#include "platform/platform.h"
#include "playtest/project_root.h"
#include "shared/app.h"
#include "shared/level.h"

namespace platform {
struct Sound;
}

namespace playtest {

// Says what was expected, and what was found instead.
class PlayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The game has gone wrong, whatever the player was trying to do.
class GameFault : public PlayError {
 public:
  using PlayError::PlayError;
};

struct PlayOptions {
  LevelCatalog levels;  // without a "menu", the launch stops in an empty level of that name
  // What the layers above the core add to each level.
  LevelPartsMaker parts = MakeGameParts;
  StoryChapters stories;
  uint64_t seed = 1;
  GameMode mode = GameMode::Casual;  // of the profile that Jump makes; custom has every switch off
  platform::PlatformInfo info;
  double width = platform::FIELD_WIDTH;
  std::vector<std::filesystem::path> asset_dirs{ProjectRoot() / "assets"};
  std::filesystem::path data_dir;  // empty for a temporary folder
  bool fail_on_faults = true;
  std::function<void()> after_tick;  // for an onlooker
  // Told of each object that a move is about to press, once the pointer can reach it, for an onlooker; of a press at a
  // point of the field with no name. The onlooker may let time run: a named object is then reached anew.
  std::function<void(std::string_view name)> before_press;
  platform::AudioBackend* audio = nullptr;  // connected to every platform that is made, for a tool that wants sound
};

// Plays the game without a window, on a virtual clock. Apart from Jump and Goto it acts only through the pointer and
// the keyboard. Whatever does not work out throws PlayError, and so does a fault that the platform has noted.
class Player {
 public:
  static constexpr double TICK = 1.0 / 60;
  // How long anything is waited for; the longest cut-scene has to fit.
  static constexpr double PATIENCE = 120;

  explicit Player(PlayOptions options = {});
  virtual ~Player();

  // Read when the platform is made: at a launch, or at the first call of platform() before it.
  PlayOptions& options() { return options_; }

  // Launch, Relaunch, Jump and Goto return once the room has opened.
  void Launch();
  void Close();
  // Closes at this very tick and starts again. A story that was being played is continued.
  void Relaunch();
  // From the menu level, goes on with the saved story, or with the one given.
  void Continue(std::optional<ProgressType> story = std::nullopt);
  // Launches if need be, and starts a fresh profile in the chapter with every row of its table before the flag done.
  // `prepare` may edit the state just before the chapter loads.
  void Jump(std::string_view chapter, std::string_view flag = {},
            const std::function<void(ProfileState&)>& prepare = {});
  void Goto(std::string_view room);

  // Given a name, these wait until the pointer can reach that object, and scroll a bar to it when they must.
  void Hover(std::string_view name);
  void Hover(Vec2 point);
  void Click(std::string_view name);
  void Click(Vec2 point);
  void Drag(std::string_view name, std::string_view target);  // drops its centre on the target's
  void Drag(std::string_view name, Vec2 by);
  // The pieces of a drag, for looking at the game in the middle of one.
  void Press(std::string_view name);
  void Press(Vec2 point);
  void MoveTo(Vec2 point);  // in small steps
  void Release();

  void Key(std::string_view name);  // "back", "return", "f1", "q" ...
  void Type(std::string_view text);

  // A longer tick gets through the time more quickly.
  void Wait(double seconds, double tick = TICK);
  // Fails with "expected WHAT" when the condition does not come true.
  void WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds = PATIENCE);
  // Lets time run until the game waits for the player. Loops and long timers go on meanwhile, and are not waited for.
  void Settle(double tick = TICK);

  // Whether a press could reach the object right now.
  bool CanReach(std::string_view name);
  // Nothing switches, locks the input, flies or is about to call back: what Settle waits for.
  bool Waiting();
  void Shot(const std::filesystem::path& file);
  void CheckSounds();
  bool StandsIn(const platform::Sound& sound);
  void CheckFaults();

  bool running() const;
  const std::filesystem::path& data_dir() const;
  // All of these are replaced by a relaunch, and the level by a level switch too.
  platform::Platform& platform();
  App& app();
  Level& level();
  LogicServices logic() { return LogicServices(level()); }
  ProfileState& state() { return app().state(); }
  const ProfileState& read_state() { return app().read_state(); }  // a look, which the game need not checkpoint
  Obj obj(std::string_view name) { return platform().scene()[name]; }

 private:
  struct Machine;

  void Tick(double seconds = TICK);
  void AwaitRoom();
  void StartFreshStory(std::string_view chapter, const std::function<void(ProfileState&)>& prepare);
  std::string WhyBusy();
  Vec2 AwaitReach(std::string_view name);
  void BringIntoView(const Obj& object);
  void PressAt(Vec2 point);
  void Grab(std::string_view name);
  void Carry(std::string_view name, Vec2 to);

  PlayOptions options_;
  std::unique_ptr<Machine> machine_;
};

}  // namespace playtest
