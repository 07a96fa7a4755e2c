#pragma once

#include <string>
#include <vector>

#include "shared/module.h"

// A list of the cheat panel: five columns of 35 records at a time, paged sideways a column at a time.
class RecordList : public CoreModule {
 public:
  struct Record {
    std::string text;
    Color color;
    Callback on_press;
  };
  // What the pointer tints: the record under it, or all that a press would act on.
  enum class Hover { Single, UpToHere };

  // The type is the word in its objects' names, as in "spr_cheater_room_3".
  RecordList(Level& level, std::string type, Hover hover) : CoreModule(level), type_(std::move(type)), hover_(hover) {}

  void Init();
  // From the first page.
  void Show(std::vector<Record> records);

 private:
  void ShowPage(int page);
  void CreateRecord(int index);
  void Tint(int index, bool hovered);
  Obj Part(const char* kind, int index) const { return obj(Join(kind, "_cheater_", type_, "_", index + 1)); }
  Obj Arrow(const char* side) const { return obj(Join("obj_cheater_", type_, "_arrow_", side)); }

  std::string type_;
  Hover hover_;
  std::vector<Record> records_;
  int page_ = 0;
};
