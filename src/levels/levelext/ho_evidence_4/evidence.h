#pragma once

#include "levels/kit/search.h"

namespace levelext {

// The commander's box: four folders are opened in turn, each with a photograph in which five things are to be found.
// The current folder and the counts follow from the finds; only which folder has been opened is saved.
class Evidence final : public kit::Search {
 public:
  Evidence(Level& level, kit::Ending ending);

 private:
  void Build() override;
  void Begin() override { Restore(); }
  void Restore() override;
  void AfterFind(const std::string& task) override;
  bool HoHintShow() override;
  bool EndStory() override;

  int Current() const;
  bool IsOpen() const { return Saved("open_folder") == Current(); }
  // The folder's objects that are still to find.
  std::vector<std::string> Missing(int folder) const;

  void ClkFolder(int folder);
  void SetObjects(int folder);
  void ShowCount(int folder);
  void OfferFolder();
  kit::Step ChangeFolder(int folder);
};

}  // namespace levelext
