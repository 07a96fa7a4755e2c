#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "levels/common/module.h"
#include "levels/kit/condition.h"

namespace kit {

// One thing that a script does. Most steps are over at once; one that takes time holds up the steps after it.
// scene_steps.h and story_steps.h have the vocabulary.
class Step {
 public:
  using Body = std::function<void(const CoreModule& module, Callback done)>;

  explicit Step(Body body);
  Step(const Step&);
  Step& operator=(const Step&);
  ~Step();

  void Start(const CoreModule& module, Callback done) const { (*body_)(module, std::move(done)); }

 private:
  std::shared_ptr<const Body> body_;
};

// Steps that run one after another. A script stops for good at a step whose animation is replaced or deleted.
using Script = std::vector<Step>;

void RunScript(const CoreModule& module, Script script, Callback on_end = {});

// A step that is over at once.
Step Instant(std::function<void(const CoreModule&)> act);

// Calls into the location's own code: at once, or waiting until that code calls `done`.
Step Call(Callback act);
Step Await(std::function<void(Callback done)> act);

// A script as one step, to name a piece that several rows share.
Step InOrder(Script script);
// Starts every step now, and is over when all of them are.
Step Together(Script steps);
// Runs the steps in order alongside what follows, which does not wait for them.
Step Meanwhile(Script script);
// The condition is tested when the step is reached.
Step When(Condition condition, Script then, Script otherwise = {});

}  // namespace kit
