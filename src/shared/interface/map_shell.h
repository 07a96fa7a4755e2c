#pragma once

#include "interface/map_look.h"
#include "shared/interface/show_hide.h"

// Opens and closes the travel map, and blocks input while it fades. The map itself is the look.
class MapShell : public Widget {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Map;
  MapShell(Level& level, std::string name);

  void Init() override;
  void Show();
  void Close();
  bool is_in_map() const { return presence_.wanted(); }
  MapLook& map() { return look_; }

 private:
  MapLook look_;
  ShowHide presence_;
};
