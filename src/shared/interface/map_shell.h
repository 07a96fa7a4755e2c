#pragma once

#include "shared/interface/show_hide.h"
#include "shared/interface/widget.h"

// What the map shell asks of its look, which is the travel map itself: its fades, and what it is told of the rooms.
// It knows of a room only what it has been told in this level, and shows that at its next opening. Rooms are named
// without "rm_"; a name that is not on the map is ignored.
class MapLook : public ShowHideLook {
 public:
  using ShowHideLook::ShowHideLook;

  virtual void VisitMapRoom(std::string_view name) = 0;  // it is also where the player is
  virtual void LockMapRoom(std::string_view name, bool lock) = 0;
  virtual void ActiveTaskRoom(std::string_view name, bool active) = 0;
};

// Opens and closes the travel map, and blocks input while it fades. The map itself is the look.
class MapShell : public Widget {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Map;
  MapShell(Level& level, std::string name, const MakeLook<MapLook, MapShell>& make_look);

  void Init() override;
  void Show();
  void Close();
  bool is_in_map() const { return presence_.wanted(); }
  MapLook& map() { return *look_; }

 private:
  std::unique_ptr<MapLook> look_;
  ShowHide presence_;
};
