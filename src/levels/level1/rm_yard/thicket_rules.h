#pragma once

#include "levels/kit/sequence_rules.h"

namespace level1 {

// Four branches, which have to be picked from the top of the tangle down.
using ThicketBoard = kit::SequenceBoard<4, 3, 2, 1>;

}  // namespace level1
