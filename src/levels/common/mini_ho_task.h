#pragma once

#include <string>

// One task of a small search. Its text is "tsk_<host>_<name>".
struct MiniHoTask {
  std::string name;
  int count = 1;
};
