#pragma once

#include <map>
#include <memory>
#include <optional>

#include "shared/interface/widget.h"
#include "shared/interface/window_request.h"

struct Conversation;

// The one way into the widgets. An operation on a widget that the level did not add does nothing, and a query answers
// with its neutral value. The forwarding lives in facade_*.cpp, one file for each group below.
class Interface : public Module {
 public:
  using Module::Module;

  // Registry.
  void Init();
  void WidgetAdd(InterfaceWidget id, std::optional<double> pos_z = {});

  // The widget itself, for the few operations that the facade does not carry; null when the level did not add it.
  template <class W>
  W* Find(InterfaceWidget id = W::ID) const {
    const auto found = widgets_.find(id);
    return found == widgets_.end() ? nullptr : static_cast<W*>(found->second.get());
  }

  // Input locks.

  // Window stack.
  void WindowShow(WindowRequest request);
  void WindowHide(std::string_view window_name);
  // Gives the device's back key to the window or overlay on top. False when none is open.
  bool GetIntShown();

  // Inventory bar.

  // Task list and item panel of a search.

  // Hint, skip and push buttons.

  // Popup, caption bar and tutorial box.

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
  // Shows "spr_<name>_win" of the top zone, or else of the close-up's item, or else of the shown room.
  void DialogHoShow();
  bool IsDialogHoShown() const;  // from the end of its opening to the end of its closing

  // Slide-in notices and the phone overlay.
  void ShowAchievements(std::string_view name);
  void ShowCollectible(std::string_view name);  // "<chapter>_<number>"
  void ShowPhotoFragment(int photo, int fragment);
  void ShowMorph(int total);
  void NoticeHide(InterfaceWidget notice);  // Achievements, Collectibles, Collectibles2 or Morph
  void PhoneShow();
  void PhoneHide(Callback func_after);

  // Zone frame, item close-up and small-search lists.

  // Key tasks.

  // Map, guide book, hint travel dialog and the other overlays.

 private:
  std::map<InterfaceWidget, std::unique_ptr<Widget>> widgets_;
};
