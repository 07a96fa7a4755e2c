#include "bench/playthrough.h"

#include <iostream>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "desktop/fonts.h"
#include "desktop/offscreen.h"
#include "levels/levels.h"
#include "platform/messages.h"
#include "platform/scene_graph.h"
#include "playtest/script.h"
#include "playtest/ticked.h"
#include "shared/interface/interface.h"
#include "shared/navigation.h"
#include "shared/room_switcher.h"

namespace bench {
namespace {

// A room or screen that was seen for less says nothing about its mean or median.
constexpr int FEWEST_TICKS = 60;
constexpr size_t FEWEST_FRAMES = 5;
// A screen is drawn at every tick until it has this many frames, and from then on once a second.
constexpr size_t ENOUGH_FRAMES = 15;
constexpr int TICKS_BETWEEN_FRAMES = 60;
// Frames of a switch drawn from the one where the screen changes on.
constexpr int PAINTING_FRAMES = 3;
// Ticks of the map's opening, drawn one by one: its fade in takes 0.3 s.
constexpr int MAP_OPENING_TICKS = 24;

struct Watcher {
  std::function<void(Level& level, Seconds cost)> after_tick;  // but for those that load a level
  std::function<void(Level& level)> after_load = [](Level&) {};
  std::function<void()> on_closing = [] {};
};

void Play(const std::filesystem::path& script, platform::AudioBackend* audio, const Watcher& watcher) {
  playtest::Player player({.width = platform::WIDEST_FIELD, .audio = audio});
  std::vector<platform::Subscription> subscriptions;
  bool loading = false;

  // A relaunch brings a new bus, so the listening begins anew with every level.
  const auto listen = [&] {
    platform::MessageBus& bus = player.platform().bus();
    loading = true;
    subscriptions.clear();
    subscriptions.push_back(bus.Subscribe<playtest::Ticked>([&](const playtest::Ticked& tick) {
      if (std::exchange(loading, false)) return watcher.after_load(player.level());
      watcher.after_tick(player.level(), tick.cost);
    }));
    subscriptions.push_back(bus.Subscribe<platform::ApplicationClosing>([&](auto&) { watcher.on_closing(); }));
  };
  for (const auto& [name, start] : GameLevels()) {
    player.options().levels[name] = [&listen, start = start](Level& level,
                                                             const std::optional<std::string>& parameter) {
      listen();
      start(level, parameter);
    };
  }
  playtest::ScriptRunner(player, std::cerr).RunFile(script);
  player.Close();
}

// The map is a screen of its own, whose first frame paints it, so that a switch that begins on it pays for no more.
std::string ScreenOf(Level& level) {
  if (level.ui().IsInMap()) return Join("map in ", level.room().shown());
  for (const std::string& over_room : {level.ui().GetCurrentInv(), level.navigation().GetCurrentSubRoom()}) {
    if (!over_room.empty()) return Join(over_room, " in ", level.room().shown());
  }
  return level.room().shown();
}

// What a switch fades in over the room and out again. While it is opaque nothing of the room shows, only the
// interface above it: the screen is black but for the interface.
constexpr std::string_view SWITCH_BLACK = "spr_room_black_screen";

bool RoomHidden(platform::SceneGraph& scene) {
  if (!scene.Exists(SWITCH_BLACK)) return false;
  const platform::Obj black = scene[SWITCH_BLACK];
  return black.parent() == scene.level_layer() && black.visible() && black.alp() >= 1;
}

class FrameSampler {
 public:
  explicit FrameSampler(platform::Vec2 size) : size_(size) {}

  void AfterTick(Level& level, Seconds tick_cost) {
    const std::string screen = ScreenOf(level);
    const bool switching = level.room().switching();
    // The tick that ends a switch opens the room, and so belongs to the entry.
    const bool switch_ended = std::exchange(was_switching_, switching) && !switching;
    const bool changed = std::exchange(screen_, screen) != screen || switch_ended;

    if (switching || switch_ended) {
      // Until a tick and its frame are done, the screen shows the frame before, so their gap is hidden from the player
      // when the room was hidden in that frame. A new room is painted in the frame where it comes and the few after
      // it, and so in the few after a black that stood has begun to lift; the others of the fade out draw what is
      // painted, as any frame does, and are left out for the sake of time. The frames of the fade in are drawn, as they
      // paint the room that comes in their spare time, and so are those under a black that stands: they are where what
      // is left of it is painted.
      platform::SceneGraph& scene = level.platform().scene();
      const bool lifted = std::exchange(room_hidden_, RoomHidden(scene)) && !room_hidden_;
      if (changed || lifted) frames_since_change_ = 0;
      const bool on_black = shown_black_;
      const bool drawn =
          frames_since_change_ < PAINTING_FRAMES || RoomHidden(scene) || scene.painted_next().node() != nullptr;
      const RoomEntry entry{tick_cost, drawn ? Draw(level.platform()) : Seconds(), on_black};
      if (drawn) ++frames_since_change_;
      shown_black_ = RoomHidden(scene);
      room_entry_.Consider(entry.total(), Join(screen, on_black ? " (on black)" : " (in sight)"));
      if (!on_black) room_entry_in_sight_.Consider(entry.total(), screen);
      if (RoomEntry& worst = room_entries_[screen]; entry.total() > worst.total()) worst = entry;
    } else if (level.ui().IsInMap() && (changed || map_ticks_left_ > 0)) {
      // Each tick of the opening and its frame, as a player sees the map come; only those that would be sampled
      // anyway count for the screen's median.
      if (changed) map_ticks_left_ = MAP_OPENING_TICKS;
      --map_ticks_left_;
      const bool sampled =
          changed || frames_[screen].size() < ENOUGH_FRAMES || undrawn_ticks_ + 1 >= TICKS_BETWEEN_FRAMES;
      const Seconds frame = Draw(level.platform());
      if (sampled) frames_[screen].push_back(frame);
      map_opening_.Consider(tick_cost + frame, screen);
      shown_black_ = false;
    } else if (changed || frames_[screen].size() < ENOUGH_FRAMES || ++undrawn_ticks_ >= TICKS_BETWEEN_FRAMES) {
      frames_[screen].push_back(Draw(level.platform()));
      shown_black_ = false;
    }
    if (!level.ui().IsInMap()) map_ticks_left_ = 0;
  }

  // The tick that loads a level is chapter_load's, but its frame, the level's first, under the black from which its
  // first room comes, is the start of that room's entry.
  void AfterLoad(Level& level) { AfterTick(level, Seconds()); }

  void ReleasePlatform() { offscreen_.reset(); }

  FrameFigures Figures() const {
    FrameFigures figures{.room_entry = room_entry_,
                         .room_entry_in_sight = room_entry_in_sight_,
                         .map_opening = map_opening_,
                         .room_entries = room_entries_};
    for (const auto& [screen, frames] : frames_) {
      if (frames.size() < FEWEST_FRAMES) continue;
      figures.median_frame.Consider(Median(frames), screen);
      figures.screens.emplace_back(Median(frames), screen);
    }
    std::ranges::sort(figures.screens, std::greater{});
    return figures;
  }

 private:
  Seconds Draw(platform::Platform& platform) {
    if (!offscreen_) offscreen_.emplace(platform, dynamic_cast<desktop::Fonts&>(platform.fonts()), size_);
    undrawn_ticks_ = 0;
    return TimeOf([this] { offscreen_->DrawFrame(); });
  }

  platform::Vec2 size_;
  std::optional<desktop::Offscreen> offscreen_;
  std::map<std::string, std::vector<Seconds>> frames_;
  Worst room_entry_;
  Worst room_entry_in_sight_;
  Worst map_opening_;
  int map_ticks_left_ = 0;
  int frames_since_change_ = PAINTING_FRAMES;
  bool shown_black_ = true;  // in the frame last drawn; before the first, the window is black
  std::map<std::string, RoomEntry> room_entries_;
  std::string screen_;
  bool was_switching_ = false;
  bool room_hidden_ = false;  // after the tick before
  int undrawn_ticks_ = 0;
};

}  // namespace

TickFigures MeasureTicks(const std::filesystem::path& script, platform::AudioBackend* audio) {
  struct Total {
    Seconds time{};
    int ticks = 0;
  };
  std::map<std::string, Total> rooms;
  const auto count = [&rooms](Level& level, Seconds cost) {
    if (level.room().switching()) return;
    Total& total = rooms[level.room().shown()];
    total.time += cost;
    ++total.ticks;
  };

  TickFigures figures{.playthrough = TimeOf([&] { Play(script, audio, {count}); })};
  for (const auto& [room, total] : rooms) {
    if (total.ticks < FEWEST_TICKS) continue;
    figures.mean_ticks[room] = total.time / total.ticks;
    figures.mean_tick.Consider(total.time / total.ticks, room);
  }
  return figures;
}

FrameFigures MeasureFrames(const std::filesystem::path& script, platform::AudioBackend* audio, platform::Vec2 size) {
  FrameSampler sampler(size);
  Play(script, audio,
       {.after_tick = [&sampler](Level& level, Seconds cost) { sampler.AfterTick(level, cost); },
        .after_load = [&sampler](Level& level) { sampler.AfterLoad(level); },
        .on_closing = [&sampler] { sampler.ReleasePlatform(); }});
  return sampler.Figures();
}

}  // namespace bench
