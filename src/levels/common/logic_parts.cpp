#include "levels/common/logic_parts.h"

#include "levels/common/achievements.h"
#include "levels/common/back_key.h"
#include "levels/common/bonus_rooms.h"
#include "levels/common/captions.h"
#include "levels/common/collectibles.h"
#include "levels/common/conversations.h"
#include "levels/common/gates.h"
#include "levels/common/hints.h"
#include "levels/common/items.h"
#include "levels/common/logic_start.h"
#include "levels/common/loupe.h"
#include "levels/common/map_marks.h"
#include "levels/common/mask.h"
#include "levels/common/notes.h"
#include "levels/common/phone_calls.h"
#include "levels/common/puzzles.h"
#include "levels/common/searches.h"
#include "levels/common/small_searches.h"
#include "levels/common/stopwatches.h"
#include "levels/common/tutorial.h"
#include "levels/common/typewriter.h"
#include "shared/level.h"

namespace common_impl {

// Constructors only remember the level; what a service does at the level's start is in its Init.
struct LogicParts::Services {
  Level& level;
  Puzzles puzzles{level};
  Searches searches{level};
  SmallSearches small_searches{level};
  Items items{level};
  MapMarks map_marks{level};
  Hints hints{level};
  Gates gates{level};
  Captions captions{level};
  Tutorial tutorial{level};
  BonusRooms bonus_rooms{level};
  Notes notes{level};
  Typewriter typewriter{level};
  BackKey back_key{level};
  Loupe loupe{level};
  Mask mask{level};
  Conversations conversations{level};
  PhoneCalls phone_calls{level};
  Achievements achievements{level};
  Stopwatches stopwatches{level};
  Collectibles collectibles{level};
};

LogicParts::LogicParts(Level& level) : level_(level), services_(new Services{level}) {}

LogicParts::~LogicParts() = default;

void LogicParts::Start() { StartLogic(level_); }

// Every level of the game is given parts that derive from these.
LogicParts::Services& LogicParts::Of(const Level& level) { return *static_cast<LogicParts&>(level.parts()).services_; }

}  // namespace common_impl

common_impl::Puzzles& Module::puzzles() const { return common_impl::LogicParts::Of(level_).puzzles; }
common_impl::Searches& Module::searches() const { return common_impl::LogicParts::Of(level_).searches; }
common_impl::SmallSearches& Module::small_searches() const {
  return common_impl::LogicParts::Of(level_).small_searches;
}
common_impl::Items& Module::items() const { return common_impl::LogicParts::Of(level_).items; }
common_impl::MapMarks& Module::map_marks() const { return common_impl::LogicParts::Of(level_).map_marks; }
common_impl::Hints& Module::hints() const { return common_impl::LogicParts::Of(level_).hints; }
common_impl::Gates& Module::gates() const { return common_impl::LogicParts::Of(level_).gates; }
common_impl::Captions& Module::captions() const { return common_impl::LogicParts::Of(level_).captions; }
common_impl::Tutorial& Module::tutorial() const { return common_impl::LogicParts::Of(level_).tutorial; }
common_impl::BonusRooms& Module::bonus_rooms() const { return common_impl::LogicParts::Of(level_).bonus_rooms; }
common_impl::Notes& Module::notes() const { return common_impl::LogicParts::Of(level_).notes; }
common_impl::Typewriter& Module::typewriter() const { return common_impl::LogicParts::Of(level_).typewriter; }
common_impl::BackKey& Module::back_key() const { return common_impl::LogicParts::Of(level_).back_key; }
common_impl::Loupe& Module::loupe() const { return common_impl::LogicParts::Of(level_).loupe; }
common_impl::Mask& Module::mask() const { return common_impl::LogicParts::Of(level_).mask; }
common_impl::Conversations& Module::conversations() const { return common_impl::LogicParts::Of(level_).conversations; }
common_impl::PhoneCalls& Module::phone_calls() const { return common_impl::LogicParts::Of(level_).phone_calls; }
common_impl::Achievements& Module::achievements() const { return common_impl::LogicParts::Of(level_).achievements; }
common_impl::Stopwatches& Module::stopwatches() const { return common_impl::LogicParts::Of(level_).stopwatches; }
common_impl::Collectibles& Module::collectibles() const { return common_impl::LogicParts::Of(level_).collectibles; }
