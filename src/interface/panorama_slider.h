#pragma once

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "levels/common/module.h"
#include "shared/interface/widget.h"

// An arrow, or the stop that it leads to.
enum class SliderSide { Left, Right, Up, Down, Mid };
constexpr auto EnumNames(SliderSide) { return std::array{"left", "right", "up", "down", "mid"}; }

// A room "rm_x" that is larger than the screen. Its picture hangs under "obj_x_center", which rests at 0; a layer
// "obj_x_visor_center", if there is one, follows it.
struct SliderRoom {
  std::set<SliderSide> sides;  // the open directions
  double hor = 0;              // from the middle stop to a side stop, on both axes; more than 171
  std::function<void(SliderSide side, SliderSide position)> SwitchSlider;  // a move starts from that position
};

// Arrows at the edges of the screen that scroll a room when the pointer touches them. No chapter adds it so far.
class PanoramaSlider : public WithLogic<Widget> {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Slider;
  using WithLogic::WithLogic;

  std::map<std::string, SliderRoom, std::less<>> rooms;  // filled in by the chapter; never saved

  void Init() override;
  // For a room's Open and Close. It keeps its scroll while the player is away.
  void InitSlider();
  void CloseSlider() { WideScreenUpdate(); }
  void Show();
  void Hide();
  void Unlock(std::string_view room_name, const std::set<SliderSide>& sides);
  void Lock(std::string_view room_name) { rooms.erase(std::string(room_name)); }
  // Make way for the caption bar, and come back.
  void MoveBbtDown();
  void MoveBbtUp();

  SliderSide current_pos() const { return current_pos_; }

 private:
  void BindArrow(SliderSide side);
  void Appear(SliderSide side, Callback settle);
  void SetArrow(SliderSide side, bool on);
  void ClickObj(SliderSide side);
  void ClickObjEnd(SliderSide side);
  void FinishMove(SliderSide side);
  void WideScreenUpdate();

  const SliderRoom* ShownRow() const;
  Obj Centre() const;
  Obj VisorCentre() const;
  Obj Part(std::string_view prefix, SliderSide side, std::string_view suffix = {}) const;
  Obj PressArea(SliderSide side) const { return Part("obj_int_slider_clk_", side); }
  Obj Picture(SliderSide side) const { return Part("spr_focus_arrow_", side); }

  SliderSide current_pos_ = SliderSide::Mid;  // outlasts a change of room
  std::set<SliderSide> offered_;
};
