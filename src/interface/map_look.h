#pragma once

#include <vector>

#include "levels/common/module.h"
#include "shared/interface/widget.h"

class MapShell;

// The travel map. It knows of a room only what it has been told in this level, and shows that at its next opening.
// Rooms are named without "rm_"; a name that is not on the map is ignored.
class MapLook : public WithLogic<Look> {
 public:
  explicit MapLook(MapShell& base);

  void ShowAnim(Callback on_end);
  void HideAnim(Callback on_end);

  void VisitMapRoom(std::string_view name);  // it is also where the player is
  void LockMapRoom(std::string_view name, bool lock);
  void ActiveTaskRoom(std::string_view name, bool active);

 private:
  struct MapRoomEntry {
    std::string name;
    int screen = 1;
    bool visit = false;
    bool lock = false;
    bool activ = false;  // holds an open task
  };

  void Init() override;
  void BindRoom(const MapRoomEntry& entry);
  void BindButtons();
  MapRoomEntry* Find(std::string_view name);
  Obj Piece(std::string_view prefix, const MapRoomEntry& entry, std::string_view suffix = {}) const;
  void DrawRoom(const MapRoomEntry& entry);
  void PaintRoomsAhead();
  void ShowPopup(const MapRoomEntry& entry);
  void HidePopup();
  void Travel(const MapRoomEntry& entry);

  MapShell& base_;
  std::vector<MapRoomEntry> rooms_;
  const MapRoomEntry* player_room_ = nullptr;
  Vec2 popup_start_;
};
