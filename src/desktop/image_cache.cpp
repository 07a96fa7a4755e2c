/*
 * Keeps rasterised images by key and counts their bytes against a budget. Get stamps an image with
 * the current frame, and EndFrame uses the stamps to choose what goes, then starts the next frame.
 * Each path that adds or removes an entry must adjust `bytes_` too.
 */
#include "desktop/image_cache.h"

#include <algorithm>

namespace desktop {

const Image* ImageCache::Get(Key key, const std::function<Bitmap()>& rasterise) {
  auto found = entries_.find(key);
  if (found == entries_.end()) {
    Bitmap bitmap = rasterise();
    // An empty bitmap is kept as an entry without an image, so it is not rasterised again.
    Entry entry{.bytes = sizeof(Entry) + sizeof(Pixel) * bitmap.width() * bitmap.height()};
    if (!bitmap.empty()) entry.image = canvas_.Adopt(std::move(bitmap));
    bytes_ += entry.bytes;
    found = entries_.emplace(std::move(key), std::move(entry)).first;
  }
  found->second.last_frame = frame_;
  return found->second.image.get();
}

void ImageCache::EndFrame() {
  while (bytes_ > budget_bytes_) {
    const uint64_t oldest =
        std::ranges::min_element(entries_, {}, [](auto& entry) { return entry.second.last_frame; })->second.last_frame;
    // Everything left was drawn in this frame, so the cache stays over its budget.
    if (oldest == frame_) break;
    DropIf([oldest](const Key&, const Entry& entry) { return entry.last_frame == oldest; });
  }
  ++frame_;
}

size_t ImageCache::Room() const {
  size_t recent = 0;
  for (const auto& [key, entry] : entries_) {
    if (entry.last_frame + 1 >= frame_) recent += entry.bytes;
  }
  return recent < budget_bytes_ ? budget_bytes_ - recent : 0;
}

void ImageCache::Release(std::string_view res) {
  // Keys sort by name first, so all entries of one name lie together from here on.
  auto entry = entries_.lower_bound({.name = std::string(res), .scale = 0});
  while (entry != entries_.end() && entry->first.name == res) {
    bytes_ -= entry->second.bytes;
    entry = entries_.erase(entry);
  }
}

void ImageCache::ReleaseUnused() {
  DropIf([this](const Key&, const Entry& entry) { return entry.last_frame + 1 < frame_; });
}

void ImageCache::Clear() {
  entries_.clear();
  bytes_ = 0;
}

void ImageCache::DropIf(const std::function<bool(const Key&, const Entry&)>& unwanted) {
  std::erase_if(entries_, [&](const auto& entry) {
    if (!unwanted(entry.first, entry.second)) return false;
    bytes_ -= entry.second.bytes;
    return true;
  });
}

}  // namespace desktop
