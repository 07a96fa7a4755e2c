#pragma once

#include <vector>

#include "interface/collect_effect.h"
#include "shared/interface/search_records.h"
#include "shared/interface/widget.h"
#include "shared/interface/widget_roles.h"

// The task list of a small search, in a zoom zone or in an item close-up. It counts the finds, plays their effect, and
// sends Event_DialogHo_Show after the last.
//
// The search supplies a text "tsk_<host>_<task>" for each of up to six tasks. The list is 600 by 70 units and hangs
// under the zone's picture, or over the bottom of the close-up. A zone may bring a hidden picture
// "obj_<host>_mini_ho_taskpanel" to go behind the lines; a copy of it is shown.
class MiniHoList : public Widget, public SmallSearchList {
 public:
  // The id is MiniHO or DeployMiniHO.
  MiniHoList(Level& level, std::string name, InterfaceWidget id)
      : Widget(level, std::move(name)), in_zone_(id == InterfaceWidget::MiniHO) {}

  void Init() override;
  // The host is the zone or item without its prefix. The counts are those still to find.
  void Show(std::vector<MiniHoTask> tasks, std::string_view host) override;
  void Hide() override;
  // A task that the list lacks is ignored.
  void CompleteTask(const Obj& object, std::string_view task) override;
  bool IsMiniHoStart() const override { return started_; }

  // Hide the lines and bring them back. A close-up shows its own "obj_<ho_name>_deploy_mini_ho" meanwhile.
  void HideTextPanel(std::string_view ho_name);
  void ShowTextPanel(std::string_view ho_name);

  CollectEffect collect_effect{level()};

 private:
  Obj Piece(std::string_view prefix, std::string_view suffix = {}) const;
  Obj OwnPanel(std::string_view ho_name) const { return obj(Join("obj_", ho_name, "_deploy_mini_ho")); }
  void HangInZone();
  void DrawLines();
  void EndFind();
  bool IsAllFound() const;

  bool in_zone_;
  std::string host_;
  std::vector<MiniHoTask> tasks_;
  int finds_fading_ = 0;
  bool started_ = false;
};
