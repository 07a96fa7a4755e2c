#pragma once

#include "levels/menu/page.h"

namespace menu {

// Twelve other games, each with a screenshot to enlarge and a link from the game's configuration.
class MoreGames : public Page {
 public:
  explicit MoreGames(Level& level) : Page(level, "rm_moregames") {}

  void Init() override;
  void PreOpen() override;
  void Close() override;

 private:
  void ChangeURL(size_t slot);
};

}  // namespace menu
