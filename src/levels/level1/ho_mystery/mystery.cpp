/*
 * Runs a search in which items from the panel are put back in their places, the key last. Build()
 * makes a panel item of each entry in ITEMS, whose action plays a sound, then the animation from
 * Placing(), then sets the end state from Placed(). Restore() applies Placed() alone for what is
 * already found. OfferKey() runs before opening and after each find, and holds the key back until
 * the others are placed.
 */
#include "levels/level1/ho_mystery/mystery.h"

#include "shared/interface/interface.h"

namespace level1 {
namespace {

using namespace kit;

struct Item {
  std::string_view name;
  std::string_view sound;

  std::string place() const { return Join("obj_mystery_", name, "_use"); }
  std::string used() const { return Join("obj_mystery_", name, "_used"); }
};

constexpr Item ITEMS[] = {
    {"star", "common/audio/level1/aud_use_star"},
    {"pen", "common/audio/level1/aud_use_pen"},
    {"head", "common/audio/level1/aud_use_smal_stuff"},
    {"shuttle", "common/audio/level1/aud_use_smal_stuff"},
    {"book", "common/audio/level1/aud_use_book"},
    {"comet", "common/audio/level1/aud_use_star"},
    {"arrow", "common/audio/level1/aud_use_arrows"},
    {"lens", "common/audio/level1/aud_use_finger"},
    {"lunarrover", "common/audio/level1/aud_use_lunar_rover"},
    {"stamp", "common/audio/level1/aud_use_stamp"},
    {"key", "common/audio/level1/aud_use_smal_key"},
};
// Eleven entries less the key make ten; the table must hold exactly one "key" for this to be
// right.
constexpr int BEFORE_KEY = std::ssize(ITEMS) - 1;

Step Placing(const Item& item) {
  if (item.name != "key") return FadeIn(item.used());
  // The key shows by 0.3 and rests until 0.6; then it fades out while the closed picture gives way
  // to the open one, all done at 0.9.
  return Together({Animate("obj_mystery_key_used", Prop::Alp, {{0, 0}, {0.3, 1}, {0.6, 1}, {0.9, 0}}),
                   Animate("spr_mystery_close", Prop::Alp, {{0, 1}, {0.6, 1}, {0.9, 0}}),
                   Animate("spr_mystery_open", Prop::Alp, {{0, 0}, {0.6, 0}, {0.9, 1}})});
}

// Has to give the whole end result by itself, because Restore() runs it without the animation.
Step Placed(const Item& item) {
  const Step placed = InOrder({Conceal(item.place()), Show(item.used())});
  if (item.name != "key") return placed;
  return InOrder({placed, Show("spr_mystery_open"), Delete("spr_mystery_close", "spr_mystery_key")});
}

}  // namespace

Mystery::Mystery(Level& level, Ending ending)
    : Search(level, {.name = "mystery",
                     .ending = ending,
                     .chapter = "level1",
                     .exit_room = "rm_study",
                     .gate = "gho_study_mystery",
                     .reward = "inv_keycard",
                     .display = TaskDisplay::Items}) {}

void Mystery::Build() {
  for (const Item& item : ITEMS) {
    AddPanelItem(std::string(item.name), item.place(), {Sound(item.sound), Placing(item), Placed(item)});
    obj(Join("itm_mystery_", item.name))
        .OnHover([this, item] { ui().PopupShow(Join("pop_mystery_", item.name)); }, [this] { ui().PopupHide(); })
        .On(Trigger::DragStart, [this] { Run({Sound("common/audio/aud_get")}); });
    BindHover(item.place(), platform::Cursor::Use);
    BindPress(item.place(), {Caption(Join("bbt_mystery_use_", item.name))});
  }
  Add(Hooks{.pre_open = {Call([this] { OfferKey(); })}});
}

void Mystery::Restore() {
  for (const Item& item : ITEMS) {
    if (IsFound(item.name)) Run({Placed(item)});
  }
}

void Mystery::AfterFind(const std::string&) { OfferKey(); }

void Mystery::OfferKey() {
  // With the key used the count is still ten or more, so going on would turn its icon and place
  // back on.
  if (IsFound("key")) return;
  // Nine finds keep the key's icon and place off; the tenth turns on both.
  const bool offered = finds() >= BEFORE_KEY;
  obj(Join("hub_int_itempanel_", stem().name(), "_key")).SetVisible(offered).SetInput(offered);
  obj("obj_mystery_key_use").SetInput(offered);
}

}  // namespace level1
