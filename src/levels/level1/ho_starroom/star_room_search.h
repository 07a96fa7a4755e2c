#pragma once

#include "levels/kit/search.h"

namespace level1 {

// The painted sky of the star room: twelve constellations to find among decoys. They twinkle in the story, and light up
// under the pointer in the replay.
class StarRoomSearch : public kit::Search {
 public:
  StarRoomSearch(Level& level, kit::Ending ending);

 private:
  void Build() override;
  void Restore() override;

  void PressTask(const std::string& id);
  void PressDecoy(const std::string& id);
  bool IsPressed(const std::string& id) const;
  // From now on a press only tells its name.
  void SetNamed(const std::string& id);
  // In the replay, the picture lights up while the pointer is on the constellation.
  void BindGlow(const std::string& id, const std::string& picture);

  Obj TwinkleTimer(const std::string& id) const;
  void StartTwinkling();
  void Twinkle(const std::string& id, bool on);
  void StopTwinkling();

  std::vector<std::string> sky_;  // every constellation
};

}  // namespace level1
