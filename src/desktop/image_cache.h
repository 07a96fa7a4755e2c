#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "desktop/canvas.h"

namespace desktop {

// Keeps what has been rasterised. Over its budget it drops the images that have gone undrawn the longest, but never
// one of the latest frame.
class ImageCache {
 public:
  struct Key {
    std::string name;  // a resource path, or a line of text
    enum class Kind { Picture, Text } kind = Kind::Picture;
    double scale = 1;
    int variant = 0;

    friend auto operator<=>(const Key&, const Key&) = default;
  };

  ImageCache(Canvas& canvas, size_t budget_bytes) : canvas_(canvas), budget_bytes_(budget_bytes) {}

  // Null when there is nothing to draw. Valid until the frame ends.
  const Image* Get(Key key, const std::function<Bitmap()>& rasterise);
  bool Holds(const Key& key) const { return entries_.contains(key); }
  // What is kept for the key, if anything, without counting it as drawn.
  const Image* Kept(const Key& key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : found->second.image.get();
  }
  // Counts what is kept for the key, if anything, as drawn in this frame.
  void Keep(const Key& key) {
    if (const auto found = entries_.find(key); found != entries_.end()) found->second.last_frame = frame_;
  }
  // Counts it as drawn in the frame before, unless it was drawn since: over the budget, it goes only after all that
  // went undrawn longer, but before what the latest frame drew.
  // Whether it is kept.
  bool KeepIfRoom(const Key& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return false;
    if (frame_ > 0) found->second.last_frame = std::max(found->second.last_frame, frame_ - 1);
    return true;
  }
  // What the budget leaves beside the images drawn or kept in this frame and the one before: over the budget, the
  // others go first, so that room may be taken from them.
  size_t Room() const;
  void EndFrame();

  void Release(std::string_view res);
  // Drops all that the latest frame did not draw.
  void ReleaseUnused();
  void Clear();

 private:
  struct Entry {
    std::unique_ptr<Image> image;
    size_t bytes = 0;
    uint64_t last_frame = 0;
  };

  void DropIf(const std::function<bool(const Key&, const Entry&)>& unwanted);

  Canvas& canvas_;
  size_t budget_bytes_;
  size_t bytes_ = 0;
  uint64_t frame_ = 0;
  std::map<Key, Entry> entries_;
};

}  // namespace desktop
