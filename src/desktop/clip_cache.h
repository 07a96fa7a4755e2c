#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio_mixer.h"
#include "sound/pages.h"

namespace desktop {

// A sound worked out in full, as the device plays it: interleaved stereo samples of 16 bits.
struct Clip {
  sound::Samples16 samples;

  size_t bytes() const { return samples.size() * sizeof(int16_t); }
};

// From samples in -1..1; what lies beyond is clipped.
std::shared_ptr<const Clip> ToClip(const std::vector<float>& samples);

// Keeps clips for playing again, within a budget. Over it, the clip asked for longest ago goes first, but never one
// that is still held outside the cache, as a voice holds what it plays.
class ClipCache {
 public:
  struct Key {
    std::string path;
    platform::Channel channel = platform::Channel::Sfx;
    bool loop = false;  // a loop is rendered to join up with itself

    friend auto operator<=>(const Key&, const Key&) = default;
  };

  explicit ClipCache(size_t budget_bytes) : budget_bytes_(budget_bytes) {}

  // Null when the clip is not kept. Counts as a use.
  std::shared_ptr<const Clip> Find(const Key& key);
  bool Contains(const Key& key) const { return entries_.contains(key); }
  // Both return the clips that have left, for the caller to free where freeing holds nothing up.
  // Replaces a clip of that key, and makes room.
  std::vector<std::shared_ptr<const Clip>> Add(const Key& key, std::shared_ptr<const Clip> clip);
  // Drops what is over the budget and free to go; for after a holder has let go of its clips.
  std::vector<std::shared_ptr<const Clip>> Trim();

  size_t bytes() const { return bytes_; }
  size_t budget() const { return budget_bytes_; }

 private:
  struct Entry {
    std::shared_ptr<const Clip> clip;
    uint64_t last_use = 0;
  };

  size_t budget_bytes_;
  size_t bytes_ = 0;
  uint64_t uses_ = 0;
  std::map<Key, Entry> entries_;
};

}  // namespace desktop
