#pragma once

#include <functional>
#include <memory>
#include <string>

#include "shared/module.h"

enum class InterfaceWidget {
  // The framework's base widgets.
  FrameSubroom,
  Inventory,
  TaskPanel,
  TaskHeader,
  ItemPanel,
  BtnHint,
  BtnSkip,
  BtnInfo,
  BtnReset,
  BtnGuide,
  Map,
  BtnMap,
  BtnMenu,
  DialogHo,
  Dialog,
  Tutorial,
  BlackBarText,
  DialogVideo,
  DialogStory,
  DialogCharacter,
  Window,
  Popup,
  Effects,
  Pause,
  StrategyGuide,
  PanelNotification,
  BtnLock,
  ComplexInv,
  // The game's own.
  Deploy_Inv,
  Dialog_Hint,
  Loupe,
  Puzzle_Help,
  Lock,
  Diary,
  Slider,
  Button_Task,
  Dialog_Task,
  Achievements,
  Collectibles2,
  Apparat,
  Collectibles,
  Morph,
  Button_Timer,
  MiniHO,
  DeployMiniHO,
  Mask,
  Counter,
  Phone,
  Btn_Phone,
  Btn_Visor,
  // The panels of cheat builds.
  Cheater,
  CheaterIos,
};

inline constexpr double MOUSE_OVER_ANIM_TIME = 0.3;
inline constexpr double WIDGET_FADE_TIME = 0.6;

// Fades a button's glow in or out. A glow that is part of the way there takes only the rest of the time.
void FadeFocus(const Obj& focus, bool on, double full_time = MOUSE_OVER_ANIM_TIME, Callback on_end = {});

// A piece of the interface. It bears the name of its root object, which has no picture or hit area of its own.
class Widget : public CoreModule {
 public:
  Widget(Level& level, std::string name) : CoreModule(level), name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  Obj root() const { return obj(name_); }

  // The root object exists and hangs in the interface layer at its depth. A base widget loads its look here.
  virtual void Init() {}

 private:
  std::string name_;
};

// Draws and animates a base widget, whose state and input stay with the base. Each animation is given a callback for
// its end.
class Look : public CoreModule {
 public:
  // Which edge of a wide screen the look keeps to, and its x on the 4:3 field.
  struct Anchor {
    int direction = 0;  // -1 left, 1 right, 0 neither
    double position = 0;
  };

  // The look of the base "int_popup" is the tree "int_popup_impl".
  explicit Look(const Widget& base) : CoreModule(base.level()), base_name_(base.name()) {}

  Obj root() const { return obj(base_name_ + "_impl"); }

  // Loads the look's scene file, runs Init, hangs the tree under the base and keeps it placed for the screen's width.
  // The file lies in assets/interface/ and is named after the tree, unless another name is given.
  void Load(std::string_view scene_file = {});

 protected:
  virtual void Init() {}
  virtual Anchor anchor() const { return {}; }
  // Runs after the anchoring, at Load and whenever the screen's width changes.
  virtual void WideScreenUpdate() {}

 private:
  void Place();

  std::string base_name_;
};

// The look of a widget that comes and goes with an animation of each way, whose end the base is told of.
class ShowHideLook : public Look {
 public:
  using Look::Look;

  virtual void ShowAnim(Callback on_end) = 0;
  virtual void HideAnim(Callback on_end) = 0;
};

// A base widget does not know the class of its look: it declares what it asks of it, as a class derived from Look, and
// whoever makes the widget hands it a maker of the look that the game's widget set pairs with it. The base calls the
// maker with itself, once, as it is built.
template <class TLook, class TBase>
using MakeLook = std::function<std::unique_ptr<TLook>(TBase&)>;
