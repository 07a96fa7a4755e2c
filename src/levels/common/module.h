#pragma once

#include <utility>

#include "shared/module.h"

namespace common_impl {
class Achievements;
class BackKey;
class BonusRooms;
class Captions;
class Collectibles;
class Conversations;
class Gates;
class Hints;
class Items;
class Loupe;
class MapMarks;
class Mask;
class Notes;
class PhoneCalls;
class Puzzles;
class Searches;
class SmallSearches;
class Stopwatches;
class Tutorial;
class Typewriter;
}  // namespace common_impl

// The services of the game logic that a level holds. For a plain `Level&`, make one on the spot.
class LogicServices {
 public:
  explicit LogicServices(const Level& level) : logic_level_(level) {}

  common_impl::Puzzles& puzzles() const;
  common_impl::Searches& searches() const;
  common_impl::SmallSearches& small_searches() const;
  common_impl::Items& items() const;
  common_impl::MapMarks& map_marks() const;
  common_impl::Hints& hints() const;
  common_impl::Gates& gates() const;
  common_impl::Captions& captions() const;
  common_impl::Tutorial& tutorial() const;
  common_impl::BonusRooms& bonus_rooms() const;
  common_impl::Notes& notes() const;
  common_impl::Typewriter& typewriter() const;
  common_impl::BackKey& back_key() const;
  common_impl::Loupe& loupe() const;
  common_impl::Mask& mask() const;
  common_impl::Conversations& conversations() const;
  common_impl::PhoneCalls& phone_calls() const;
  common_impl::Achievements& achievements() const;
  common_impl::Stopwatches& stopwatches() const;
  common_impl::Collectibles& collectibles() const;

 private:
  const Level& logic_level_;
};

// A class of the core's, such as a widget or a location, with the logic's services added, for the logic and the layers
// above it.
template <class CoreBase>
class WithLogic : public CoreBase, public LogicServices {
 public:
  template <class... Args>
  explicit WithLogic(Args&&... args) : CoreBase(std::forward<Args>(args)...), LogicServices(CoreBase::level()) {}
};

// A module of the game logic or above: it reaches the core's services and the logic's.
class Module : public WithLogic<CoreModule> {
 public:
  using WithLogic::WithLogic;
};
