/*
 * Controls the subroom frame, the close-up of an inventory item and the small search lists. The
 * frame is found by its class, the others by an id and a role, and the caller picks the list by
 * passing its id. If a widget is not found, commands do nothing and queries answer with an empty
 * name or false.
 */
#include "shared/interface/frame_subroom.h"
#include "shared/interface/interface.h"
#include "shared/interface/widget_roles.h"

void Interface::ShowFrameSubroom(std::string_view zone, FrameKind kind) {
  if (auto* frame = Find<FrameSubroom>()) frame->Show(zone, kind);
}

void Interface::ConstructFrameSubroom(Vec2 picture_size, std::optional<Vec2> button_pos) {
  if (auto* frame = Find<FrameSubroom>()) frame->Construct(picture_size, button_pos);
}

void Interface::HideFrameSubroom(std::string_view zone) {
  if (auto* frame = Find<FrameSubroom>()) frame->Hide(zone);
}

void Interface::CoverFrameSubroom(std::string_view zone, bool covered) {
  if (auto* frame = Find<FrameSubroom>()) frame->Cover(zone, covered);
}

void Interface::BlockSubroomClose(bool blocked) {
  if (auto* frame = Find<FrameSubroom>()) frame->BlockClose(blocked);
}

void Interface::DeployInvShow(std::string_view inv_obj) {
  if (auto* view = Ask<CloseUpView>(InterfaceWidget::Deploy_Inv)) view->Show(inv_obj);
}

void Interface::DeployInvHide() {
  if (auto* view = Ask<CloseUpView>(InterfaceWidget::Deploy_Inv)) view->Hide();
}

std::string Interface::GetCurrentInv() const {
  const auto* view = Ask<CloseUpView>(InterfaceWidget::Deploy_Inv);
  // A close-up that is off the screen counts as none, whatever name the view still holds.
  return view && view->IsOnScreen() ? view->GetCurrentName() : "";
}

std::string Interface::ShownCloseUpItem() const {
  constexpr std::string_view CLOSE_UP_PREFIX = "deploy_inv_";
  const std::string close_up = GetCurrentInv();
  // Cuts 11 characters, so "deploy_inv_lamp" gives "lamp". The prefix is not checked, so names
  // must carry it. The empty name is answered first, because substr throws when it starts past the
  // end.
  return close_up.empty() ? "" : close_up.substr(CLOSE_UP_PREFIX.size());
}

void Interface::MiniHoShow(InterfaceWidget list, const std::vector<MiniHoTask>& tasks, std::string_view host) {
  if (auto* widget = Ask<SmallSearchList>(list)) widget->Show(tasks, host);
}

void Interface::MiniHoHide(InterfaceWidget list) {
  if (auto* widget = Ask<SmallSearchList>(list)) widget->Hide();
}

void Interface::MiniHoCompleteTask(InterfaceWidget list, std::string_view object, std::string_view task) {
  // The object's name is resolved to an Obj here, while the task stays a name.
  if (auto* widget = Ask<SmallSearchList>(list)) widget->CompleteTask(obj(object), task);
}

bool Interface::IsMiniHoStart(InterfaceWidget list) const {
  const auto* widget = Ask<SmallSearchList>(list);
  return widget && widget->IsMiniHoStart();
}
