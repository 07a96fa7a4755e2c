// The parts that the program's top hands each level beside the core's own services.
#include <stdexcept>

#include "support/game_test.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Parts with nothing of the game logic: no listeners, no widgets.
class BareParts final : public LevelParts {
 public:
  void Start() override {}
  std::unique_ptr<Widget> MakeWidget(InterfaceWidget) override { return nullptr; }
};

class LevelPartsTest : public GameTest {};

TEST_F(LevelPartsTest, TheLogicOfALevelGivenOtherPartsIsAnErrorThatSaysSo) {
  options().parts = [](Level&) { return std::make_unique<BareParts>(); };
  Launch();
  EXPECT_THAT([&] { logic().hints(); }, ThrowsMessage<std::logic_error>(HasSubstr("no parts of the game logic")));
}

}  // namespace
