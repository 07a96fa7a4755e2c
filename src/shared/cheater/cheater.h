#pragma once

#include <optional>
#include <string_view>

#include "shared/cheater/console.h"
#include "shared/cheater/record_list.h"
#include "shared/cheater/review.h"
#include "shared/interface/widget.h"

// The developers' panel of a cheat build. It is added afresh, and hidden, at the end of each level's start; Alt+F1
// shows it. Its hot keys work while it is hidden too.
class Cheater : public Widget {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Cheater;
  using Widget::Widget;

  void Init() override;
  void UpdateRoom(std::string_view room_name);
  // The name shows once the zone has opened.
  void StartUpdateSubroom(std::string_view subroom_name);

 private:
  enum class List { Progress, Room, Execute };

  void InitButtons();
  void HotKey(int key);
  void ButDown();
  void ShowFPS(bool on);
  void HeightChange();
  void SoundOnOff();

  void OpenList(std::optional<List> list);
  void ShowProgress();
  void ShowRooms();

  RecordList progress_list_{level(), "progress", RecordList::Hover::UpToHere};
  RecordList room_list_{level(), "room", RecordList::Hover::Single};
  Console console_{level()};
  Review review_{level()};
  std::optional<List> open_list_;
  bool is_ipad_ = false;  // tall buttons, for fingers
  bool is_show_done_ = false;
  bool sound_on_ = true;
};
