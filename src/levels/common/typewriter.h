#pragma once

#include <map>
#include <string>
#include <string_view>

#include "levels/common/module.h"

namespace common_impl {

// Shows a text character by character. A coloured span appears in one step.
class Typewriter : public Module {
 public:
  using Module::Module;

  // A text that the object is still typing is finished first.
  void PrintText(std::string_view text_object, std::string_view text_id, double seconds = 3, Callback on_end = {},
                 bool no_sound = false);
  // Finishes the text at once, if the object is typing one.
  void ShowText(std::string_view text_object);

 private:
  struct Typing {
    std::string text_id;
    double seconds = 0;
    Callback on_end;
    double next_step_at = 0;  // by the platform's clock
  };

  void Step(const std::string& text_object, size_t shown_bytes);

  std::map<std::string, Typing, std::less<>> running_;  // by text object
};

}  // namespace common_impl
