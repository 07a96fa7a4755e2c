#include "interface/game_parts.h"

#include "interface/widget_table.h"
#include "levels/common/logic_parts.h"

namespace {

class GameParts final : public common_impl::LogicParts {
 public:
  explicit GameParts(Level& level) : LogicParts(level) {}

  std::unique_ptr<Widget> MakeWidget(InterfaceWidget id) override { return ::MakeWidget(level(), id); }
};

}  // namespace

std::unique_ptr<LevelParts> MakeGameParts(Level& level) { return std::make_unique<GameParts>(level); }
