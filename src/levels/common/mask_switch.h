#pragma once

class Level;

namespace common_impl {

// The thermometer button of the freezing gauge turns the mechanic off and on. Both need the gauge widget's objects.
void SwitchMaskOff(Level& level);
void SwitchMaskOn(Level& level);
// The notices that ask before either switch.
void AddMaskNotices(Level& level);

// Labels the button for that mode, and lets its next press switch to the other.
void ShowMaskMode(Level& level, bool on);
// Frost covers the screen, and blockers take the presses that are meant for the rooms and the inventory.
void SetMaskFrozen(Level& level, bool frozen);

}  // namespace common_impl
