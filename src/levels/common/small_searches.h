#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "levels/common/module.h"
#include "shared/interface/search_records.h"

namespace common_impl {

// A short search inside a zoom zone or an item close-up. Its host object is the zone ("zz_armchair_4") or the item
// ("inv_sack"), which also tells the two kinds apart, and its host is that name without the prefix. The objects to find
// are the children of "obj_<host>_mini_ho_objects" with "mini_ho" in their names; its flag is "win_mini_ho_<host>".
class SmallSearches : public Module {
 public:
  using Module::Module;

  // Starts the search afresh.
  void InitMiniHo(std::string_view host);
  // Deletes the objects found on earlier visits.
  void ProcessMiniHoStart(std::string_view host);
  bool IsMiniHoTaskFound(std::string_view host, std::string_view task) const;

  // Shows the list, each count lowered by what has been found already.
  void MiniHoTaskPanelShow(std::vector<MiniHoTask> tasks, std::string_view host_object);
  void MiniHoTaskFind(const std::string& object, const std::string& task, std::string_view host_object);

  // Points at one of the objects that are left.
  void MiniHoHintShow(std::string_view host);

 private:
  int countdown_ = 0;  // objects still to find in the search on screen
};

}  // namespace common_impl
