#pragma once

#include "levels/menu/collection_page.h"

namespace menu {

// Four photos, covered wherever a fragment is still missing, and a plate of cookies for whoever thinks of trying one.
class PhotoPage : public CollectionPage {
 public:
  explicit PhotoPage(Level& level);

  void Init() override;
  void PreOpen() override;
  void PreClose() override;

 private:
  void StartDecoration();
  void ShowProfile() override;
  void ShowCookies();
  void EatCookie();
};

}  // namespace menu
