/*
 * Opens, closes and queries the dialogs. The character, story and video dialogs also switch off
 * the inventory bar's input while they are up. That switch does not depend on the dialog being
 * found, so each show needs its matching hide, or the bar stays without input.
 */
#include "shared/interface/dialog_character.h"
#include "shared/interface/dialog_ho.h"
#include "shared/interface/dialog_story.h"
#include "shared/interface/dialog_video.h"
#include "shared/interface/interface.h"
#include "shared/interface/text_box.h"
#include "shared/navigation.h"
#include "shared/room_switcher.h"

void Interface::DialogShow(std::string_view text_id, Vec2 pos) {
  if (auto* box = Find<TextBox>()) box->Show(text_id, pos);
}

void Interface::DialogHide() {
  if (auto* box = Find<TextBox>()) box->Hide();
}

void Interface::DialogCharacterShow(const Conversation& conversation, std::string_view text_id) {
  if (auto* dialog = Find<DialogCharacter>()) dialog->Show(conversation, text_id);
  WidgetSetInput(InterfaceWidget::Inventory, false);
}

void Interface::DialogCharacterHide(bool fade) {
  if (auto* dialog = Find<DialogCharacter>()) dialog->Hide(fade);
  WidgetSetInput(InterfaceWidget::Inventory, true);
}

void Interface::DialogStoryShow(std::string_view picture, std::string_view text_id, Callback on_click, Callback on_skip,
                                double skip_delay) {
  WidgetSetInput(InterfaceWidget::Inventory, false);
  if (auto* dialog = Find<DialogStory>()) {
    dialog->Show(picture, text_id, std::move(on_click), std::move(on_skip), skip_delay);
  }
}

void Interface::DialogStoryHide() {
  WidgetSetInput(InterfaceWidget::Inventory, true);
  if (auto* dialog = Find<DialogStory>()) dialog->Hide();
}

void Interface::DialogVideoShow(std::string_view video, bool block_input, Callback on_skip, double skip_delay,
                                int frame_count) {
  WidgetSetInput(InterfaceWidget::Inventory, false);
  // The remark spoke of the place that the cut-scene now covers, and the player who pressed on to it has read it.
  if (!GetDialogVideoActive()) BBTGiveWay();
  // Has to follow the check above, because Show sets the name that GetDialogVideoActive() reads.
  if (auto* dialog = Find<DialogVideo>()) dialog->Show(video, block_input, std::move(on_skip), skip_delay, frame_count);
}

void Interface::DialogVideoHide() {
  // The bar takes input again when the fade-out starts, not when it ends.
  WidgetSetInput(InterfaceWidget::Inventory, true);
  if (auto* dialog = Find<DialogVideo>()) dialog->Hide();
}

void Interface::DialogVideoSubtitleShow(std::string_view text_id) {
  if (auto* dialog = Find<DialogVideo>()) dialog->SubtitleShow(text_id);
}

void Interface::DialogVideoSubtitleHide() {
  if (auto* dialog = Find<DialogVideo>()) dialog->SubtitleHide();
}

void Interface::DialogVideoSkipClick() {
  if (auto* dialog = Find<DialogVideo>()) dialog->SkipClick();
}

// Has a value from the accepted Show until the fade-out is over. A cut-scene without a picture has
// an empty name, so test whether there is a value, not whether the name is empty.
std::optional<std::string> Interface::GetDialogVideoActive() const {
  const auto* dialog = Find<DialogVideo>();
  return dialog ? dialog->current() : std::nullopt;
}

// Turns true only when the fade-in has ended, so during that fade it is still false while
// GetDialogVideoActive() already has a value.
bool Interface::IsDialogVideoShown() const {
  const auto* dialog = Find<DialogVideo>();
  return dialog && dialog->IsShown();
}

void Interface::DialogHoShow(std::string_view name) {
  // The name "lamp" stands for the object "spr_lamp_win".
  if (auto* dialog = Find<DialogHo>()) dialog->Show(obj(Join("spr_", name, "_win")));
}

bool Interface::IsDialogHoShown() const {
  const auto* dialog = Find<DialogHo>();
  return dialog && dialog->IsShown();
}

// Differs from IsDialogHoShown() during the fades: while the dialog fades in it is waiting but not
// yet shown, and while it fades out it is still shown but no longer waiting.
bool Interface::IsDialogHoWaiting() const {
  const auto* dialog = Find<DialogHo>();
  return dialog && dialog->IsWaiting();
}
