#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "levels/common/achievements.h"
#include "levels/common/hints.h"
#include "levels/common/items.h"
#include "levels/levels.h"
#include "platform/display.h"
#include "shared/interface/interface.h"
#include "shared/navigation.h"
#include "support/game_test.h"

namespace {

bool Meet(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

constexpr double SHADOW_SLACK = 2;

std::string Describe(const Rect& r) { return Join(r.x, ",", r.y, " ", r.w, "x", r.h); }

// The box around everything drawn in a notice; a highlight that is faded out, or the arrow of a tutorial page that
// points at the notice, does not count.
void Extend(const Obj& tree, std::optional<Rect>& box) {
  if (!tree.visible() || tree.alp() == 0 || tree.name().starts_with("spr_int_tutorial_arrow")) return;
  if (const auto bounds = tree.ScreenBounds()) {
    if (!box) {
      box = bounds;
    } else {
      const double right = std::max(box->x + box->w, bounds->x + bounds->w);
      const double bottom = std::max(box->y + box->h, bounds->y + bounds->h);
      box->x = std::min(box->x, bounds->x);
      box->y = std::min(box->y, bounds->y);
      box->w = right - box->x;
      box->h = bottom - box->y;
    }
  }
  for (const Obj& child : tree.children()) Extend(child, box);
}

// What a press or a drag reaches in a tree.
void Targets(const Obj& tree, std::vector<Obj>& found) {
  if (!tree.visible() || !tree.active() || !tree.input()) return;
  if ((tree.handler(Trigger::Press) || tree.handler(Trigger::DragStart) || tree.drag()) && tree.ScreenBounds()) {
    found.push_back(tree);
  }
  for (const Obj& child : tree.children()) Targets(child, found);
}

double SharedArea(const Rect& a, const Rect& b) {
  const double w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const double h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

class NoticeCoverTest : public GameTest, public testing::WithParamInterface<double> {
 protected:
  NoticeCoverTest() : GameTest(GameLevels()) {}

  // All four notices up at once, as when one find earns a fragment, a collectible and an achievement together: the
  // boxes of their panels once they have slid in, before they leave again.
  std::vector<Rect> NoticesUp() {
    level().ui().ShowAchievements(common_impl::Achievements::List().front().name);
    level().ui().ShowCollectible("1_1");
    level().ui().ShowPhotoFragment(1, 1);
    level().ui().ShowMorph(1);
    Wait(0.8);
    std::vector<Rect> panels;
    for (const char* panel : {"obj_int_achievements", "obj_int_button_collectibles", "obj_int_button_collectibles2",
                              "obj_int_button_morph"}) {
      std::optional<Rect> box;
      Extend(obj(panel), box);
      if (box) panels.push_back(*box);
    }
    return panels;
  }

  // The press as its gate would take it, wherever the story stands.
  bool OpenThrough(const std::string& gate, const std::string& zone) {
    const Obj door = obj(gate);
    if (!door.Exists() || !door.handler(Trigger::Press)) return false;
    door.handler(Trigger::Press)(door);
    Play("dismiss");
    return level().navigation().GetCurrentSubRoom() == zone;
  }

  // A notice takes a press meant for what lies beneath it. A place to drop an item may reach in under one, as long as
  // nearly all of it stays free.
  void ExpectFree(const std::string& zone, const std::vector<Rect>& notices) {
    std::vector<Obj> targets;
    Targets(obj(zone), targets);
    for (const Obj& target : targets) {
      const Rect box = *target.ScreenBounds();
      for (const Rect& notice : notices) {
        EXPECT_LE(SharedArea(box, notice), 0.1 * box.w * box.h)
            << zone << ": " << target.name() << " at " << Describe(box) << " lies under " << Describe(notice);
      }
    }
  }

  void ExpectClear(const std::string& where, const Obj& button, const std::vector<Rect>& notices) {
    const Rect box = *button.ScreenBounds();
    for (const Rect& notice : notices) {
      EXPECT_FALSE(Meet(box, notice)) << where << ": the close button at " << Describe(box) << " lies under "
                                      << Describe(notice);
    }
  }
};

// Every zone of the story, opened through its gate, and the item close-up: with the notices up, the close button is
// free, and so is what the zone holds.
TEST_P(NoticeCoverTest, NoNoticeCoversAClosePlace) {
  options().width = GetParam();
  for (const char* chapter : {"level1", "level2", "level3", "levelext"}) {
    Jump(chapter);
    Play("dismiss");
    const std::vector<Rect> notices = NoticesUp();
    ASSERT_EQ(notices.size(), 4u) << chapter;
    // Each stands whole on the screen, but for the edge of a shadow.
    const double offset = platform().display().wide_offset();
    const Rect screen{-offset - SHADOW_SLACK, -SHADOW_SLACK, 1024 + 2 * (offset + SHADOW_SLACK),
                      768 + 2 * SHADOW_SLACK};
    for (const Rect& notice : notices) {
      EXPECT_TRUE(notice.x >= screen.x && notice.y >= screen.y && notice.x + notice.w <= screen.x + screen.w &&
                  notice.y + notice.h <= screen.y + screen.h)
          << chapter << ": " << Describe(notice) << " is cut by the screen's edge";
    }
    // Up together, they lie clear of one another and of the buttons along the screen's edges.
    std::vector<Rect> fixed;
    std::string hidden;
    for (const char* button : {"int_button_map_impl", "int_button_menu_impl", "int_button_hint_impl",
                               "int_button_skip_impl", "int_inventory_impl", "int_button_phone"}) {
      std::optional<Rect> box;
      if (const Obj tree = obj(button); tree.Exists()) Extend(tree, box);
      if (box) {
        fixed.push_back(*box);
      } else {
        hidden += Join(" ", button);
      }
    }
    EXPECT_GE(fixed.size(), 4u) << chapter << ", not on screen:" << hidden;
    for (size_t i = 0; i < notices.size(); ++i) {
      for (size_t j = i + 1; j < notices.size(); ++j) {
        EXPECT_FALSE(Meet(notices[i], notices[j]))
            << chapter << ": " << Describe(notices[i]) << " meets " << Describe(notices[j]);
      }
      for (const Rect& button : fixed) {
        EXPECT_FALSE(Meet(notices[i], button))
            << chapter << ": " << Describe(notices[i]) << " meets " << Describe(button);
      }
    }

    std::set<std::string> seen;
    std::string close_up;
    int opened = 0;
    for (const auto& [flag, record] : logic().hints().records()) {
      if (record.room == common_impl::IN_CLOSE_UP) {
        close_up = record.zz_gate;
        continue;
      }
      if (!record.zz.starts_with("zz_") || !seen.insert(record.zz + "/" + record.subzz).second) continue;
      level().navigation().CloseSubRoomAll();
      Settle();
      if (!OpenThrough(record.zz_gate, record.zz)) continue;
      std::string zone = record.zz;
      if (!record.subzz.empty() && OpenThrough(record.subzz_gate, record.subzz)) zone = record.subzz;
      ++opened;
      ExpectClear(zone, obj("obj_int_frame_subroom_button_" + zone), notices);
      ExpectFree(zone, notices);
    }
    EXPECT_EQ(opened, std::ssize(seen)) << chapter << ": every zone opens through its gate";

    if (!close_up.empty()) {
      logic().items().ShowDeployInv(close_up);
      Settle();
      ASSERT_TRUE(obj("spr_int_deploy_inv_close").visible()) << close_up;
      ExpectClear(close_up, obj("spr_int_deploy_inv_close"), notices);
      ExpectFree("obj_int_deploy_inv", notices);
      logic().items().HideDeployInv();
      Settle();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Widths, NoticeCoverTest, testing::Values(1024.0, 1366.0));

}  // namespace
