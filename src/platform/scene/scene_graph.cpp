/*
 * Offers the scene to its users and passes the work on to the SceneCore it owns. What it adds is
 * delays, which run as motions on an owner's node, a list of pictures to release, which gathers
 * until TakePictureRelease fetches it, and a clock that Advance moves along with the motions.
 */
#include "platform/scene_graph.h"

#include <algorithm>
#include <utility>

#include "platform/scene/scene_core.h"

namespace platform {
namespace {

class DelayedCall : public Motion {
 public:
  // Passes 0 as its drives, since it sets no property of its node.
  DelayedCall(double seconds, Callback on_end) : Motion(0, std::move(on_end)), left_(seconds) {}

  // Ends within TIME_SLACK of zero, so that rounding in the summed ticks does not cost one more
  // tick.
  bool Step(double seconds) override { return (left_ -= seconds) < TIME_SLACK; }
  std::optional<double> TimeToCallback() const override { return left_; }

 private:
  double left_;
};

void CollectPictures(const Node& node, std::vector<std::string>& paths) {
  // Lists each path once, however many nodes share the picture, and keeps the order in which they
  // were met.
  if (!node.res.empty() && std::ranges::find(paths, node.res) == paths.end()) paths.push_back(node.res);
  for (const Node* child : node.children) CollectPictures(*child, paths);
}

}  // namespace

SceneGraph::SceneGraph(Platform& platform) : core_(std::make_unique<SceneCore>(platform)) {}
SceneGraph::~SceneGraph() = default;

// An empty name gives an empty handle, so that no slot is made for it.
Obj SceneGraph::operator[](std::string_view name) { return name.empty() ? Obj() : Obj(core_->Slot(name)); }
bool SceneGraph::Exists(std::string_view name) const { return core_->Exists(name); }

Obj SceneGraph::Create(Kind kind, std::string_view name, const Obj& parent) {
  Blueprint blueprint(kind);
  blueprint.name = name;
  return core_->Build(std::move(blueprint)).AttachTo(parent);
}

Obj SceneGraph::root() const { return core_->layers().root; }
Obj SceneGraph::level_layer() const { return core_->layers().level; }
Obj SceneGraph::interface_root() const { return core_->layers().interface_root; }
Obj SceneGraph::interface_layer() const { return core_->layers().interface; }

void SceneGraph::Delay(double seconds, Callback on_end, const Obj& owner) {
  // Without an owner the delay hangs on the clock object. An owner that is given but has no node
  // is not replaced by the clock: the delay is dropped, and on_end with it.
  if (Node* node = owner == Obj() ? core_->layers().clock.node() : owner.Resolve()) {
    core_->motions().Start(*node, std::make_unique<DelayedCall>(seconds, std::move(on_end)));
  }
}

void SceneGraph::ReleasePictures(const Obj& subtree) {
  if (const Node* node = subtree.Resolve()) CollectPictures(*node, release_.paths);
}

void SceneGraph::ReleaseUnusedPictures() { release_.unused = true; }

void SceneGraph::ReleasePicture(std::string_view res) {
  if (std::ranges::find(release_.paths, res) == release_.paths.end()) release_.paths.emplace_back(res);
}
// Leaves an empty request behind, so each one is handed out once.
SceneGraph::PictureRelease SceneGraph::TakePictureRelease() { return std::exchange(release_, {}); }

bool SceneGraph::CallsBackWithin(double seconds) const { return core_->motions().CallsBackWithin(seconds); }
void SceneGraph::Advance(double seconds) {
  // The clock moves first, so whatever the motions call already finds the new time.
  clock_ += seconds;
  core_->motions().Advance(seconds, *core_);
}
// A picture release that was asked for but not yet taken stays, as release_ is not reset here.
void SceneGraph::Clear() {
  painted_ahead_.clear();
  painted_ahead_if_room_.clear();
  painted_next_ = {};
  painting_under_cover_ = false;
  ++clears_;
  core_->Clear();
}

}  // namespace platform
