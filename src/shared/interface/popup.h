#pragma once

#include <vector>

#include "shared/interface/frame_grid.h"
#include "shared/interface/show_hide.h"
#include "shared/interface/widget.h"

// What the tool tip asks of its look: the plate's grid, its gap from the place that it is about, and its animations.
class PopupLook : public Look {
 public:
  using Look::Look;

  virtual const GridSizing& sizing() const = 0;
  virtual double offset_pos_x() const = 0;
  // Larger for a raised tool tip.
  virtual double offset_pos_y(bool raised) const = 0;

  virtual void ShowAnim(Vec2 pos_beg, Vec2 pos_end, Callback on_end) = 0;
  virtual void HideAnim(Callback on_end) = 0;
};

// The tool tip: a short text that comes up after a moment and keeps inside the screen.
class Popup : public Widget {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Popup;
  Popup(Level& level, std::string name, const MakeLook<PopupLook, Popup>& make_look);

  void Init() override;
  // Replaces a request that is still waiting.
  void Show(std::string text_id, std::vector<std::string> params);
  void Hide();
  void SetRaised(bool raised) { raised_ = raised; }

 private:
  void Display(const std::string& text_id, const std::vector<std::string>& params);
  Vec2 RestingPlace(Vec2 start, Vec2 size) const;

  std::unique_ptr<PopupLook> look_;
  ShowHide presence_;
  Obj delay_;
  bool raised_ = false;
};
