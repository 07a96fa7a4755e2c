/*
 * Fills the shelves with the collectibles that the profile holds. Init binds every item by a key
 * of shelf and slot, such as 2_1, and ShowProfile uses the same key for the pictures and for the
 * saved record. Whether a shelf shows depends on the chapter being played, and whether an item
 * shows on its own record.
 */
#include "levels/menu/rm_collectibles/collectibles_page.h"

#include "levels/common/collectibles.h"
#include "shared/audio.h"
#include "shared/event_queue.h"
#include "shared/modes.h"
#include "shared/profile_state.h"

namespace menu {

namespace {

using common_impl::Collectibles, platform::Cursor;

constexpr const char* PERFORMANCE_EVENT = "update_performance_mode_collectibles";

}  // namespace

CollectiblesPage::CollectiblesPage(Level& level)
    : CollectionPage(level, "rm_collectibles",
                     {.music = MAIN_THEME,
                      .ambience = "common/audio/aud_collectibles_1_env",
                      .search_music_fade = 0.2,
                      .backdrop = "spr_collectibles_big_back"}) {}

void CollectiblesPage::Init() {
  for (int shelf = 1; shelf <= Collectibles::CHAPTERS; ++shelf) {
    for (int slot = 1; slot <= Collectibles::ITEMS_PER_CHAPTER; ++slot) BindItem(Join(shelf, "_", slot));
  }
  BindButton("obj_collectibles_btn_exit", "spr_collectibles_btn_exit_focus", [this] { HidePage(); });
  FreezeWhenReduced(PERFORMANCE_EVENT, "obj_collectibles_anims", common::INSTANT);
  obj("spr_collectibles_light_1").AnimateLooped(Prop::Alp, {{0, 0.5}, {1.5, 1}, {3, 0.5}});
}

void CollectiblesPage::BindItem(const std::string& item) {
  const Obj small = obj("obj_collectibles_item_" + item);
  const Obj big = obj("obj_collectibles_big_item_" + item);
  const auto hover = [this, focus = obj(small.name() + "_focus")](bool over) {
    modes().SetCursor(over ? Cursor::Hand : Cursor::Default);
    FadeFocus(focus, over);
    audio().PlaySfx(HOVER_SOUND);
  };
  small.OnHover([hover] { hover(true); }, [hover] { hover(false); });
  // The holder is the large picture's own parent, so the zoom leaves it in the same group.
  small.OnPress([this, small, big] { ZoomIn(small, big, big.parent()); });
  BindCursor(big.OnPress([this] { ZoomOut(); }), Cursor::Hand);
}

void CollectiblesPage::PreOpen() {
  // Serves the subscription made in Init, without which the animations would keep the state of the
  // previous visit.
  events().CallEventHandler(PERFORMANCE_EVENT);
  CollectionPage::PreOpen();
}

// The bonus chapter and the mystery room come after the three chapters.
int CollectiblesPage::ChapterReached() const {
  const std::string& playing = state().current_slot().common.chapter;
  // The last chapter is not tested, since it shares the result of falling through. While level2 is
  // played, shelves 1 and 2 count as reached; a name that matches no tested chapter, an empty one
  // included, opens every shelf.
  for (int number = 1; number < Collectibles::CHAPTERS; ++number) {
    if (playing == Join("level", number)) return number;
  }
  return Collectibles::CHAPTERS;
}

void CollectiblesPage::ShowProfile() {
  const ByName<bool>& done = state().collect.done;
  for (int shelf = 1; shelf <= Collectibles::CHAPTERS; ++shelf) {
    const bool reached = shelf <= ChapterReached();
    obj(Join("spr_collectibles_", shelf, "_back")).SetVisible(reached);
    obj(Join("obj_collectibles_", shelf)).SetVisible(reached).SetInput(reached);

    for (int slot = 1; slot <= Collectibles::ITEMS_PER_CHAPTER; ++slot) {
      const std::string item = Join(shelf, "_", slot);
      const auto record = done.find("get_collect_item_" + item);
      // A missing record counts as not taken, the same as one that is false.
      const bool taken = record != done.end() && record->second;
      obj("obj_collectibles_item_" + item).SetVisible(taken).SetInput(taken);
      // On a reached shelf a slot shows either the item or its backing, never both; on one not
      // reached the backing stays hidden.
      obj(Join("spr_collectibles_item_", item, "_back")).SetVisible(reached && !taken);
    }
  }
}

}  // namespace menu
