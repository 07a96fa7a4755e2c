/*
 * Owns one set of game logic services for each level and gives access to them. LogicParts creates
 * the set with the level's parts, and Start later sets the logic going. The accessors of
 * LogicServices find their way back from a level to its set through LogicParts::Of, so services
 * and other code reach one another without holding pointers. A new service needs a member in
 * Services and an accessor at the end.
 */
#include "levels/common/logic_parts.h"

#include <stdexcept>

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
#include "levels/common/module.h"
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
  // Must stay the first member. Members are initialised in the order of declaration, and the
  // initialisers below all read this reference. Destruction runs the other way, from collectibles
  // up to puzzles.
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

// Only the level is passed, and the other members come from their own initialisers. services_ is
// set after all of them are built, so no service's constructor may reach for another one through
// Of.
LogicParts::LogicParts(Level& level) : level_(level), services_(new Services{level}) {}

// Defined below Services, because a smart pointer can delete an object only where its type is
// complete.
LogicParts::~LogicParts() = default;

// Kept apart from the constructor, since the logic can use the accessors only once services_ is
// set.
void LogicParts::Start() { StartLogic(level_); }

// Every level of the game is given parts that derive from these; a level made with other parts has no logic to reach.
LogicParts::Services& LogicParts::Of(const Level& level) {
  // The cast to a pointer yields null for parts of another type, which the next line turns into an
  // exception. Parts of a class derived from LogicParts pass.
  auto* parts = dynamic_cast<LogicParts*>(&level.parts());
  if (!parts) throw std::logic_error("this level was given no parts of the game logic");
  return *parts->services_;
}

}  // namespace common_impl

using common_impl::LogicParts;

// Each accessor looks the set up anew and caches nothing. It is const because it changes nothing
// in its own object, yet the service it returns can be modified. The reference is valid only as
// long as the level's parts exist.
common_impl::Puzzles& LogicServices::puzzles() const { return LogicParts::Of(logic_level_).puzzles; }
common_impl::Searches& LogicServices::searches() const { return LogicParts::Of(logic_level_).searches; }
common_impl::SmallSearches& LogicServices::small_searches() const {
  return LogicParts::Of(logic_level_).small_searches;
}
common_impl::Items& LogicServices::items() const { return LogicParts::Of(logic_level_).items; }
common_impl::MapMarks& LogicServices::map_marks() const { return LogicParts::Of(logic_level_).map_marks; }
common_impl::Hints& LogicServices::hints() const { return LogicParts::Of(logic_level_).hints; }
common_impl::Gates& LogicServices::gates() const { return LogicParts::Of(logic_level_).gates; }
common_impl::Captions& LogicServices::captions() const { return LogicParts::Of(logic_level_).captions; }
common_impl::Tutorial& LogicServices::tutorial() const { return LogicParts::Of(logic_level_).tutorial; }
common_impl::BonusRooms& LogicServices::bonus_rooms() const { return LogicParts::Of(logic_level_).bonus_rooms; }
common_impl::Notes& LogicServices::notes() const { return LogicParts::Of(logic_level_).notes; }
common_impl::Typewriter& LogicServices::typewriter() const { return LogicParts::Of(logic_level_).typewriter; }
common_impl::BackKey& LogicServices::back_key() const { return LogicParts::Of(logic_level_).back_key; }
common_impl::Loupe& LogicServices::loupe() const { return LogicParts::Of(logic_level_).loupe; }
common_impl::Mask& LogicServices::mask() const { return LogicParts::Of(logic_level_).mask; }
common_impl::Conversations& LogicServices::conversations() const { return LogicParts::Of(logic_level_).conversations; }
common_impl::PhoneCalls& LogicServices::phone_calls() const { return LogicParts::Of(logic_level_).phone_calls; }
common_impl::Achievements& LogicServices::achievements() const { return LogicParts::Of(logic_level_).achievements; }
common_impl::Stopwatches& LogicServices::stopwatches() const { return LogicParts::Of(logic_level_).stopwatches; }
common_impl::Collectibles& LogicServices::collectibles() const { return LogicParts::Of(logic_level_).collectibles; }
