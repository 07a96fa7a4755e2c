#pragma once

#include "shared/dialogs/system_dialog.h"

namespace common {

// Asks a phone or tablet player's consent to the processing of personal data.
class ConsentDialog : public SystemDialog {
 public:
  explicit ConsentDialog(Level& level) : SystemDialog(level, "gdpr") {}

  void Open(Callback on_accept);

 private:
  void Bind() override;
  void Back() override {}  // the game cannot go on without an answer
  void Accept();

  Callback on_accept_;
};

}  // namespace common
