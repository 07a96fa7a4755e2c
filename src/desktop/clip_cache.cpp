#include "desktop/clip_cache.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace desktop {

std::shared_ptr<const Clip> ToClip(const std::vector<float>& samples) {
  constexpr float FULL_SCALE = std::numeric_limits<int16_t>::max();
  auto clip = std::make_shared<Clip>();
  clip->samples.resize(samples.size());
  std::ranges::transform(samples, clip->samples.begin(), [](float sample) {
    return static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * FULL_SCALE));
  });
  return clip;
}

std::shared_ptr<const Clip> ClipCache::Find(const Key& key) {
  const auto found = entries_.find(key);
  if (found == entries_.end()) return nullptr;
  found->second.last_use = ++uses_;
  return found->second.clip;
}

void ClipCache::Add(const Key& key, std::shared_ptr<const Clip> clip) {
  Entry& entry = entries_[key];
  if (entry.clip) bytes_ -= entry.clip->bytes();
  bytes_ += clip->bytes();
  entry = {std::move(clip), ++uses_};
  Trim();
}

void ClipCache::Trim() {
  while (bytes_ > budget_bytes_) {
    auto oldest = entries_.end();
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
      const bool free_to_go = entry->second.clip.use_count() == 1;
      if (free_to_go && (oldest == entries_.end() || entry->second.last_use < oldest->second.last_use)) oldest = entry;
    }
    if (oldest == entries_.end()) return;  // everything is playing: the budget waits
    bytes_ -= oldest->second.clip->bytes();
    entries_.erase(oldest);
  }
}

}  // namespace desktop
