#pragma once

class Level;

namespace common_impl {

// Defines the actions that the locations' scene files may bind; docs/scene-files.md lists them.
void DefineSceneActions(Level& level);

}  // namespace common_impl
