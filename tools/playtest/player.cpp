#include "playtest/player.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "desktop/fonts.h"
#include "desktop/offscreen.h"
#include "platform/audio_mixer.h"
#include "platform/display.h"
#include "platform/item_transporter.h"
#include "platform/module_loader.h"
#include "platform/profile_store.h"
#include "playtest/temp_dir.h"
#include "playtest/ticked.h"
#include "shared/chapter_loader.h"
#include "shared/core.h"
#include "shared/interface/interface.h"
#include "shared/navigation.h"
#include "shared/profiles.h"
#include "shared/room_switcher.h"
#include "sound/catalogue.h"
#include "sound/score.h"

namespace playtest {

namespace {

constexpr const char* PROFILE_NAME = "Player";

// An animation or timer that ends within this time is part of what is happening now; a later one is not waited for.
constexpr double SHORT_WORK = 1.5;
// Short work that goes on for this long with the input free is a loop that renews itself, such as a recharging button.
constexpr double LONGEST_FREE_WORK = 2;

ProgressType StoryOf(std::string_view chapter) {
  if (chapter == "levelext") return ProgressType::Ext;
  return chapter == "levelscr" ? ProgressType::Scr : ProgressType::Std;
}

CustomMode EverySwitchOff() {
  CustomMode mode;
  auto switch_off = []<class Field>(const char*, Field& field) {
    if constexpr (std::is_same_v<Field, bool>) field = false;
  };
  mode.Fields(switch_off);
  return mode;
}

}  // namespace

// What the game runs on. The first four outlast a relaunch.
struct Player::Machine {
  TempDir temp_dir;
  desktop::Fonts fonts;
  uint64_t launches = 0;
  std::optional<sound::Catalogue> stand_ins;  // read when a sound without a file is first played
  std::optional<sound::Scores> scores;        // the same for music
  size_t sounds_checked = 0;                  // of the mixer's list

  std::unique_ptr<platform::Platform> platform;
  std::unique_ptr<App> app;
  std::unique_ptr<desktop::Offscreen> offscreen;
};

Player::Player(PlayOptions options) : options_(std::move(options)), machine_(std::make_unique<Machine>()) {}

Player::~Player() {
  if (running()) machine_->platform->Close();
}

bool Player::running() const { return machine_->app != nullptr; }

const std::filesystem::path& Player::data_dir() const {
  return options_.data_dir.empty() ? machine_->temp_dir.path() : options_.data_dir;
}

platform::Platform& Player::platform() {
  auto& made = machine_->platform;
  if (!made) {
    made = std::make_unique<platform::Platform>(platform::PlatformOptions{.asset_dirs = options_.asset_dirs,
                                                                          .data_dir = data_dir(),
                                                                          .config_dir = data_dir(),
                                                                          .seed = options_.seed + machine_->launches,
                                                                          .info = options_.info},
                                                machine_->fonts);
    machine_->sounds_checked = 0;
    made->display().SetScreenSize({options_.width, platform::FIELD_HEIGHT});
    made->display().SetWindowSize({options_.width, platform::FIELD_HEIGHT});
    if (options_.audio) made->mixer().Connect(*options_.audio);
  }
  return *made;
}

App& Player::app() {
  if (!running()) throw PlayError("the game has not been launched");
  return *machine_->app;
}

Level& Player::level() {
  if (!app().level()) throw PlayError("no level is running");
  return *app().level();
}

void Player::Launch() {
  if (running()) throw PlayError("the game is running already");
  options_.levels.try_emplace("menu", [](Level&, const std::optional<std::string>&) {});
  machine_->app = std::make_unique<App>(platform(), options_.levels, options_.parts, options_.stories);
  ++machine_->launches;
  platform().Launch(app());
  AwaitRoom();
}

void Player::Close() {
  if (running()) platform().Close();
  machine_->offscreen.reset();
  machine_->app.reset();
  if (machine_->platform) {
    CheckSounds();
    CheckFaults();
  }
  machine_->platform.reset();
}

void Player::Relaunch() {
  const bool playing = level().chapter().current().has_value();
  Close();
  Launch();
  if (playing) Continue();
}

void Player::Continue(std::optional<ProgressType> story) {
  const common::LoadOutcome outcome = level().profiles().Load();
  if (outcome != common::LoadOutcome::Whole && outcome != common::LoadOutcome::Mended) {
    throw PlayError("expected the save to load");
  }
  level().core().StartStory(story.value_or(state().currentprogress));
  AwaitRoom();
}

void Player::Jump(std::string_view chapter, std::string_view flag, const std::function<void(ProfileState&)>& prepare) {
  if (!options_.levels.contains(chapter)) throw PlayError(Join("there is no chapter \"", chapter, "\""));
  if (!running()) Launch();
  platform().profiles().Add(PROFILE_NAME, level().profiles().NewSave());  // refused when an earlier jump has made it

  std::vector<std::string> done;
  if (!flag.empty()) {
    // Only a chapter that has started tells its table.
    StartFreshStory(chapter, {});
    const auto& rows = level().chapter().progress_names();
    const auto first_open = std::ranges::find(rows, flag);
    if (first_open == rows.end()) throw PlayError(Join("\"", chapter, "\" has no flag \"", flag, "\""));
    done.assign(rows.begin(), first_open);
  }
  StartFreshStory(chapter, [&](ProfileState& fresh) {
    for (const std::string& row : done) fresh.current_slot().flags[row] = {.done = true, .start = true};
    if (prepare) prepare(fresh);
  });
  AwaitRoom();
}

void Player::StartFreshStory(std::string_view chapter, const std::function<void(ProfileState&)>& prepare) {
  level().profiles().ProfileSetFresh(PROFILE_NAME);
  state().gamemode = options_.mode;
  if (options_.mode == GameMode::Custom) state().gamemode_custom = EverySwitchOff();
  state().currentprogress = StoryOf(chapter);
  state().current_slot().common.chapter = chapter;
  // The menu offers the bonus chapter only once the main story is won, and the mystery room once the bonus chapter is,
  // so that the game can go on from the fixture's save.
  if (state().currentprogress == ProgressType::Ext || state().currentprogress == ProgressType::Scr) {
    state().progress[ProgressType::Std].common.gamewin = true;
    state().bonusunlock = true;
  }
  if (state().currentprogress == ProgressType::Scr) state().progress[ProgressType::Ext].common.gamewin = true;
  if (prepare) prepare(state());
  level().core().StartStory(state().currentprogress);
  Tick();
}

void Player::Goto(std::string_view room) {
  if (!level().FindLocation(room)) throw PlayError(Join("this level has no room \"", room, "\""));
  level().navigation().CloseSubRoomAll();
  level().navigation().GotoRoom(room);
  AwaitRoom();
}

void Player::AwaitRoom() {
  CheckFaults();
  WaitUntil("the room to open", [this] {
    return !platform().loader().IsSwitchPending() && !(app().level() && level().room().switching());
  });
}

void Player::Tick(double seconds) {
  const auto start = std::chrono::steady_clock::now();
  app().platform().Advance(seconds);
  const auto cost = std::chrono::steady_clock::now() - start;
  // Scripts and tests look at the files between ticks, as a later launch would: the disk catches up here, outside the
  // tick's cost, as it does beside the game's thread in a real run.
  platform().FinishWrites();
  platform().bus().Send(Ticked{cost});
  CheckSounds();
  CheckFaults();
  if (options_.after_tick) options_.after_tick();
}

// A sound that is played with neither a file nor a stand-in would be silent in the window: a fault, as a name that
// never existed is. Music stands in as a piece of its own, the rest as a recipe.
void Player::CheckSounds() {
  const auto& played = platform().mixer().played();
  size_t& checked = machine_->sounds_checked;
  if (played.size() < checked) checked = 0;  // the list was read and forgotten meanwhile
  for (; checked < played.size(); ++checked) {
    const platform::Sound& sound = played[checked];
    if (!platform::FindSoundFile(platform(), sound.path).empty()) continue;
    if (!StandsIn(sound)) {
      platform().ReportFault(Join("the sound \"", sound.path, "\" on ",
                                  EnumNames(sound.channel)[static_cast<size_t>(sound.channel)],
                                  " has neither a file nor a stand-in"));
    }
  }
}

bool Player::StandsIn(const platform::Sound& sound) {
  if (sound.channel == platform::Channel::Soundtrack) {
    if (!machine_->scores) machine_->scores = sound::Scores::Load(options_.asset_dirs);
    return machine_->scores->Find(sound.path) != nullptr;
  }
  if (!machine_->stand_ins) machine_->stand_ins = sound::Catalogue::Load(options_.asset_dirs);
  return machine_->stand_ins->Find(sound.path, sound.channel, sound.loop).has_value();
}

void Player::CheckFaults() {
  if (!options_.fail_on_faults || platform().faults().empty()) return;
  std::string report = "the platform noted:";
  for (const std::string& fault : platform().TakeFaults()) report += "\n  " + fault;
  throw GameFault(report);
}

void Player::Wait(double seconds, double tick) {
  for (long ticks = std::lround(seconds / tick); ticks > 0; --ticks) Tick(tick);
}

void Player::WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds) {
  const double deadline = platform().now() + seconds;
  while (!condition()) {
    if (platform().now() > deadline) throw PlayError(Join("expected ", what, ", and waited in vain"));
    Tick();
  }
}

std::string Player::WhyBusy() {
  if (platform().loader().IsSwitchPending()) return "the level keeps switching";
  if (!app().level()) return "";
  if (level().room().switching()) return "the room switch does not end";
  if (level().ui().IsInputLocked()) {
    std::string why = "the input stays locked by";
    for (const Obj& blocker : obj("int_lock").children()) why += blocker.input() ? " " + blocker.name() : "";
    return why;
  }
  const bool paused = platform().loader().IsLevelPaused();  // the options hold a flight until the player closes them
  return platform().transporter().IsFlying() && !paused ? "an item does not land" : "";
}

bool Player::Waiting() { return running() && WhyBusy().empty() && !platform().scene().CallsBackWithin(SHORT_WORK); }

void Player::Settle(double tick) {
  const double deadline = platform().now() + PATIENCE;
  double free_since = platform().now();
  for (;;) {
    Tick(tick);
    const double now = platform().now();
    if (const std::string why = WhyBusy(); !why.empty()) {
      if (now > deadline) throw GameFault("expected the game to wait for the player, but " + why);
      free_since = now;
    } else if (!platform().scene().CallsBackWithin(SHORT_WORK) || now - free_since >= LONGEST_FREE_WORK) {
      return;
    }
  }
}

void Player::Shot(const std::filesystem::path& file) {
  if (!machine_->offscreen) machine_->offscreen = std::make_unique<desktop::Offscreen>(platform(), machine_->fonts);
  machine_->offscreen->SavePng(file);
  CheckFaults();
}

}  // namespace playtest
