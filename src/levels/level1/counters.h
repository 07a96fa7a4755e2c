#pragma once

#include "levels/kit/script.h"

// The icons of items that are found in pieces, in more than one room. Each piece's pickup runs its step.
namespace level1 {

kit::Step set_statueelement_text();
// Also lights the plus mark of the amulet that the five stars go into.
kit::Step set_star_icon();

}  // namespace level1
