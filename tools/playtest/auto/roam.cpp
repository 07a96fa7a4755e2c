// Every deed has a rank, drawn once, and the best-ranked one that can be done comes next. A low one is thus put off for
// as long as the game allows, which is how a dead end shows; a fresh draw at each step would hardly ever do that.
#include <algorithm>
#include <map>

#include "levels/common/conversations.h"
#include "levels/common/hints.h"
#include "playtest/auto/autoplay.h"
#include "playtest/auto/routes.h"
#include "playtest/auto/survey.h"
#include "playtest/solvers/solver.h"
#include "shared/interface/interface.h"
#include "shared/progress.h"

namespace playtest {

namespace {

using common_impl::HintRecord, common_impl::HintType;

// Some things take several presses, or time, so everything is tried this often before giving up.
constexpr int ROUNDS = 4;
constexpr double REST = 10;

// A lower prospect is tried only when no deed of a better one is left.
enum class Prospect { Likely, Doubtful, RummageHere, RummageElsewhere };

struct Deed {
  std::string place;
  std::string object;  // to press or drag; empty to solve what is there, or only to look in
  std::string target;  // of a drag
  Prospect prospect = Prospect::Likely;
  bool solves = false;

  std::string key() const { return Join(place, " ", object, " ", target, solves ? "solve" : ""); }
};

class Roamer {
 public:
  Roamer(Player& player, Onlookers onlookers)
      : player_(player), pilot_(player, onlookers, Temper::Whimsical), routes_(pilot_) {}

  void Run(const std::string& flag) {
    pilot_.Calm();
    for (int round = 1; !pilot_.HasReached(flag);) {
      const int progress = pilot_.progress();
      if (const auto deed = Choose()) {
        Try(*deed);
        if (pilot_.progress() == progress) continue;
      } else if (++round > ROUNDS) {
        throw PlayError(Join("roam is stuck: nothing that can be done leads on\n", pilot_.Situation(), unsolved_));
      } else {
        pilot_.Wait(REST);
      }
      if (pilot_.progress() != progress) round = 1;
      tried_.clear();
      routes_.ForgetFailures();
    }
  }

 private:
  struct Memory {
    double rank = 0;
    int failures = 0;
    int rests_until = 0;  // in the pilot's count of progress
  };

  Memory& MemoryOf(const Deed& deed) {
    const auto [entry, fresh] = memory_.try_emplace(deed.key());
    if (fresh) entry->second.rank = pilot_.random().Real();
    return entry->second;
  }

  std::optional<Deed> Choose() {
    const std::string here = PlaceOnScreen(player_);
    const std::set<std::string> places = routes_.Reachable();
    std::vector<Deed> deeds;
    if (const auto challenge = ChallengeOnScreen(player_)) {
      seen_at_[challenge->win_flag()] = here;
      deeds.push_back(Solving(here));
      const bool stays = player_.logic().conversations().running() || !pilot_.OneIn(4);
      if (stays && deeds[0].prospect == Prospect::Likely && !tried_.contains(deeds[0].key())) return deeds[0];
    }
    for (const auto& [flag, place] : seen_at_) {
      if (!player_.level().progress().IsEventDone(flag) && places.contains(place)) deeds.push_back(Solving(place));
    }
    AddRecorded(places, deeds);
    for (const std::string& place : places) AddSights(place, deeds);
    if (auto best = Best(deeds)) return best;

    for (const std::string& place : places) {
      AddRummage(place, place == here ? Prospect::RummageHere : Prospect::RummageElsewhere, deeds);
    }
    return Best(deeds);
  }

  std::optional<Deed> Best(std::vector<Deed>& deeds) {
    std::erase_if(deeds, [this](const Deed& deed) { return tried_.contains(deed.key()); });
    if (deeds.empty()) return std::nullopt;
    return std::ranges::min(deeds, {}, [this](const Deed& deed) {
      const Memory& memory = MemoryOf(deed);
      const bool rests = memory.rests_until > pilot_.progress();
      return std::pair(std::max(deed.prospect, rests ? Prospect::Doubtful : Prospect::Likely), memory.rank);
    });
  }

  // A puzzle may be on screen while it still lacks an item.
  Deed Solving(const std::string& place) {
    const Level& level = player_.level();
    const bool lacks_item = std::ranges::any_of(LogicServices(level).hints().records(), [&](const auto& row) {
      const HintRecord& record = row.second;
      return record.type == HintType::Use && PlaceOf(record) == place && !level.progress().IsEventDone(row.first) &&
             (place.starts_with("mg_") || IsLive(player_.obj(record.use_place), player_.obj(place)));
    });
    return {.place = place, .prospect = lacks_item ? Prospect::Doubtful : Prospect::Likely, .solves = true};
  }

  void AddRecorded(const std::set<std::string>& places, std::vector<Deed>& deeds) {
    for (const auto& [flag, record] : player_.logic().hints().records()) {
      const std::string& place = PlaceOf(record);
      if (player_.level().progress().IsEventDone(flag) || !places.contains(place)) continue;
      if (flag.starts_with("win_")) deeds.push_back(Solving(place));

      const std::string& spot = record.type == HintType::Get ? record.get_obj : record.use_place;
      if (!player_.obj(spot).Exists()) continue;
      const bool only_a_mark = record.type != HintType::Use && !IsControl(player_.obj(spot));
      const bool likely = only_a_mark || IsLive(player_.obj(spot), player_.obj(place));
      const Prospect prospect = likely ? Prospect::Likely : Prospect::Doubtful;
      if (record.type != HintType::Use) {
        deeds.push_back({place, spot, "", prospect});
      } else if (!record.inv_obj.starts_with("inv_") || Holds(player_, record.inv_obj)) {
        deeds.push_back({place, record.inv_obj, spot, prospect});
      }
    }
  }

  // Gates that have not been through yet, and collectibles.
  void AddSights(const std::string& place, std::vector<Deed>& deeds) {
    for (const Obj& control : Controls(player_.obj(place))) {
      if (IsCollectible(control) || (IsGate(control) && !routes_.Knows(control.name()))) {
        deeds.push_back({place, control.name()});
      }
    }
  }

  // For the steps that no hint record tells of.
  void AddRummage(const std::string& place, Prospect prospect, std::vector<Deed>& deeds) {
    deeds.push_back({place, "", "", prospect});  // what waits for the place to be shown has not happened yet
    const Obj tree = player_.obj(place);
    std::vector<std::string> movable;
    for (const Obj& control : Controls(tree)) {
      if (control.drag()) movable.push_back(control.name());
      if (!IsGate(control) || prospect == Prospect::RummageElsewhere) {
        deeds.push_back({place, control.name(), "", IsGate(control) ? Prospect::RummageElsewhere : prospect});
      }
    }
    for (const std::string& item : player_.level().ui().InventoryItems()) {
      if (!IsRecorded(item)) movable.push_back(item);
      const bool opens = bool(player_.obj(item).handler(Trigger::Press)) && !routes_.Knows(item);
      if (opens && place.starts_with("rm_")) deeds.push_back({place, item, "", prospect});
    }
    for (const Obj& target : DropPlaces(tree)) {
      for (const std::string& object : movable) deeds.push_back({place, object, target.name(), prospect});
    }
  }

  bool IsRecorded(const std::string& item) {
    const Level& level = player_.level();
    return std::ranges::any_of(LogicServices(level).hints().records(), [&](const auto& row) {
      return row.second.inv_obj == item && !level.progress().IsEventDone(row.first);
    });
  }

  void Try(const Deed& deed) {
    const int progress = pilot_.progress();
    tried_.insert(deed.key());
    if (routes_.GoTo(deed.place)) Do(deed);
    if (pilot_.progress() != progress) return;
    Memory& memory = MemoryOf(deed);
    memory.rests_until = progress + (1 << std::min(++memory.failures, 4));
  }

  void Do(const Deed& deed) {
    if (!deed.target.empty()) {
      pilot_.Drag(deed.object, deed.target);
    } else if (!deed.object.empty()) {
      routes_.Press(IsControl(player_.obj(deed.object)) ? deed.object : ControlAt(player_, deed.object));
    } else if (deed.solves && ChallengeOnScreen(player_)) {
      Solve(deed.place);
    }
  }

  void Solve(const std::string& place) {
    if (Solving(place).prospect == Prospect::Likely) return pilot_.Solve();
    try {
      pilot_.Solve();
    } catch (const GameFault&) {
      throw;
    } catch (const PlayError& error) {
      unsolved_ = Join("\n  in ", place, ": ", error.what());
      player_.Release();
      pilot_.Calm();
    }
  }

  Player& player_;
  Pilot pilot_;
  Routes routes_;
  std::map<std::string, Memory> memory_;
  std::map<std::string, std::string> seen_at_;  // the places of searches and puzzles, by flag
  std::set<std::string> tried_;                 // since the last progress
  std::string unsolved_;                        // why a solver last gave up
};

}  // namespace

void Roam(Player& player, Onlookers onlookers, const std::string& flag) { Roamer(player, onlookers).Run(flag); }

}  // namespace playtest
