#pragma once

#include "levels/menu/collection_page.h"

namespace menu {

// A shelf for each chapter that has been reached, with the collectibles found in it.
class CollectiblesPage : public CollectionPage {
 public:
  explicit CollectiblesPage(Level& level);

  void Init() override;
  void PreOpen() override;

 private:
  void BindItem(const std::string& item);
  void ShowProfile() override;
  int ChapterReached() const;
};

}  // namespace menu
