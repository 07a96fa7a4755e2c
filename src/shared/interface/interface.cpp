/*
 * Keeps the level's widgets in a map by id, gives each a root in the interface layer, and shows,
 * hides or removes them through that root. Init makes the layer that top() looks up, so it has to
 * run before top() is used. The button hover at the end works without the registry.
 */
#include "shared/interface/interface.h"

#include "platform/cursor_manager.h"
#include "platform/messages.h"
#include "platform/module_loader.h"
#include "shared/level.h"

namespace {

constexpr double WINDOW_DEPTH = 664;
constexpr double TOP_DEPTH = 665;
constexpr double LOCK_DEPTH = 1490;

// Depends on the order of the enum: ids before PanelNotification stack up as they are added, the
// third at depth 3.
double DefaultDepth(InterfaceWidget id, int count) {
  if (id == InterfaceWidget::Window) return WINDOW_DEPTH;
  if (id == InterfaceWidget::Lock) return LOCK_DEPTH;
  return id < InterfaceWidget::PanelNotification ? count : 0;
}

// A widget with no objects of its own has no scene file.
Obj MakeRoot(const Widget& widget) {
  // The shared folder is tried first, so its file wins over one of the same name in the other.
  for (const char* folder : {"assets/shared/interface/", "assets/interface/"}) {
    const std::string path = folder + widget.name();
    if (!widget.platform().FindAsset(path + ".xml").empty()) return widget.platform().loader().LoadTree(path);
  }
  return widget.scene().Create(Kind::Group, widget.name());
}

void SetVisible(const Obj& object, bool visible, bool need_fade, double fade_time) {
  const double alp = visible ? 1 : 0;
  if (need_fade) {
    // Made visible before the fade, or a fade-in would not be seen; a fade-out hides the object
    // only at its end.
    object.SetVisible(true).FadeTo(alp, fade_time, [object, visible] { object.SetVisible(visible); });
  } else {
    // A fade still running would go on changing the alpha set here, so it is stopped first.
    object.StopAnimation(Prop::Alp).SetVisible(visible).SetAlp(alp);
  }
}

}  // namespace

void Interface::Init() { scene().Create(Kind::Group, "int_top", scene().interface_layer()).SetPosZ(TOP_DEPTH); }

Obj Interface::top() const { return obj("int_top"); }

void Interface::WidgetAdd(InterfaceWidget id, std::optional<double> pos_z) {
  // Counted before the checks, so a duplicate or a widget that could not be made still uses up a
  // depth.
  ++count_;
  if (widgets_.contains(id)) return;
  std::unique_ptr<Widget> made = level().parts().MakeWidget(id);
  if (!made) return;
  // The root is in place and the widget is in the map before its Init runs, so Init can already
  // use both.
  MakeRoot(*made).AttachTo(scene().interface_layer()).SetPosZ(pos_z.value_or(DefaultDepth(id, count_)));
  (widgets_[id] = std::move(made))->Init();
}

void Interface::WidgetsAdd(std::initializer_list<WidgetPlace> widgets) {
  for (const WidgetPlace& widget : widgets) WidgetAdd(widget.id, widget.pos_z);
}

void Interface::WidgetRemove(InterfaceWidget id) {
  // Out of the map first, so Find answers null from here on. The count is not lowered, so later
  // default depths keep rising.
  auto entry = widgets_.extract(id);
  if (!entry) return;
  entry.mapped()->root().Delete();
  entry.mapped()->StopListening();
  removed_.push_back(std::move(entry.mapped()));
}

void Interface::WidgetSetInput(InterfaceWidget id, bool input) {
  if (const auto* widget = Find<Widget>(id)) widget->root().SetInput(input);
}

void Interface::WidgetSetVisible(InterfaceWidget id, bool visible, bool need_fade, double fade_time) {
  if (const auto* widget = Find<Widget>(id)) SetVisible(widget->root(), visible, need_fade, fade_time);
}

void Interface::InterfaceSetVisible(bool visible, bool need_fade) {
  SetVisible(scene().interface_layer(), visible, need_fade, WIDGET_FADE_TIME);
}

void Interface::InterfaceSetInput(bool input) {
  scene().interface_layer().SetInput(input);
  if (const auto* pause = Find<Widget>(InterfaceWidget::Pause)) {
    // Switching off the layer's input would reach the overlay too, so it moves to the interface
    // root until input returns.
    pause->root().AttachTo(input ? scene().interface_layer() : scene().interface_root());
  }
}

void Interface::EnableHoZoom(std::string_view obj_name, bool on, bool only_object) {
  if (only_object) platform().bus().Send(platform::AllowLevelZoom{false});
  if (platform().info().IsPhoneOrTablet() && scene().Exists(obj_name)) obj(obj_name).SetZoomable(on);
}

void Interface::ButtonMouseEnterAnim(const Obj& focus) {
  platform().cursors().Set(platform::Cursor::Hand);
  FadeFocus(focus, true);
}

void Interface::ButtonMouseLeaveAnim(const Obj& focus) {
  platform().cursors().Set(platform::Cursor::Default);
  FadeFocus(focus, false);
}

void Interface::BindButtonHover(const Obj& button, const Obj& focus) {
  // Resolved at each hover from the button that sends it, so the glow need not exist when binding:
  // "obj_door" leads to "spr_door_focus".
  const auto glow = [this, focus](const Obj& sender) {
    return focus == Obj{} ? obj(Join("spr_", GetObjectName(sender.name()), "_focus")) : focus;
  };
  button.OnHover([this, glow](const Obj& sender) { ButtonMouseEnterAnim(glow(sender)); },
                 [this, glow](const Obj& sender) { ButtonMouseLeaveAnim(glow(sender)); });
}
