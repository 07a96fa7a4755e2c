/*
 * Owns the nodes of the scene, ties names to them through slots, and passes calls to the game.
 * Build deletes the namesakes of a whole blueprint, then makes its nodes recursively and leaves
 * the top one detached. A named slot stays when its node is deleted, so old handles find nothing
 * until the name is built again, and then find the new node. Calls are counted by depth, so that
 * deferred ones wait until the outermost call has returned.
 */
#include "platform/scene/scene_core.h"

#include "platform/module_loader.h"
#include "platform/platform.h"

namespace platform {

Blueprint::Blueprint(Kind kind) : kind(kind) {
  input = kind == Kind::Group || kind == Kind::TextEdit;
  // A text-edit field starts as raw, so its content is shown as it is and not looked up as a text
  // id.
  if (kind == Kind::Text || kind == Kind::TextEdit) text.emplace().raw = kind == Kind::TextEdit;
  if (kind == Kind::FrameAnimation || kind == Kind::Video) clip = std::make_shared<Clip>();
}

SceneCore::SceneCore(Platform& platform) : platform_(platform) { BuildLayers(); }

SceneCore::~SceneCore() {
  DeleteAll();
  for (const auto& [name, slot] : slots_) slot->known = true;  // handles that outlive the scene have nobody to tell
}

void SceneCore::BuildLayers() {
  const auto add = [this](const Obj& parent, double depth) {
    return Build(Blueprint(Kind::Group)).SetPosZ(depth).AttachTo(parent);
  };
  layers_.root = add({}, 0);
  layers_.level = add(layers_.root, 0);
  layers_.interface_root = add(layers_.root, 1);
  layers_.interface = add(layers_.interface_root, 0);
  // A group's blueprint has input on, so this layer has to turn it off.
  layers_.flights = add(layers_.root, 2).SetInput(false);
  layers_.clock = add({}, 0);
}

// Makes the slot on demand, so a handle can be had before its object exists. Exists searches for
// itself, so that asking leaves no slot behind.
const std::shared_ptr<ObjSlot>& SceneCore::Slot(std::string_view name) {
  if (const auto found = slots_.find(name); found != slots_.end()) return found->second;
  return slots_.emplace(name, std::make_shared<ObjSlot>(ObjSlot{std::string(name), this})).first->second;
}

bool SceneCore::Exists(std::string_view name) const {
  const auto found = slots_.find(name);
  return found != slots_.end() && found->second->node;
}

Obj SceneCore::Build(Blueprint blueprint) {
  DeleteNamesakes(blueprint);
  return HandleOf(&Make(std::move(blueprint)));
}

// Has to cover the whole tree before Make starts, because Make points a name's slot at the new
// node, and the old one could then no longer be found by name.
void SceneCore::DeleteNamesakes(const Blueprint& blueprint) {
  if (Exists(blueprint.name)) Delete(*Slot(blueprint.name)->node);
  for (const Blueprint& child : blueprint.children) DeleteNamesakes(child);
}

Node& SceneCore::Make(Blueprint&& blueprint) {
  Node& node = *nodes_.emplace_back(std::make_unique<Node>());
  node.index = nodes_.size() - 1;
  node.slot = blueprint.name.empty() ? std::make_shared<ObjSlot>(ObjSlot{.scene = this}) : Slot(blueprint.name);
  node.slot->node = &node;
  node.slot->known = true;
  node.name = std::move(blueprint.name);
  node.kind = blueprint.kind;
  node.handlers = std::move(blueprint.handlers);
  // Moves only the Properties part; `playing` and `children` stay in the blueprint and are used
  // below.
  static_cast<Properties&>(node) = std::move(static_cast<Properties&>(blueprint));

  if (!node.picture) FindPicture(node);
  if (node.text) {
    // The scene has one focused object, so a node made from a focused source must not claim focus
    // too.
    node.text->focused = false;
    if (!node.text->layout) LayOut(node);
  }
  if (blueprint.playing) HandleOf(&node).SetPlaying(true);
  // The reference to `node` survives the growth of nodes_, since the vector holds pointers and the
  // nodes themselves do not move.
  for (Blueprint& child : blueprint.children) Attach(Make(std::move(child)), &node);
  return node;
}

void SceneCore::Attach(Node& node, Node* parent) {
  // A cycle would make walks down the tree, such as Unlist, recurse without end.
  if (parent && parent->IsWithin(&node)) {
    platform_.ReportFault("object '" + node.name + "' cannot be attached inside itself");
    return;
  }
  if (node.parent) {
    std::erase(node.parent->children, &node);
    node.parent->draw_order.clear();
  }
  node.parent = parent;
  motions_.NoteActivation();  // the node may have come under objects that are active, or inactive
  motions_.NoteDeactivation();
  if (parent) {
    parent->children.push_back(&node);
    parent->draw_order.clear();
  }
}

void SceneCore::Delete(Node& node) {
  // Detaching first takes the node out of its parent's children. Unlist leaves the child lists as
  // they are, so it can loop over them while it recurses.
  Attach(node, nullptr);
  std::vector<std::unique_ptr<Node>> dead;  // their handlers are destroyed only once the scene is whole again
  Unlist(node, dead);
}

void SceneCore::Unlist(Node& node, std::vector<std::unique_ptr<Node>>& dead) {
  for (Node* child : node.children) Unlist(*child, dead);
  Motions::StopAll(node);
  without_picture_.erase(&node);
  node.slot->node = nullptr;

  // Fills the gap with the last node, so that removal needs no shifting. With five nodes, removing
  // index 1 gives the node at 4 index 1, swaps the two and pops the end. Indices must stay equal
  // to positions for the next removal to hit the right node.
  nodes_.back()->index = node.index;
  std::swap(nodes_[node.index], nodes_.back());
  dead.push_back(std::move(nodes_.back()));
  nodes_.pop_back();
}

void SceneCore::DeleteAll() {
  while (!nodes_.empty()) Delete(*nodes_.back());
  motions_.Sweep();
  deferred_.clear();
  focused = {};
}

void SceneCore::Clear() {
  DeleteAll();
  // A count of 1 means that only the map holds the slot. The nodes must be gone by now, as each of
  // them holds its slot too. Slots that still have handles are kept, and are marked as unknown for
  // the next level.
  std::erase_if(slots_, [](const auto& entry) { return entry.second.use_count() == 1; });
  for (const auto& [name, slot] : slots_) slot->known = false;
  BuildLayers();
}

void SceneCore::FindPicture(Node& node) {
  node.picture = node.res.empty() ? nullptr : platform_.pictures().Find(node.res);
  if (!node.picture && !node.res.empty()) without_picture_.insert(&node);
}

void SceneCore::FindLatePictures() {
  std::erase_if(without_picture_, [this](Node* node) {
    node->picture = platform_.pictures().Find(node->res);
    // Drops a node from the set once its picture is found, or once it no longer names one.
    return node->picture || node->res.empty();
  });
}

void SceneCore::CallAlone(const Callback& call) {
  if (platform_.loader().IsSwitchPending()) return;
  ++call_depth_;
  platform_.Guarded(call);
  --call_depth_;
}

void SceneCore::Call(const Callback& call) {
  CallAlone(call);
  RunDeferred();
}

void SceneCore::Fire(const Obj& object, Trigger trigger) {
  if (!object.Exists()) return;
  // Copies, because the handler may delete its object, rebind itself or overwrite the caller's handle.
  const Obj sender = object;  // NOLINT(performance-unnecessary-copy-initialization)
  if (const Handler handler = sender.handler(trigger)) Call([&] { handler(sender); });
}

void SceneCore::RunDeferred() {
  // Calls deferred by a running call join the queue and run in this same loop. Within a nested
  // call the depth is above 0, so nothing runs until the outermost one is done. The call is taken
  // off the queue first, because it may add to the queue itself. While a switch is pending,
  // CallAlone drops what is taken.
  while (call_depth_ == 0 && !deferred_.empty()) {
    const Callback call = std::move(deferred_.front());
    deferred_.pop_front();
    CallAlone(call);
  }
}

}  // namespace platform
