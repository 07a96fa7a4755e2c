/*
 * Runs a script by starting one step and handing it a callback that starts the next, so control
 * moves on only when a step calls its done. The other functions build steps on top of that: they
 * wrap plain calls, or pack whole scripts into one step that can stand in a list like any other.
 */
#include "levels/kit/script.h"

namespace kit {
namespace {

// The callback shares ownership of the script, so the steps live on after the caller has returned.
// The module is held by reference and has to outlive the run.
void RunFrom(const CoreModule& module, const std::shared_ptr<const Script>& script, size_t index, Callback on_end) {
  if (index == script->size()) {
    if (on_end) on_end();
    return;
  }
  (*script)[index].Start(
      module, [&module, script, index, on_end = std::move(on_end)] { RunFrom(module, script, index + 1, on_end); });
}

}  // namespace

// Out of line, because a location's table holds hundreds of steps and would otherwise compile slowly.
Step::Step(Body body) : body_(std::make_shared<const Body>(std::move(body))) {}
Step::Step(const Step&) = default;
Step& Step::operator=(const Step&) = default;
Step::~Step() = default;

void RunScript(const CoreModule& module, Script script, Callback on_end) {
  RunFrom(module, std::make_shared<const Script>(std::move(script)), 0, std::move(on_end));
}

Step Instant(std::function<void(const CoreModule&)> act) {
  return Step([act = std::move(act)](const CoreModule& module, const Callback& done) {
    act(module);
    done();
  });
}

Step Call(Callback act) {
  return Instant([act = std::move(act)](const CoreModule&) { act(); });
}

Step Await(std::function<void(Callback done)> act) {
  return Step([act = std::move(act)](const CoreModule&, Callback done) { act(std::move(done)); });
}

Step InOrder(Script script) {
  return Step([script = std::move(script)](const CoreModule& module, Callback done) {
    RunScript(module, script, std::move(done));
  });
}

Step Together(Script steps) {
  // Without steps no callback would ever count down to done, so an empty list becomes an empty
  // script, which ends at once.
  if (steps.empty()) return InOrder({});
  return Step([steps = std::move(steps)](const CoreModule& module, const Callback& done) {
    // Set to the full number before the first start. Of three steps, two that end at once leave 1,
    // and done waits for the third.
    const auto running = std::make_shared<size_t>(steps.size());
    for (const Step& step : steps) {
      step.Start(module, [running, done] {
        if (--*running == 0) done();
      });
    }
  });
}

Step Meanwhile(Script script) {
  // No end callback goes along, so nobody learns when this script is over.
  return Instant([script = std::move(script)](const CoreModule& module) { RunScript(module, script); });
}

Step When(Condition condition, Script then, Script otherwise) {
  return Step([condition = std::move(condition), then = std::move(then), otherwise = std::move(otherwise)](
                  const CoreModule& module, Callback done) {
    RunScript(module, condition.Holds(module) ? then : otherwise, std::move(done));
  });
}

}  // namespace kit
