/*
 * Hands window requests to the window stack, moving each request into the call, and answers false
 * from GetIntShown when there is no stack.
 */
#include "shared/interface/interface.h"
#include "shared/interface/window_stack.h"

void Interface::WindowShow(WindowRequest request) {
  if (auto* windows = Find<WindowStack>()) windows->Show(std::move(request));
}

void Interface::WindowHide(std::string_view window_name) {
  if (auto* windows = Find<WindowStack>()) windows->Hide(window_name);
}

bool Interface::GetIntShown() {
  auto* windows = Find<WindowStack>();
  return windows && windows->GetIntShown();
}
