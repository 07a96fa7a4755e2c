#include "platform/picture.h"

#include <algorithm>

namespace platform {

void PictureCatalog::Promise(const Picture& picture, const std::function<Picture(const Picture& given)>& make) {
  const auto [entry, added] = pictures_.try_emplace(picture.res, picture);
  if (added) promises_.try_emplace(entry->first, make);
}

void PictureCatalog::Ready(const Picture& picture) {
  if (promises_.empty()) return;
  std::vector<const Picture*> seen;  // a picture that uses itself is the painter's to report
  const auto ready = [&](const auto& self, const Picture& one) -> void {
    if (std::ranges::count(seen, &one) > 0) return;
    seen.push_back(&one);
    const auto entry = pictures_.find(one.res);
    const auto promise = promises_.find(one.res);
    if (promise != promises_.end() && entry != pictures_.end() && &entry->second == &one) {
      // Taken out first: what it reads may look for this picture, and then finds what was given.
      const std::function<Picture(const Picture&)> make = std::move(promise->second);
      promises_.erase(promise);
      Picture made = make(one);
      made.res = entry->first;
      entry->second = std::move(made);  // `one` is that entry, so it now holds what was made
    }
    for (const Layer& layer : one.layers) {
      if (layer.shape != Layer::Shape::Use) continue;
      if (const Picture* used = Find(layer.text)) self(self, *used);
    }
  };
  ready(ready, picture);
}

}  // namespace platform
