#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class CoreModule;

namespace kit {

// Something that holds or not at this moment of the story. It is written as a flag ("use_hose": done; for a photo
// fragment: taken), as a list ({"use_hose", Not("use_bottle")}: all of them) or as a function. Left out, it holds.
class Condition {
 public:
  using Test = std::function<bool(const CoreModule&)>;

  Condition() = default;
  Condition(const char* flag);
  Condition(std::string flag);
  Condition(std::initializer_list<Condition> all);
  template <std::predicate<> F>
  Condition(F test) : test_([test = std::move(test)](const CoreModule&) { return test(); }) {}
  template <std::predicate<const CoreModule&> F>
  Condition(F test) : test_(std::move(test)) {}

  bool Holds(const CoreModule& module) const { return !test_ || test_(module); }

 private:
  Test test_;
};

Condition Not(Condition condition);
Condition Any(std::initializer_list<Condition> conditions);
// Every flag of the set but `member` holds, so that member completes it: the last of a set, in any order, plays the
// finale. Without a member: the set is complete.
Condition AllOf(std::vector<std::string> set, std::string_view member = {});
// The search or puzzle of this flag has been entered.
Condition Started(std::string flag);

}  // namespace kit
