/*
 * Turns the ways of writing a condition into one stored test that is run against a module whenever
 * someone asks. Flags become lookups, and lists and negations wrap other conditions, so they nest
 * freely. Nothing is cached: the answer follows the progress at that moment.
 */
#include "levels/kit/condition.h"

#include <algorithm>
#include <vector>

#include "levels/common/collectibles.h"
#include "shared/progress.h"

namespace kit {

Condition::Condition(const char* flag) : Condition(std::string(flag)) {}

Condition::Condition(std::string flag) {
  if (flag.starts_with("get_collect_2_")) {
    test_ = [flag = std::move(flag)](const CoreModule& module) {
      return LogicServices(module.level()).collectibles().IsGetCollect(flag);
    };
  } else {
    test_ = [flag = std::move(flag)](const CoreModule& module) { return module.progress().IsEventDone(flag); };
  }
}

// The conditions are copied into a vector because the list's own storage ends with the call. An
// empty list holds, whereas Any of an empty list does not.
Condition::Condition(std::initializer_list<Condition> all)
    : test_([all = std::vector(all)](const CoreModule& module) {
        return std::ranges::all_of(all, [&](const Condition& one) { return one.Holds(module); });
      }) {}

Condition Not(Condition condition) {
  return [condition = std::move(condition)](const CoreModule& module) { return !condition.Holds(module); };
}

Condition Any(std::initializer_list<Condition> conditions) {
  return [any = std::vector(conditions)](const CoreModule& module) {
    return std::ranges::any_of(any, [&](const Condition& one) { return one.Holds(module); });
  };
}

// For the set a, b, c and the member b it tests a and c only, so it can already hold before b
// itself is done.
Condition AllOf(std::vector<std::string> set, std::string_view member) {
  std::erase(set, member);
  return [all = std::vector<Condition>(set.begin(), set.end())](const CoreModule& module) {
    return std::ranges::all_of(all, [&](const Condition& one) { return one.Holds(module); });
  };
}

Condition Started(std::string flag) {
  return [flag = std::move(flag)](const CoreModule& module) { return module.progress().IsEventStart(flag); };
}

}  // namespace kit
