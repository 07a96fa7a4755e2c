#pragma once

#include "levels/kit/script.h"

// The icons of items that are found in pieces, in more than one room. Each piece's pickup runs its step.
namespace level3 {

kit::Step set_flamesymbol();
kit::Step set_posterpart_icon();
kit::Step set_safepart();
kit::Step set_laboratoryamulet();

}  // namespace level3
