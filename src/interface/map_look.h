#pragma once

#include <vector>

#include "levels/common/module.h"
#include "shared/interface/map_shell.h"

// The travel map: its screens of rooms, the tip with a room's name, and the journey to a room that is pressed.
class MapLookImpl final : public WithLogic<MapLook> {
 public:
  explicit MapLookImpl(MapShell& base);

  void ShowAnim(Callback on_end) override;
  void HideAnim(Callback on_end) override;

  void VisitMapRoom(std::string_view name) override;
  void LockMapRoom(std::string_view name, bool lock) override;
  void ActiveTaskRoom(std::string_view name, bool active) override;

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
