// Every search hides its objects among others, and each must still show enough of itself to be found by eye: here each
// object that a player could press is weighed by how much of its own drawing the frame shows, at both widths.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

#include "desktop/fonts.h"
#include "desktop/offscreen.h"
#include "levels/levels.h"
#include "platform/display.h"
#include "platform/node.h"
#include "support/game_test.h"

namespace {

using desktop::Pixel;
using desktop::PixelBox;

struct Search {
  const char* chapter;
  const char* stem;
};

constexpr Search SEARCHES[] = {
    {"level1", "glovecompartment"}, {"level1", "mystery"},      {"level1", "narrative"},
    {"level1", "starroom"},         {"level2", "drawer"},       {"level2", "garage"},
    {"level2", "refridgerating"},   {"level2", "vase"},         {"level3", "body"},
    {"level3", "posters"},          {"level3", "superfight_3"}, {"level3", "warehouses"},
    {"levelext", "blazon"},         {"levelext", "commercial"}, {"levelext", "evidence_4"},
    {"levelext", "microscopic"},
};

// Less than this, and an object is too far under the others to be found by looking.
constexpr double LEAST_SHARE_SEEN = 0.35;
// Less than this, and it counts as partly covered.
constexpr double WHOLLY_SEEN = 0.97;

class SearchSight : public GameTest, public testing::WithParamInterface<std::tuple<Search, int>> {
 protected:
  SearchSight() : GameTest(GameLevels()) { options().width = std::get<1>(GetParam()); }

  std::string host() const { return Join("ho_", std::get<0>(GetParam()).stem); }

  bool InSearch(const Obj& object) {
    for (Obj link = object; link.Exists(); link = link.parent()) {
      if (link.name() == host()) return true;
    }
    return false;
  }

  // The pixels of the object's box that differ between the frame with it and the frame without it.
  int Changed(const Obj& object, PixelBox box) {
    const auto pixels = [&] {
      const desktop::Bitmap& frame = offscreen_->DrawFrame();
      std::vector<Pixel> out;
      out.reserve(static_cast<size_t>(box.width()) * box.height());
      for (int y = box.top; y < box.bottom; ++y)
        out.insert(out.end(), frame.row(y) + box.left, frame.row(y) + box.right);
      return out;
    };
    const std::vector<Pixel> with = pixels();
    const double alp = object.alp();
    object.SetAlp(0);
    const std::vector<Pixel> without = pixels();
    object.SetAlp(alp);
    int changed = 0;
    for (size_t i = 0; i < with.size(); ++i) {
      int difference = 0;
      for (int shift = 0; shift < 24; shift += 8) {
        difference +=
            std::abs(static_cast<int>((with[i] >> shift) & 0xff) - static_cast<int>((without[i] >> shift) & 0xff));
      }
      if (difference > 24) ++changed;
    }
    return changed;
  }

  // Hides whatever is drawn over the object in each of its ancestors up to `last`, and gives what it hid.
  static std::vector<Obj> HideAbove(const Obj& object, const Obj& last) {
    std::vector<Obj> hidden;
    for (Obj link = object; link != last && link.parent().Exists(); link = link.parent()) {
      const auto& order = link.parent().node()->ChildrenInDrawOrder();
      const auto above = std::ranges::find(order, link.node()) + 1;
      for (const Obj& sibling : link.parent().children()) {
        if (!sibling.visible() || std::find(above, order.end(), sibling.node()) == order.end()) continue;
        sibling.SetVisible(false);
        hidden.push_back(sibling);
      }
    }
    return hidden;
  }

  // The share of the object's own drawing that the search shows: what changes when it is taken away, against what
  // changes when it is taken away with nothing of the search drawn over it. The interface's passing notices are left
  // out of both. Nothing for an object that draws nothing.
  std::optional<double> ShareSeen(const Obj& object) {
    if (!offscreen_) {
      offscreen_.emplace(platform(), dynamic_cast<desktop::Fonts&>(platform().fonts()));
    }
    const auto bounds = object.ScreenBounds();
    if (!bounds || object.res().empty()) return std::nullopt;
    const double wide = platform().display().wide_offset();
    const PixelBox box =
        PixelBox::Of({bounds->x + wide, bounds->y, bounds->w, bounds->h})
            .Within({0, 0, static_cast<int>(platform().display().width()), static_cast<int>(platform::FIELD_HEIGHT)});
    if (box.empty()) return std::nullopt;

    const Obj search = obj(host());
    const std::vector<Obj> interface = HideAbove(search, Obj());
    const int in_scene = Changed(object, box);
    const std::vector<Obj> covers = HideAbove(object, search);
    const int alone = Changed(object, box);
    for (const auto& hidden : {covers, interface}) {
      for (const Obj& sibling : hidden) sibling.SetVisible(true);
    }
    if (alone == 0) return std::nullopt;
    return static_cast<double>(in_scene) / alone;
  }

  void Weigh(const Obj& object) {
    if (seen_.contains(object.name()) || !InSearch(object)) return;
    const auto share = ShareSeen(object);
    if (!share) {
      // A press area that shows nothing until it is pressed lies over the picture that is looked for.
      const Obj parent = object.parent();
      if (parent.name() != host() && !parent.name().empty()) Weigh(parent);
      return;
    }
    seen_[object.name()] = *share;
    // The narrower screen crops the field at both sides; nothing to find may lie in the cut.
    const auto bounds = object.ScreenBounds();
    const double wide = platform().display().wide_offset();
    EXPECT_TRUE(bounds->x >= -wide && bounds->x + bounds->w <= platform().display().width() - wide)
        << object.name() << " is cut off at " << bounds->x << " to " << bounds->x + bounds->w;
  }

  // Everything of the search that takes a press at this moment.
  void WeighAllWithinReach(const Obj& from) {
    for (const Obj& child : from.children()) {
      if (!child.name().empty() && CanReach(child.name())) Weigh(child);
      WeighAllWithinReach(child);
    }
  }

  std::optional<desktop::Offscreen> offscreen_;
  std::map<std::string, double> seen_;
};

TEST_P(SearchSight, EveryObjectToPressShowsEnoughOfItselfAmongTheClutter) {
  const auto& [search, width] = GetParam();
  Jump(search.chapter, Join("win_", search.stem));
  Goto(host());
  Play("dismiss");  // the first search's tutorial
  WeighAllWithinReach(obj(host()));
  options().before_press = [this](std::string_view name) {
    if (!name.empty()) Weigh(obj(name));
  };
  Play("solve");
  options().before_press = nullptr;

  ASSERT_FALSE(seen_.empty());
  int covered = 0;
  std::pair<std::string, double> least{"", 1};
  for (const auto& [name, share] : seen_) {
    EXPECT_GE(share, LEAST_SHARE_SEEN) << name << " is hidden under the others";
    if (share < WHOLLY_SEEN) ++covered;
    if (share < least.second) least = {name, share};
  }
  std::printf("%s at %d: %zu to press, %d partly covered, the least seen %s at %.2f\n", host().c_str(), width,
              seen_.size(), covered, least.first.c_str(), least.second);
}

std::string NameOf(const testing::TestParamInfo<std::tuple<Search, int>>& info) {
  return Join(std::get<0>(info.param).stem, "_", std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Searches, SearchSight,
                         testing::Combine(testing::ValuesIn(SEARCHES), testing::Values(1024, 1366)), NameOf);

}  // namespace
