#pragma once

#include <optional>
#include <string_view>

#include "levels/menu/page.h"

namespace menu {

inline constexpr const char* SEARCH_MUSIC = "common/audio/aud_ho_mus";
inline constexpr const char* ZOOM_OUT_SOUND = "common/audio/aud_achievement_zoom_out";

// A page that shows what the profile has earned or found. It is visited from the extras or in the middle of play, and
// leads back to where the player came from.
class CollectionPage : public Page {
 public:
  struct Setting {
    const char* music;
    const char* ambience;
    double search_music_fade = 1;  // on leaving; the main theme plays on
    const char* backdrop = "";     // dims the page behind a large picture
  };

  CollectionPage(Level& level, std::string name, Setting setting) : Page(level, std::move(name)), setting_(setting) {}

  void PreOpen() override;
  void Close() override;
  void HidePage() override;

 protected:
  // Sets the whole page from the profile, which may be another one at each visit.
  virtual void ShowProfile() = 0;

  bool IsFromPlay() const;

  // The large picture grows out of the small one, to its own position under the holder.
  void ZoomIn(const Obj& small, const Obj& big, const Obj& holder);
  void ZoomOut();

 private:
  struct Zoom {
    Obj small;
    Obj big;
    Obj resting_parent;
    Vec2 place;
  };

  void PutBigAway();

  Setting setting_;
  std::optional<Zoom> zoom_;
};

}  // namespace menu
