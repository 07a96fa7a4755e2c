#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/timing.h"
#include "platform/audio_mixer.h"
#include "platform/geometry.h"

namespace bench {

struct TickFigures {
  Seconds playthrough;
  Worst mean_tick;                            // of a room
  std::map<std::string, Seconds> mean_ticks;  // of every room that was seen for long enough
};

// The dearest switch into one room, and how much of it was the tick and how much the frame.
struct RoomEntry {
  Seconds tick{};
  Seconds frame{};
  bool on_black = false;  // the screen stood black until the frame was done
  Seconds total() const { return tick + frame; }
};

struct FrameFigures {
  Worst median_frame;         // of a room, zone or close-up
  Worst room_entry;           // the longest gap between two frames in a switch
  Worst room_entry_in_sight;  // the same where the frame shown through the gap was not all black
  Worst map_opening;          // the longest gap between two frames while the map opens
  std::vector<std::pair<Seconds, std::string>> screens;  // the median frame of each, slowest first
  std::map<std::string, RoomEntry> room_entries;         // by room
};

// Each plays the script once, on the widest screen: the first with nothing drawn, the second drawing in memory, in
// frames of `size` pixels or else one pixel to a field unit. Both play with the sound's back end, when one is given.
TickFigures MeasureTicks(const std::filesystem::path& script, platform::AudioBackend* audio);
FrameFigures MeasureFrames(const std::filesystem::path& script, platform::AudioBackend* audio,
                           platform::Vec2 size = {});

}  // namespace bench
