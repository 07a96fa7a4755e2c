#pragma once

#include "levels/kit/search.h"

namespace level2 {

// The doctor's drawer. Each thing found uncovers a scrap of a torn note; the scraps are gathered and pieced together,
// and the address on the note is the last find.
class Drawer : public kit::Search {
 public:
  Drawer(Level& level, kit::Ending ending);

 private:
  void Build() override;
  void Restore() override;
  void Press(const std::string& task, const std::string& object) override;
  void AfterFind(const std::string&) override { DrawPanel(); }

  void AddThings();
  void AddScraps();
  void AddNote();
  void FlyToPanel(int scrap, Callback on_end);
  void DropPiece(int piece);
  void OfferAddress();
  void DrawPanel();
  int CountSaved(std::string (*field)(int), int count) const;
};

}  // namespace level2
