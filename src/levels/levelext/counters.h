#pragma once

#include "levels/kit/script.h"

// The icons of items that are found in pieces, in more than one room. Each piece's pickup runs its step.
namespace levelext {

kit::Step set_rocketpart_text();
kit::Step set_star_text();
// Also lights the star cassette's plus mark once all three parts are in the bar.
kit::Step set_cassettepart();

}  // namespace levelext
