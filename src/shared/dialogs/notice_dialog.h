#pragma once

#include <string_view>

#include "shared/dialogs/system_dialog.h"
#include "shared/profile_state.h"

namespace common {

// The one notice window: a text and up to three buttons, chosen by kind from a table.
class NoticeDialog : public SystemDialog {
 public:
  explicit NoticeDialog(Level& level);

  void Add(std::string_view kind, Notice notice) { buttons_[std::string(kind)] = std::move(notice); }
  // Replaces the notice that is open, if one is. The subject stands for "#0#" in the text.
  void Open(std::string_view kind, DialogFrom from, std::string_view subject = {}, std::string_view second = {});

 private:
  void Bind() override;
  void Back() override;
  void Answer(const NoticeButton& button);
  void Quit();
  void DeleteData();

  ByName<Notice> buttons_;
  Notice current_;
};

}  // namespace common
