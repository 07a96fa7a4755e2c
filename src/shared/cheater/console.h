#pragma once

#include <string_view>

#include "shared/module.h"

// The cheat panel's input line and its on-screen keyboard. Executing a line only writes it to the log.
class Console : public CoreModule {
 public:
  using CoreModule::CoreModule;

  void Init();

 private:
  void ShowKeyboard(bool shown);
  void UpdateLabels();
  void Type(std::string_view symbol);
  void Backspace();
  void Switch();
  void ConsoleDown();
  Obj line() const { return obj("ted_cheater_execute"); }
  Obj KeyPart(const char* kind, int row, int column) const;

  bool digits_ = false;
  bool shift_ = false;  // for one key
};
