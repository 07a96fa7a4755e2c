#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/interface/search_records.h"
#include "shared/interface/widget.h"
#include "shared/profile_state.h"
#include "shared/zone_options.h"

// Why the task card comes up.
enum class TaskState { NewTask, DoneTask, CurrentTask };
#include "shared/interface/window_request.h"

struct Conversation;

// The one way into the widgets. An operation on a widget that the level did not add does nothing, and a query answers
// with its neutral value. The forwarding lives in facade_*.cpp, one file for each group below.
class Interface : public CoreModule {
 public:
  using CoreModule::CoreModule;

  // Registry.
  void Init();
  // Without a depth, a standard widget lies at the number of widgets added so far, the window stack and the input lock
  // at their fixed depths, and the others at 0. A widget that sits on another is added after it.
  void WidgetAdd(InterfaceWidget id, std::optional<double> pos_z = {});
  struct WidgetPlace {
    InterfaceWidget id;
    std::optional<double> pos_z;
  };
  // The same for each, in the order given, which matters as above.
  void WidgetsAdd(std::initializer_list<WidgetPlace> widgets);
  void WidgetRemove(InterfaceWidget id);
  void WidgetSetInput(InterfaceWidget id, bool input);
  void WidgetSetVisible(InterfaceWidget id, bool visible, bool need_fade = false, double fade_time = WIDGET_FADE_TIME);
  void InterfaceSetVisible(bool visible, bool need_fade = false);
  void InterfaceSetInput(bool input);  // the pause overlay keeps working
  Obj top() const;                     // the layer just above the windows, for whatever flies or waits there
  // Lets the player pinch and pan one object of a touch screen; `only_object` takes that away from the level.
  void EnableHoZoom(std::string_view obj_name, bool on, bool only_object = false);

  // The widget itself, for the few operations that the facade does not carry; null when the level did not add it.
  template <class W>
  W* Find(InterfaceWidget id = W::ID) const {
    const auto found = widgets_.find(id);
    return found == widgets_.end() ? nullptr : static_cast<W*>(found->second.get());
  }

  // Hover of a button: the hand cursor, and a glow that fades in and out. The cursor is set in every difficulty.
  void ButtonMouseEnterAnim(const Obj& focus);
  void ButtonMouseLeaveAnim(const Obj& focus);
  // Binds both. Unless it is given, the glow of "obj_x" is "spr_x_focus".
  void BindButtonHover(const Obj& button, const Obj& focus = {});

  // Input locks. Each is a single switch that does not count; input is free when all are off.
  void LockShow();
  void LockHide();
  void CustomLockShow(std::string_view name);
  void CustomLockHide(std::string_view name);
  // Locks for at least that long. With `flag` off, or while the level is paused, it releases the timed lock instead.
  void Lock(bool flag, double time = 0);
  bool IsInputLocked() const;

  // Window stack.
  void WindowShow(WindowRequest request);
  void WindowHide(std::string_view window_name);
  // Gives the device's back key to the window on top. False when none is open.
  bool GetIntShown();

  // Inventory bar; inventory.h tells what an item is made of.
  // The game object, if any, flies into the bar as a picture of the given kind and is deleted there.
  void InventoryItemAdd(std::string_view item, std::string_view game_object = {}, Callback on_arrival = {},
                        Kind picture_kind = Kind::Sprite);
  void InventoryItemRemove(std::string_view item);  // every copy
  void InventoryShowObject(std::string_view item);  // scrolls to it
  std::vector<std::string> InventoryItems() const;  // in slot order
  void InventoryOpen();                             // on an open bar this lets it close
  void InventoryClose();
  void InventoryShowAnim();  // brings the bar into view for a hint
  void InventoryAutoHideSet(bool value, bool force = false);
  bool InventoryAutoHideGet() const;
  void InventoryAutoHideLoad();

  // Compound-item panel.
  void ComplexInvShow(std::string_view item);
  void ComplexInvHide();
  std::string GetCurrentComplexInv() const;

  // Task list and item panel of a search; search_records.h tells what a search supplies. A scene's name is given
  // without its "ho_", and the operations that take none mean the current room.
  void TaskPanelShow(std::vector<HoTask> tasks);
  void TaskPanelHide();
  void TaskPanelTaskComplete(std::string_view scene_name, std::string_view task, std::string_view object,
                             bool no_anim = false);
  void TaskPanelTaskMark(std::string_view scene_name, std::string_view task);
  void TaskPanelTaskUnmark(std::string_view scene_name, std::string_view task);
  void TaskPanelHoHintShow();
  std::vector<HoTask> TaskPanelTasks() const;  // as they stand now; none while the list is hidden
  // Puts the scene's own "obj_<scene>_taskpanel" in the place of the text lines, and the lines back.
  void HideTextPanel(std::string_view scene_name);
  void ShowTextPanel(std::string_view scene_name);
  // Appends "itm_<scene>_<item>" unless it is placed already. The target is "obj_<scene>_<item>" unless it is given.
  void ItemPanelItemAdd(std::vector<HoPanelItem>& items, std::string_view item, std::string_view target = {}) const;
  void ItemPanelShow(std::vector<HoPanelItem> items);
  void ItemPanelHide();
  void ItemPanelItemRemove(std::string_view item_object);
  void ItemPanelHoHintShow();
  void ItemPanelTryToComplete();
  void ItemShowObject(std::string_view item_object);  // scrolls to it

  // Hint, skip and push buttons.
  // A share is the part of the full recharge time that is still to run: 0 is charged.
  void ButtonHintShow();
  void ButtonHintHide();
  void ButtonHintReload(double share);
  void ButtonHintSpend();  // a hint was given: plays the closing animation and recharges from the start
  double ButtonHintGetTime() const;
  void ButtonSkipShow();
  void ButtonSkipHide();
  void ButtonSkipReload(double share, double multiplier = 1);
  void ButtonSkipSpend();
  double ButtonSkipGetTime() const;
  void ButtonInfoShow();
  void ButtonInfoHide();  // closes the text box too
  void ButtonResetShow();
  void ButtonResetHide();

  // Popup, caption bar and tutorial box.
  void PopupShow(std::string_view text_id, std::vector<std::string> params = {});
  void PopupHide();
  void PopupSetRaised(bool raised);  // keeps the popup further above its start, clear of the down cursor
  void BBTShow(std::string_view text_id);
  void BBTHide();
  // A cut-scene, a conversation, a search or a puzzle comes up: the remark that the player read before it goes.
  void BBTGiveWay();
  void BBTHold(bool held);  // see BlackBarText::Hold
  // While a box is open, the new one waits for it to close; `force` shows at once or not at all.
  void TutorialShow(std::string_view text_id, bool block_input = false, Vec2 pos = platform::FIELD_CENTRE,
                    std::vector<TutorialArrow> arrows = {}, bool force = false);
  void TutorialHide(bool force = false);
  bool GetTutorialActive();  // for the back key: answers a shown box with "yes"

  // Text box and the character, story, video and scene-complete dialogs.
  void DialogShow(std::string_view text_id, Vec2 pos = platform::FIELD_CENTRE);
  void DialogHide();
  // The next three dialogs take the inventory bar's input when shown and give it back when hidden, added or not.
  void DialogCharacterShow(const Conversation& conversation, std::string_view text_id);
  void DialogCharacterHide(bool fade = true);
  void DialogStoryShow(std::string_view picture, std::string_view text_id, Callback on_click = {},
                       Callback on_skip = {}, double skip_delay = 0);
  void DialogStoryHide();
  // See DialogVideo for what a cut-scene supplies. The caller plays the video, and hides the dialog at its end or skip.
  void DialogVideoShow(std::string_view video, bool block_input = false, Callback on_skip = {}, double skip_delay = 0,
                       int frame_count = 0);
  void DialogVideoHide();
  void DialogVideoSubtitleShow(std::string_view text_id);
  void DialogVideoSubtitleHide();
  void DialogVideoSkipClick();
  // The video on screen, which may be the empty name; nothing while the dialog is closed.
  std::optional<std::string> GetDialogVideoActive() const;
  bool IsDialogVideoShown() const;  // from the end of its fade-in to the end of its fade-out
  // Shows "spr_<name>_win". The name is a search's, or the zone's or item's of a small search, without its prefix.
  void DialogHoShow(std::string_view name);
  bool IsDialogHoShown() const;    // from the end of its opening to the end of its closing
  bool IsDialogHoWaiting() const;  // from the start of its opening until the player presses it

  // Slide-in notices and the phone overlay.
  void ShowAchievements(std::string_view name);
  void ShowCollectible(std::string_view name);  // "<chapter>_<number>"
  void ShowPhotoFragment(int photo, int fragment);
  void ShowMorph(int total);
  void NoticeHide(InterfaceWidget id);  // Achievements, Collectibles, Collectibles2 or Morph
  void PhoneShow();
  void PhoneHide(Callback func_after);

  // Zone frame, item close-up and small-search lists.
  // What a location supplies is told where each widget is declared: the frame, the close-up view, the lists and the
  // zone's counter badge.
  void ShowFrameSubroom(std::string_view zone, FrameKind kind);
  void ConstructFrameSubroom(Vec2 picture_size, std::optional<Vec2> button_pos = {});
  void HideFrameSubroom(std::string_view zone);
  // While another zone stands over it, a zone's close button is hidden: a press there would close the zone on top.
  void CoverFrameSubroom(std::string_view zone, bool covered);
  void BlockSubroomClose(bool blocked);
  void DeployInvShow(std::string_view inv_obj);
  void DeployInvHide();
  // "deploy_inv_<item>" from the end of the close-up's fade-in to the start of its fade-out, and else empty.
  std::string GetCurrentInv() const;
  // The item of the close-up that is fully shown, without "inv_"; empty when there is none.
  std::string ShownCloseUpItem() const;
  // The list is MiniHO in a zone and DeployMiniHO in a close-up. The host is the zone or item without its prefix.
  void MiniHoShow(InterfaceWidget list, const std::vector<MiniHoTask>& tasks, std::string_view host);
  void MiniHoHide(InterfaceWidget list);
  void MiniHoCompleteTask(InterfaceWidget list, std::string_view object, std::string_view task);
  bool IsMiniHoStart(InterfaceWidget list) const;

  // Key tasks. Cards queue up, and each end operation runs once, when the player has closed its card.
  void KeyTaskAdd(std::string_view task, Callback func_end = {});
  void KeyTaskDone(std::string_view task, bool runtime = false, Callback func_end = {});  // a card only with `runtime`
  void KeyUpdate();  // brings the task button in line with the profile
  void DialogTaskShow(std::string_view task, TaskState state, Callback func_end = {});
  void DialogTaskHide();

  // Map, guide book, hint travel dialog and the other overlays.
  void MapShow();
  void MapClose();
  bool IsInMap() const;  // from the start of its opening to the start of its closing
  // The map's rooms are named without "rm_". It shows what it has been told at its next opening.
  void VisitMapRoom(std::string_view room_name);
  void LockMapRoom(std::string_view room_name, bool locked);
  void ActiveTaskRoom(std::string_view room_name, bool active);
  void StrategyGuideShow(std::optional<int> page = {});  // without a page, where the player left it
  void StrategyGuideHide();
  bool IsStrategyGuideActive() const;
  // The guide fades the standing widgets out; while a conversation holds a puzzle only the buttons come back.
  void StrategyGuideRestoresBars(bool restores);
  void DialogHintShow(std::string_view target_room);
  void DialogHintHide();
  void PauseHide();
  void PanelNotificationShow(std::string_view kind, std::string_view text_id);  // "achievement" or "coin"
  void PanelNotificationHide();
  void DiaryShow();  // closes an open journal
  void DiaryHide();
  void PuzzleHelpShow(std::string_view text_id, Vec2 pos = platform::FIELD_CENTRE);
  void PuzzleHelpHide();
  void PuzzleHelpReload(double share);
  double PuzzleHelpGetTime() const;

  // Lowers the freezing gauge, once for each item.
  void MaskMinus(std::string_view item, int steps = 1);

  // Tell the cheat panel where the player is.
  void CheaterUpdateRoom(std::string_view room_name);
  void CheaterUpdateSubroom(std::string_view subroom_name);

 private:
  // The widget of that id in the role that the facade asks of it (widget_roles.h); null when the level did not add it,
  // and null as well when the widget made for that id does not play the role.
  template <class Role>
  Role* Ask(InterfaceWidget id) const {
    return dynamic_cast<Role*>(Find<Widget>(id));
  }

  std::map<InterfaceWidget, std::unique_ptr<Widget>> widgets_;
  std::vector<std::unique_ptr<Widget>> removed_;  // kept for the callbacks that they have handed out
  int count_ = 0;                                 // of the widgets added
  int taskpanel_countdown_ = 0;                   // objects still to find
  int itempanel_countdown_ = 0;                   // items still to place
};
