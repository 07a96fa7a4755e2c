#pragma once

#include <optional>

#include "platform/node.h"

namespace platform {

// It hangs under the root, and neither it nor an ancestor is hidden.
bool IsOnShow(const Node& node);
// It hangs under the root, and nothing on the way there keeps the pointer from it.
bool TakesInput(const Node& node);

// The topmost node that takes input at the point, which is in the coordinates of the tree's parent.
const Node* NodeAt(const Node& tree, Vec2 point);

// A point of the screen at which a press reaches the node or, when it has no shape of its own, one of its descendants.
std::optional<Vec2> FindReachablePoint(const Node& node, Rect screen);

}  // namespace platform
