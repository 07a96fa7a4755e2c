/*
 * Builds an interface widget from its id: one switch picks the class, names the root object and,
 * for some, adds a function that makes the look. Many classes from `shared/interface` keep
 * behaviour and appearance apart, which is why their rows pass `LookOf`; classes from `interface`
 * are handed no look. Nothing is stored here, so a second call with the same id makes a second
 * widget, and the caller owns what it gets. An id that matches no row leaves the switch and ends
 * in null.
 */
#include "interface/widget_table.h"

// Bars and input lock.
#include "interface/button_task.h"
#include "interface/dialog_task.h"
#include "interface/input_lock.h"
#include "shared/interface/button_lock.h"
#include "shared/interface/complex_inv.h"
#include "shared/interface/effects.h"
#include "shared/interface/inventory.h"
#include "shared/interface/item_panel.h"
#include "shared/interface/task_header.h"
#include "shared/interface/task_panel.h"

// Window stack.
#include "shared/interface/window_stack.h"

// Buttons, frames and overlays.
#include "interface/counter_badge.h"
#include "interface/deploy_inv.h"
#include "interface/dialog_hint.h"
#include "interface/journal.h"
#include "interface/mini_ho_list.h"
#include "interface/puzzle_help.h"
#include "shared/interface/black_bar_text.h"
#include "shared/interface/frame_subroom.h"
#include "shared/interface/map_shell.h"
#include "shared/interface/panel_notification.h"
#include "shared/interface/pause_overlay.h"
#include "shared/interface/popup.h"
#include "shared/interface/push_button.h"
#include "shared/interface/recharge_button.h"
#include "shared/interface/strategy_guide.h"
#include "shared/interface/tutorial_box.h"

// Dialogs and notices.
#include "interface/morph_notice.h"
#include "interface/phone.h"
#include "interface/slide_in_notice.h"
#include "shared/interface/dialog_character.h"
#include "shared/interface/dialog_ho.h"
#include "shared/interface/dialog_story.h"
#include "shared/interface/dialog_video.h"
#include "shared/interface/text_box.h"

// The looks of the base widgets.
#include "interface/black_bar_text_look.h"
#include "interface/dialog_looks.h"
#include "interface/effects_look.h"
#include "interface/frame_subroom_look.h"
#include "interface/inventory_look.h"
#include "interface/map_look.h"
#include "interface/panel_notification_look.h"
#include "interface/pause_look.h"
#include "interface/popup_look.h"
#include "interface/push_button_look.h"
#include "interface/recharge_button_look.h"
#include "interface/slot_bar_look.h"
#include "interface/strategy_guide_look.h"
#include "interface/task_header_look.h"
#include "interface/task_panel_look.h"
#include "interface/tutorial_box_look.h"

// Spare widgets and cheat panels.
#include "interface/device_button.h"
#include "interface/freezing_gauge.h"
#include "interface/loupe_overlay.h"
#include "interface/panorama_slider.h"
#include "interface/phone_button.h"
#include "interface/timer_gauge.h"
#include "interface/visor_button.h"
#include "levels/common/cheater_ios/cheater_ios.h"
#include "shared/cheater/cheater.h"

namespace {

// Makes a base widget's look of this widget set, for the base to call with itself.
template <class TLook>
constexpr auto LookOf = [](auto& base) { return std::make_unique<TLook>(base); };

}  // namespace

// Each row names the widget's class and its root object, and hands a base widget the look that it is paired with.
// Twins share a class and pass it what tells them apart.
std::unique_ptr<Widget> MakeWidget(Level& level, InterfaceWidget id) {
  using std::make_unique;
  // clang-format off
  switch (id) {
    // Bars and input lock.
    case InterfaceWidget::Lock: return make_unique<InputLock>(level, "int_lock");
    // Only the function is passed, not a finished look: `make_unique<EffectsLookImpl>` has to wait
    // until it is called with the widget, since a look is built from an existing base.
    case InterfaceWidget::Effects: return make_unique<Effects>(level, "int_effects", LookOf<EffectsLookImpl>);
    case InterfaceWidget::Inventory: return make_unique<Inventory>(level, "int_inventory", LookOf<InventoryLookImpl>);
    // Comes from `shared/interface` like its neighbours, but is given no look; `ComplexInv` and
    // `WindowStack` are built the same way.
    case InterfaceWidget::BtnLock: return make_unique<ButtonLock>(level, "int_button_lock");
    case InterfaceWidget::ComplexInv: return make_unique<ComplexInv>(level, "int_complex_inv");
    case InterfaceWidget::TaskPanel: return make_unique<TaskPanel>(level, "int_taskpanel", LookOf<TaskPanelLookImpl>);
    // The root names are written out because they do not follow from the ids: `ItemPanel` has
    // `int_itempanel` in one word, while `BtnLock` has `int_button_lock`.
    case InterfaceWidget::ItemPanel: return make_unique<ItemPanel>(level, "int_itempanel", LookOf<ItemPanelLookImpl>);
    case InterfaceWidget::TaskHeader: return make_unique<TaskHeader>(level, "int_taskheader", LookOf<TaskHeaderLookImpl>);
    case InterfaceWidget::Button_Task: return make_unique<ButtonTask>(level, "int_button_task");
    case InterfaceWidget::Dialog_Task: return make_unique<DialogTask>(level, "int_dialog_task");

    // Window stack.
    case InterfaceWidget::Window: return make_unique<WindowStack>(level, "int_window");

    // Buttons, frames and overlays.
    case InterfaceWidget::BtnHint: return make_unique<RechargeButton>(level, "int_button_hint", id, LookOf<RechargeButtonLookImpl>);
    // Twin of the hint button: same class, same look, another root. It passes on `id` itself, so a
    // row copied for a new twin cannot keep the constant of the old one.
    case InterfaceWidget::BtnSkip: return make_unique<RechargeButton>(level, "int_button_skip", id, LookOf<RechargeButtonLookImpl>);
    // The five push buttons, from guide to reset, are told apart only by root and `id`; a
    // difference in behaviour or picture has to be chosen from those.
    case InterfaceWidget::BtnGuide: return make_unique<PushButton>(level, "int_button_guide", id, LookOf<PushButtonLookImpl>);
    case InterfaceWidget::BtnInfo: return make_unique<PushButton>(level, "int_button_info", id, LookOf<PushButtonLookImpl>);
    case InterfaceWidget::BtnMap: return make_unique<PushButton>(level, "int_button_map", id, LookOf<PushButtonLookImpl>);
    case InterfaceWidget::BtnMenu: return make_unique<PushButton>(level, "int_button_menu", id, LookOf<PushButtonLookImpl>);
    case InterfaceWidget::BtnReset: return make_unique<PushButton>(level, "int_button_reset", id, LookOf<PushButtonLookImpl>);
    case InterfaceWidget::FrameSubroom: return make_unique<FrameSubroom>(level, "int_frame_subroom", LookOf<FrameSubroomLookImpl>);
    case InterfaceWidget::Popup: return make_unique<Popup>(level, "int_popup", LookOf<PopupLookImpl>);
    case InterfaceWidget::BlackBarText: return make_unique<BlackBarText>(level, "int_blackbartext", LookOf<BlackBarTextLookImpl>);
    // `TutorialBoxLookImpl` takes a `TutorialBox&`, and the generic lambda in `LookOf` is compiled
    // against the base it is called with, so a look that cannot be built from that base fails to
    // compile. The look keeps the reference and must not outlive the widget.
    case InterfaceWidget::Tutorial: return make_unique<TutorialBox>(level, "int_tutorial", LookOf<TutorialBoxLookImpl>);
    case InterfaceWidget::Deploy_Inv: return make_unique<DeployInv>(level, "int_deploy_inv");
    case InterfaceWidget::Counter: return make_unique<CounterBadge>(level, "int_button_counter");
    // Twins again, this time without a look. The two rows make separate objects, so neither shares
    // its instance members with the other.
    case InterfaceWidget::MiniHO: return make_unique<MiniHoList>(level, "int_button_mini_ho", id);
    case InterfaceWidget::DeployMiniHO: return make_unique<MiniHoList>(level, "int_deploy_mini_ho", id);
    case InterfaceWidget::Dialog_Hint: return make_unique<DialogHint>(level, "int_dialog_hint");
    // The id and the class differ in name here: the map is a `MapShell`, paired with
    // `MapLookImpl`.
    case InterfaceWidget::Map: return make_unique<MapShell>(level, "int_map", LookOf<MapLookImpl>);
    case InterfaceWidget::StrategyGuide: return make_unique<StrategyGuide>(level, "int_strategy_guide", LookOf<StrategyGuideLookImpl>);
    case InterfaceWidget::Pause: return make_unique<PauseOverlay>(level, "int_pause", LookOf<PauseLookImpl>);
    case InterfaceWidget::PanelNotification: return make_unique<PanelNotification>(level, "int_panel_notification", LookOf<PanelNotificationLookImpl>);
    // `Diary` gives the id and the root their name, but the class is `Journal`.
    case InterfaceWidget::Diary: return make_unique<Journal>(level, "int_diary");
    case InterfaceWidget::Puzzle_Help: return make_unique<PuzzleHelp>(level, "int_puzzlehelp");

    // Dialogs and notices.
    case InterfaceWidget::Dialog: return make_unique<TextBox>(level, "int_dialog", LookOf<TextBoxLookImpl>);
    // The dialogs have a class and a look each, unlike the twin buttons, so they need no `id` to
    // tell them apart.
    case InterfaceWidget::DialogCharacter: return make_unique<DialogCharacter>(level, "int_dialog_character", LookOf<DialogCharacterLookImpl>);
    case InterfaceWidget::DialogStory: return make_unique<DialogStory>(level, "int_dialog_story", LookOf<DialogStoryLookImpl>);
    case InterfaceWidget::DialogVideo: return make_unique<DialogVideo>(level, "int_dialog_video", LookOf<DialogVideoLookImpl>);
    case InterfaceWidget::DialogHo: return make_unique<DialogHo>(level, "int_dialog_ho", LookOf<DialogHoLookImpl>);
    case InterfaceWidget::Phone: return make_unique<Phone>(level, "int_phone");
    case InterfaceWidget::Achievements: return make_unique<AchievementNotice>(level, "int_achievements");
    case InterfaceWidget::Collectibles: return make_unique<CollectibleNotice>(level, "int_button_collectibles");
    // Not a twin of the row above, in spite of the number: it has a class of its own and so gets
    // no `id`.
    case InterfaceWidget::Collectibles2: return make_unique<PhotoFragmentNotice>(level, "int_button_collectibles2");
    case InterfaceWidget::Morph: return make_unique<MorphNotice>(level, "int_button_morph");

    // Spare widgets and cheat panels.
    case InterfaceWidget::Slider: return make_unique<PanoramaSlider>(level, "int_slider");
    case InterfaceWidget::Btn_Phone: return make_unique<PhoneButton>(level, "int_button_phone");
    // `TimerGauge::ID` holds the same enumerator, and the two have to be changed together. Making
    // the gauge starts no clock: that waits for `Show`.
    case InterfaceWidget::Button_Timer: return make_unique<TimerGauge>(level, "int_button_timer");
    // Leaves here with an empty `event_list` and no `switch_view`. Until the table has rows, a
    // press finds no room of use and merely unfolds the message.
    case InterfaceWidget::Btn_Visor: return make_unique<VisorButton>(level, "int_button_visor");
    case InterfaceWidget::Mask: return make_unique<FreezingGauge>(level, "int_mask");
    case InterfaceWidget::Loupe: return make_unique<LoupeOverlay>(level, "int_loupe");
    case InterfaceWidget::Apparat: return make_unique<DeviceButton>(level, "int_button_apparat");
    case InterfaceWidget::Cheater: return make_unique<Cheater>(level, "int_cheater");
    // The one root without the `int_` prefix. The rows end without a `default`, which lets a
    // compiler's switch warning point to an enumerator that has no row.
    case InterfaceWidget::CheaterIos: return make_unique<CheaterIos>(level, "cheater_ios");
  }
  // clang-format on
  return nullptr;
}
