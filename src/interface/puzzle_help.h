#pragma once

#include "shared/interface/show_hide.h"
#include "shared/interface/widget.h"
#include "shared/interface/widget_roles.h"

// A panel for a puzzle's rules, with a close button and a dial that shows a recharge.
class PuzzleHelp : public Widget, public RulesPanel {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Puzzle_Help;
  PuzzleHelp(Level& level, std::string name);

  void Init() override;
  void Show(std::string_view text_id, Vec2 pos) override;
  void Hide() override;
  // Both deal in the share of the recharge that is still to run.
  void Reload(double share) override;
  double GetTime() const override;

 private:
  // Only a puzzle named "mg_superpuzzle..." is skipped from here; it knows which of its stages is being played.
  void SkipClick();
  void DrawDial();

  ShowHide presence_;
};
