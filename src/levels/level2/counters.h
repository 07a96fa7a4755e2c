#pragma once

#include "levels/kit/script.h"

// The icons of items that are found in pieces, in more than one place. Each piece's pickup runs its step.
namespace level2 {

// Also lights the plus mark of the symbol that the three pieces go into.
kit::Step set_spiralpiece_text();
kit::Step set_book_text();
kit::Step set_key_text();

}  // namespace level2
