#pragma once

#include "levels/kit/search.h"

namespace levelext {

// The exhibits behind the planetarium's coat of arms, asked for by a strip of pictures.
class BlazonSearch final : public kit::Search {
 public:
  BlazonSearch(Level& level, kit::Ending ending);

 private:
  void Build() override;
};

}  // namespace levelext
