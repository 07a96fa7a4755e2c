#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "levels/common/module.h"

// The phone cheat panel's scrolling list: the chapter's rooms, or its open flags with a keyboard that searches them.
class SearchList : public Module {
 public:
  using Module::Module;

  void Init();
  void ShowProgress();
  void ShowRooms();
  void Close();

 private:
  struct Row {
    std::string text;
    Obj group;
  };

  void Open(bool with_keyboard);
  // Gives the row's background. `position` is its place in the chapter's table, from 0.
  Obj AddRow(std::string_view type, size_t position, const std::string& text, Color ink, Callback on_press);
  double ScrollExtent() const;
  void ScrollTo(double thumb_y);
  void TapKey();
  void Search(std::string text);

  std::vector<Row> rows_;
  std::string search_;
  Obj last_key_;
};
