#pragma once

#include <string_view>

#include "shared/module.h"
#include "shared/profile_state.h"

namespace common_impl {

// Marks and tests the progress flags of the story being played. Raising a flag's event is the event queue's business.
class Progress : public CoreModule {
 public:
  using CoreModule::CoreModule;

  void SetEventDone(std::string_view flag);
  void SetEventStart(std::string_view flag);
  // False for a flag that the chapter does not declare.
  bool IsEventDone(std::string_view flag) const;
  bool IsEventStart(std::string_view flag) const;

  // Keep none of these beyond the call: a load replaces the state. The ones for reading spare the checkpoint that
  // follows a tick in which the state could have changed.
  const ProgressSlot& read_slot() const;
  ProgressSlot& slot() const;
  // Null for a flag without a record.
  const ProgressEntry* Find(std::string_view flag) const;
  ProgressEntry* FindToChange(std::string_view flag) const;
  // For writing. A flag without a record gets one, and is reported as a fault.
  ProgressEntry& Entry(std::string_view flag);

  // Makes the page the journal's last and current one.
  void AddPageDiary(int page);
  // Traces each prerequisite in the progress table that is not a flag of the chapter.
  void CheckPrgRules() const;
};

}  // namespace common_impl
