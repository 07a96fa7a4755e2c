#pragma once

#include "levels/kit/search.h"

namespace levelext {

// The sample under the research centre's microscope: twelve things, listed in words.
class Microscopic final : public kit::Search {
 public:
  Microscopic(Level& level, kit::Ending ending);

 private:
  void Build() override;
  bool EndStory() override;
};

}  // namespace levelext
