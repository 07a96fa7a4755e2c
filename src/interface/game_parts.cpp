#include "interface/game_parts.h"

#include "interface/widget_table.h"
#include "levels/common/logic_start.h"

namespace {

class GameParts final : public LevelParts {
 public:
  explicit GameParts(Level& level) : level_(level) {}

  void Start() override { common_impl::StartLogic(level_); }
  std::unique_ptr<Widget> MakeWidget(InterfaceWidget id) override { return ::MakeWidget(level_, id); }

 private:
  Level& level_;
};

}  // namespace

std::unique_ptr<LevelParts> MakeGameParts(Level& level) { return std::make_unique<GameParts>(level); }
