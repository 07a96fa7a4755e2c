#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/node.h"
#include "platform/scene/motion.h"
#include "platform/string_map.h"

namespace platform {

class Platform;

// What the handles of one name share. An object without a name has a slot of its own.
struct ObjSlot {
  std::string name;
  SceneCore* scene = nullptr;
  Node* node = nullptr;
  bool known = false;  // it has existed in this level, or has been reported for not having done so
};

// An object that is yet to be made: read from a scene file, or taken from the source of a clone.
struct Blueprint : Properties {
  explicit Blueprint(Kind kind);  // with the defaults of that kind

  Kind kind;
  std::string name;
  Handlers handlers;
  bool playing = false;
  std::vector<Blueprint> children;
};

// Owns the nodes behind SceneGraph and Obj, and is the one way from the scene into the game.
class SceneCore {
 public:
  struct Layers {
    Obj root, level, interface_root, interface, flights;
    Obj clock;  // detached; it owns the delays that have no other owner
  };

  explicit SceneCore(Platform& platform);
  ~SceneCore();

  Platform& platform() const { return platform_; }
  const Layers& layers() const { return layers_; }
  Motions& motions() { return motions_; }

  const std::shared_ptr<ObjSlot>& Slot(std::string_view name);
  bool Exists(std::string_view name) const;

  // Replaces the objects that bear its names. The new tree is detached.
  Obj Build(Blueprint blueprint);
  void Attach(Node& node, Node* parent);  // null detaches
  void Delete(Node& node);
  void Clear();

  // A picture that is not in the catalog yet is looked for again by FindLatePictures.
  void FindPicture(Node& node);
  void FindLatePictures();
  void LayOut(Node& node);

  // Calls the game, and then whatever was deferred meanwhile. A level that has asked for a switch gets no more calls.
  void Call(const Callback& call);
  void Fire(const Obj& object, Trigger trigger);
  // Runs once the current call has returned or, outside one, in the next tick.
  void Defer(Callback call) { deferred_.push_back(std::move(call)); }
  void RunDeferred();

  Obj focused;  // the text-edit field that has the keyboard

 private:
  void BuildLayers();
  void DeleteNamesakes(const Blueprint& blueprint);
  Node& Make(Blueprint&& blueprint);
  void Unlist(Node& node, std::vector<std::unique_ptr<Node>>& dead);
  void DeleteAll();
  void CallAlone(const Callback& call);

  Platform& platform_;
  StringMap<std::shared_ptr<ObjSlot>> slots_;
  std::vector<std::unique_ptr<Node>> nodes_;
  std::unordered_set<Node*> without_picture_;
  Layers layers_;
  Motions motions_;
  std::deque<Callback> deferred_;
  int call_depth_ = 0;
};

inline SceneCore& SceneOf(const Node& node) { return *node.slot->scene; }
inline Obj HandleOf(const Node* node) { return node ? Obj(node->slot) : Obj(); }

}  // namespace platform
