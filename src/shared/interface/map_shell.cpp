/*
 * Keeps the travel map in the scene just while it is open: Show hangs the look under this widget,
 * and Close detaches it when the fade out has ended. The object "int_map_input" takes input during
 * both fades and gives it up once the map is fully open.
 */
#include "shared/interface/map_shell.h"

#include "shared/interface/interface.h"
#include "shared/timers.h"
#include "shared/touch.h"

MapShell::MapShell(Level& level, std::string name, const MakeLook<MapLook, MapShell>& make_look)
    : Widget(level, std::move(name)), look_(make_look(*this)), presence_(obj("obj_int_map_impl")) {}

void MapShell::Init() {
  look_->Load();
  look_->root().Detach();
}

void MapShell::Show() {
  ui().BBTHide();  // the caption bar lies above every window, and would cover the map's title
  look_->root().AttachTo(root());
  obj("int_map_input").SetInput(true);
  look_->ShowAnim(presence_.BeginShow([this] { obj("int_map_input").SetInput(false); }));
}

void MapShell::Close() {
  if (!is_in_map()) return;
  obj("int_map_input").SetInput(true);
  look_->HideAnim(presence_.BeginHide([this] {
    look_->root().Detach();  // and the blocker with it
    timers().HoldTimer(false);
    // Waits for the end of the fade, because the pictures are drawn until then.
    if (!port().inDevices()) return;
    scene().ReleasePictures(look_->root());
    scene().ReleaseUnusedPictures();
  }));
}
