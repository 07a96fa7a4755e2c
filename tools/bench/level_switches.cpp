#include "bench/level_switches.h"

#include <malloc.h>

#include <algorithm>

#include "desktop/fonts.h"
#include "desktop/offscreen.h"
#include "levels/levels.h"
#include "playtest/player.h"
#include "shared/chapter_loader.h"

namespace bench {
namespace {

constexpr const char* CHAPTERS[] = {"level1", "level2", "level3", "levelext"};
constexpr int LOADS = 5;
constexpr int SWITCHES = 100;
// Caches fill during these. Both counts are whole rounds of the chapters, so that like is compared with like.
constexpr int WARM_UP_SWITCHES = 12;

// The process's size would hide a leak for as long as it fits into memory that was freed before.
double HeapInUse() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

// Once warm the clip cache is full, but full means anything from its budget less a clip to its budget, as whole clips
// of up to a few megabytes come and go: two switches apart it may hold a megabyte or two more or less. What it holds
// within its budget is left out of the growth, and no more: what voices hold beyond the budget still counts.
double ClipsWithinBudget(const desktop::Speakers* speakers) {
  const desktop::ClipCache* clips = speakers ? speakers->clips() : nullptr;
  return clips ? static_cast<double>(std::min(clips->bytes(), clips->budget())) : 0;
}

}  // namespace

Worst MeasureChapterLoad(platform::AudioBackend* audio, const std::function<void(const std::string&, Seconds)>& each) {
  Worst slowest;
  for (const char* chapter : CHAPTERS) {
    playtest::Player player({.levels = GameLevels(), .audio = audio});
    player.Jump(chapter);
    const std::string last_step = player.level().chapter().progress_names().back();
    player.Jump(chapter, last_step);
    const auto load = [&player] {
      player.Close();
      player.Launch();
      return TimeOf([&player] { player.Continue(); });
    };
    const Seconds median = MedianOf(LOADS, load);
    if (each) each(chapter, median);
    slowest.Consider(median, chapter);
  }
  return slowest;
}

double MeasureMemoryGrowth(desktop::Speakers* speakers, platform::Vec2 size) {
  playtest::Player player({.levels = GameLevels(), .width = platform::WIDEST_FIELD, .audio = speakers});
  desktop::Offscreen offscreen(player.platform(), dynamic_cast<desktop::Fonts&>(player.platform().fonts()), size);
  const auto heap_after = [&](int switches) {
    for (int done = 0; done < switches; ++done) {
      player.Jump(CHAPTERS[done % std::size(CHAPTERS)]);
      offscreen.DrawFrame();
    }
    // A sound that is still being rendered would count as held.
    if (speakers) speakers->Settle();
    return HeapInUse() - ClipsWithinBudget(speakers);
  };
  const double before = heap_after(WARM_UP_SWITCHES);
  return heap_after(SWITCHES) - before;
}

}  // namespace bench
