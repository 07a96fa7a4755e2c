#pragma once

#include <string>
#include <string_view>

#include "levels/common/module.h"

// The phone cheat panel's window on the debug trace. From its first opening to the level's end it has the trace to
// itself.
class LogView : public Module {
 public:
  using Module::Module;
  ~LogView() override;

  void Init();
  void Hide();

 private:
  void Show();
  void Capture(std::string_view line);
  void Scroll(double share);

  std::string log_text_;
};
