#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levels/kit/place.h"
#include "shared/zone_options.h"

namespace kit {

// What a room or zone does as it starts to show, has shown, starts to go and has gone.
struct Hooks {
  Script pre_open;
  Script open;
  Script pre_close;
  Script close;
};

class Zone;

struct ZoneSetup {
  std::string name;
  std::string gate;
  FrameKind frame = FrameKind::Over;
  std::optional<Vec2> close_button;
  // When these flags, and the photo fragment if one is among them, are done, the gate goes and the zone closes. A zone
  // whose gate goes by another rule says so in its rows, with Delete and CloseZone.
  std::vector<std::string> finished_by;
  Vec2 opens_at = platform::FIELD_CENTRE;
  const Zone* inside = nullptr;  // the zone that holds the gate, when the room does not
};

// A close-up of a part of a room.
class Zone final : public Place {
 public:
  Zone(Stage& room, ZoneSetup setup);

  using Place::Add;

  // May be called several times, for instance by the room and by a puzzle in the zone; the scripts run in that order.
  void Add(const Hooks& hooks);

  const std::string& name() const { return setup_.name; }
  void Open() const;

 private:
  bool DropFits(const Obj& item, const Obj& place) const override;
  bool OpenByDrop(const Obj& item) override;
  bool OpenFromGate(const Obj& item) const;
  void OnLeft(Script script) override { Add(Hooks{.close = std::move(script)}); }
  void WatchForFinish();

  ZoneSetup setup_;
};

}  // namespace kit
