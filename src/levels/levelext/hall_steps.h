#pragma once

#include <string>
#include <string_view>

#include "levels/kit/story_steps.h"

// What the chapter's rooms have in common.
namespace levelext {

// The answer of something that is locked.
kit::Script Rattle(std::string_view caption, std::string_view sound, std::string_view animation);

// Ends the key task without its card.
kit::Step DropKeyTask(std::string task);

}  // namespace levelext
