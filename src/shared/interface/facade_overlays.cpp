/*
 * Passes calls on to the map, the strategy guide, the pause overlay and the panels for hints,
 * notifications, the diary and puzzle rules. Widgets are found by class or asked for by role, and
 * if one is missing, commands do nothing and queries answer false or 0. Two calls do more than
 * forward: the guide falls back on the saved page, and DiaryShow works as a toggle.
 */
#include "shared/interface/interface.h"
#include "shared/interface/map_shell.h"
#include "shared/interface/panel_notification.h"
#include "shared/interface/pause_overlay.h"
#include "shared/interface/strategy_guide.h"
#include "shared/interface/widget_roles.h"

void Interface::MapShow() {
  if (auto* shell = Find<MapShell>()) shell->Show();
}

void Interface::MapClose() {
  if (auto* shell = Find<MapShell>()) shell->Close();
}

bool Interface::IsInMap() const {
  const auto* shell = Find<MapShell>();
  return shell && shell->is_in_map();
}

void Interface::VisitMapRoom(std::string_view room_name) {
  // The map is reached through its shell, with no check of is_in_map(), so this call and the next
  // two also change rooms while the map is closed.
  if (auto* shell = Find<MapShell>()) shell->map().VisitMapRoom(room_name);
}

void Interface::LockMapRoom(std::string_view room_name, bool locked) {
  if (auto* shell = Find<MapShell>()) shell->map().LockMapRoom(room_name, locked);
}

void Interface::ActiveTaskRoom(std::string_view room_name, bool active) {
  if (auto* shell = Find<MapShell>()) shell->map().ActiveTaskRoom(room_name, active);
}

void Interface::StrategyGuideShow(std::optional<int> page) {
  // The saved page is used only when no page is given; an explicit page 0 is passed on as 0.
  if (auto* guide = Find<StrategyGuide>()) guide->Show(page.value_or(read_state().strategy_guide_page));
}

void Interface::StrategyGuideHide() {
  if (auto* guide = Find<StrategyGuide>()) guide->Hide();
}

bool Interface::IsStrategyGuideActive() const {
  const auto* guide = Find<StrategyGuide>();
  return guide && guide->isActive();
}

void Interface::StrategyGuideRestoresBars(bool restores) {
  if (auto* guide = Find<StrategyGuide>()) guide->look().interface_hide = restores;
}

void Interface::DialogHintShow(std::string_view target_room) {
  if (auto* dialog = Ask<HintTravelDialog>(InterfaceWidget::Dialog_Hint)) dialog->Show(target_room);
}

void Interface::DialogHintHide() {
  if (auto* dialog = Ask<HintTravelDialog>(InterfaceWidget::Dialog_Hint)) dialog->Hide();
}

void Interface::PauseHide() {
  if (auto* overlay = Find<PauseOverlay>()) overlay->Hide();
}

void Interface::PanelNotificationShow(std::string_view kind, std::string_view text_id) {
  if (auto* panel = Find<PanelNotification>()) panel->Show(std::string(kind), std::string(text_id));
}

void Interface::PanelNotificationHide() {
  if (auto* panel = Find<PanelNotification>()) panel->Hide();
}

void Interface::DiaryShow() {
  // A second call closes the journal again, so a caller that needs it open has to know that it is
  // not shown yet.
  if (auto* journal = Ask<StoryJournal>(InterfaceWidget::Diary)) journal->IsShown() ? journal->Hide() : journal->Show();
}

void Interface::DiaryHide() {
  // The check makes repeated calls harmless: a journal that is already closed gets no second Hide.
  if (auto* journal = Ask<StoryJournal>(InterfaceWidget::Diary); journal && journal->IsShown()) journal->Hide();
}

void Interface::PuzzleHelpShow(std::string_view text_id, Vec2 pos) {
  if (auto* panel = Ask<RulesPanel>(InterfaceWidget::Puzzle_Help)) panel->Show(text_id, pos);
}

void Interface::PuzzleHelpHide() {
  if (auto* panel = Ask<RulesPanel>(InterfaceWidget::Puzzle_Help)) panel->Hide();
}

void Interface::PuzzleHelpReload(double share) {
  if (auto* panel = Ask<RulesPanel>(InterfaceWidget::Puzzle_Help)) panel->Reload(share);
}

double Interface::PuzzleHelpGetTime() const {
  const auto* panel = Ask<RulesPanel>(InterfaceWidget::Puzzle_Help);
  // The 0 for a missing panel looks the same to the caller as a panel whose time is 0.
  return panel ? panel->GetTime() : 0;
}

void Interface::MaskMinus(std::string_view item, int steps) {
  if (auto* gauge = Ask<ColdGauge>(InterfaceWidget::Mask)) gauge->MaskMinus(item, steps);
}
