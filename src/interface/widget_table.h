#pragma once

#include <memory>

#include "shared/interface/widget.h"

// A new widget of that id, not yet initialised; null for an id that names none.
std::unique_ptr<Widget> MakeWidget(Level& level, InterfaceWidget id);
