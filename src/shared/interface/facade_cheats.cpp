/*
 * Passes room and subroom names on to the Cheater panel, and does nothing if there is none.
 */
#include "shared/cheater/cheater.h"
#include "shared/interface/interface.h"

void Interface::CheaterUpdateRoom(std::string_view room_name) {
  if (auto* panel = Find<Cheater>()) panel->UpdateRoom(room_name);
}

void Interface::CheaterUpdateSubroom(std::string_view subroom_name) {
  if (auto* panel = Find<Cheater>()) panel->StartUpdateSubroom(subroom_name);
}
