#pragma once

#include <string>
#include <vector>

#include "playtest/solvers/solver.h"

namespace playtest {

// What an object of the story is called in the search on screen.
std::string NameIn(const Challenge& search, std::string_view story_object);

// Does what the first hint chain within reach shows: drags a piece to its place, or presses the chain's objects.
// False when no chain starts with an object that the pointer can reach.
bool FollowHintChain(Player& player);

// Makes moves until the search is won. `move` says whether it found one to make; when it keeps finding none, that
// fails.
void PlaySearch(Player& player, const Challenge& search, const std::function<bool()>& move);

// Words, an own panel or a picture strip.
void SolveTaskList(Player& player, const Challenge& search);
// The same; when no chain helps, it presses one of these objects, such as a cover that no hint names.
Solver TaskListWith(std::vector<std::string> story_objects);

void SolveItemPanel(Player& player, const Challenge& search);

}  // namespace playtest
