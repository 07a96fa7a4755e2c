/*
 * Converts rendered float samples to 16-bit clips and keeps them by key against a byte budget.
 * Lookups and additions stamp entries from one rising counter, and trimming removes the lowest
 * stamp first. It takes no lock, so calls from several threads need one outside.
 */
#include "desktop/clip_cache.h"

#include <algorithm>

#include "sound/pcm.h"

namespace desktop {

std::shared_ptr<const Clip> ToClip(const std::vector<float>& samples) {
  auto clip = std::make_shared<Clip>();
  clip->samples.resize(samples.size());
  std::ranges::transform(samples, clip->samples.begin(), sound::ToSample16);
  return clip;
}

std::shared_ptr<const Clip> ClipCache::Find(const Key& key) {
  const auto found = entries_.find(key);
  if (found == entries_.end()) return nullptr;
  found->second.last_use = ++uses_;
  return found->second.clip;
}

std::vector<std::shared_ptr<const Clip>> ClipCache::Add(const Key& key, std::shared_ptr<const Clip> clip) {
  Entry& entry = entries_[key];
  std::vector<std::shared_ptr<const Clip>> gone;
  if (entry.clip) {
    // The old clip's size is taken off before the move empties its pointer.
    bytes_ -= entry.clip->bytes();
    gone.push_back(std::move(entry.clip));
  }
  bytes_ += clip->bytes();
  entry = {std::move(clip), ++uses_};
  // A clip that only the cache holds may leave at once, even the new one if it alone exceeds the
  // budget.
  for (auto& clip : Trim()) gone.push_back(std::move(clip));
  return gone;
}

std::vector<std::shared_ptr<const Clip>> ClipCache::Trim() {
  std::vector<std::shared_ptr<const Clip>> gone;
  while (bytes_ > budget_bytes_) {
    auto oldest = entries_.end();
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
      // A count of one means that the entry is the sole holder.
      const bool free_to_go = entry->second.clip.use_count() == 1;
      if (free_to_go && (oldest == entries_.end() || entry->second.last_use < oldest->second.last_use)) oldest = entry;
    }
    if (oldest == entries_.end()) break;  // everything is playing: the budget waits
    bytes_ -= oldest->second.clip->bytes();
    gone.push_back(std::move(oldest->second.clip));
    entries_.erase(oldest);
  }
  return gone;
}

}  // namespace desktop
