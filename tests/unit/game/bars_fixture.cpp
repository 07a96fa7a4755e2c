/*
 * Builds the "bars" chapter: a plain attic and two searches that lead back to it, one filling the
 * task panel and one the item panel. The constructor only registers a builder, which runs when the
 * level is loaded. A test can therefore still set extra_widgets_ and while_loading_ before it
 * calls Start(). Each search shows its panel in PreOpen() and hides it in PreClose().
 */
#include "unit/game/bars_fixture.h"

#include "levels/common/module.h"
#include "levels/common/searches.h"
#include "shared/chapter_loader.h"
#include "shared/progress.h"

namespace {

class Clutter final : public WithLogic<Location> {
 public:
  explicit Clutter(Level& level) : WithLogic(level, "ho_clutter") {}

  void Init() override { chapter().relation(name()).exitroom = "rm_attic"; }
  void PreOpen() override {
    // Only a search not yet started is set up; on a later visit a new set-up could undo what was
    // found. The panel below is filled on every visit.
    if (!progress().IsEventStart("win_clutter")) {
      searches().InitHo("clutter");
      searches().SetMarkedTask("clutter", "bell");
    }
    ui().TaskPanelShow({
        {.name = "owl", .hint = {{"spr_clutter_owl"}}},
        {.name = "coin", .count = 2, .hint = {{"spr_clutter_coin_1"}, {"spr_clutter_coin_2"}}},
        {.name = "bell", .marked = true, .hint = {{"obj_clutter_lid", "spr_clutter_bell"}, {"spr_clutter_bell"}}},
    });
  }
  void PreClose() override { ui().TaskPanelHide(); }
};

class Altar final : public Location {
 public:
  explicit Altar(Level& level) : Location(level, "ho_altar") {}

  void Init() override { chapter().relation(name()).exitroom = "rm_attic"; }
  void PreOpen() override {
    std::vector<HoPanelItem> items;
    // Nine items, "1" to "9".
    for (int i = 1; i <= 9; ++i) ui().ItemPanelItemAdd(items, Join(i));
    ui().ItemPanelShow(std::move(items));
  }
  void PreClose() override { ui().ItemPanelHide(); }
  // Tries to complete after every item, whichever it was; the panel itself decides whether all are
  // placed.
  void ItemFound(const std::string&) override { ui().ItemPanelTryToComplete(); }
};

}  // namespace

BarsTest::BarsTest() {
  options().levels["bars"] = [this](Level& level, const std::optional<std::string>& key) {
    using W = InterfaceWidget;
    // The widgets come before LevelLoad(), because a room's PreOpen() already uses the panels.
    Interface& ui = level.ui();
    ui.WidgetAdd(W::Inventory, 9);
    ui.WidgetAdd(W::TaskPanel, 10);
    ui.WidgetAdd(W::ItemPanel, 9);
    ui.WidgetAdd(W::Effects, 11);
    ui.WidgetAdd(W::Dialog_Task, 20);
    for (const W id : {W::BtnLock, W::Button_Task, W::Lock, W::DialogHo, W::Popup}) ui.WidgetAdd(id);
    for (const W id : extra_widgets_) ui.WidgetAdd(id);
    level.chapter().LevelLoad({.level = "bars",
                               .start_room = "rm_attic",
                               .rooms = {[](Level& level) { return std::make_unique<Location>(level, "rm_attic"); },
                                         [](Level& level) { return std::make_unique<Clutter>(level); },
                                         [](Level& level) { return std::make_unique<Altar>(level); }},
                               .progress_names_room = {{"win_clutter"}, {"win_altar"}}},
                              key);
    ui.KeyUpdate();
    // Runs last, with the rooms loaded and the interface updated; an empty function is skipped.
    if (while_loading_) while_loading_(ui);
  };
}
