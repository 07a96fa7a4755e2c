#pragma once

#include <string_view>

#include "levels/menu/page.h"
#include "levels/menu/rm_extra/jukebox.h"
#include "shared/profile_state.h"

namespace menu {

// The gallery of pictures and music, and the door to the collections, the bonus chapter and the mystery room.
class Extras : public Page {
 public:
  explicit Extras(Level& level) : Page(level, "rm_extra"), jukebox_(level) {}

  void Init() override;
  void PreOpen() override;
  void Close() override;

 private:
  enum class Tab { Wallpapers, ConceptArt, Music, BonusChapter };

  struct Gallery {
    const char* name;
    int current = 1;

    std::string Preview() const;
    std::string Picture() const;
  };

  void BindControls();
  void AddNotices();

  void ChangeTab(Tab tab);
  void ShowBrowsingControls();
  void ShowBonusChapter();
  // Of the open tab, which has to be one with pictures.
  Gallery& gallery() { return tab_ == Tab::Wallpapers ? wallpapers_ : conceptart_; }
  void FadeToPreview();
  void ShowCounter(int number, int count);
  void Leaf(int way);
  void PressPiece(int piece);

  void Ask(std::string_view notice);
  void Save();
  void Set();

  bool IsWon(ProgressType story) const;
  void StartBonusChapter();
  void StartMysteryRoom();

  Tab tab_ = Tab::Wallpapers;
  Gallery wallpapers_{"wallpapers"};
  Gallery conceptart_{"conceptart"};
  Jukebox jukebox_;
};

}  // namespace menu
