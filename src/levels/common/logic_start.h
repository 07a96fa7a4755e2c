#pragma once

class Level;

namespace common_impl {

// Starts the game logic of a level once the core has started: the services' own listeners, the notices that ask for
// the logic, and the actions that the scene files bind.
void StartLogic(Level& level);

}  // namespace common_impl
