#pragma once

class Level;

namespace common_impl {

// The thermometer button of the freezing gauge turns the mechanic off and on. Both need the gauge widget's objects.
void SwitchMaskOff(Level& level);
void SwitchMaskOn(Level& level);

}  // namespace common_impl
