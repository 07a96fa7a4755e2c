#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "levels/common/module.h"

// A talk over the phone. For the call "phoned" in "rm_nursery" the room supplies:
//   dlg_phone_nursery_phoned    the caller, starting at alp="0"; the phone's screen is 240 x 300 around (512, 300)
//     vid_nursery_phoned_<n>    the lip-sync video of line n, starting at alp="0"
// and the texts str_phone_nursery_phoned_<n>. The voice of line n is common/audio/<chapter>/aud_phoned_<n>_voc.
// The room hides the standing interface beforehand; the end of the call shows it and gives the room its input.
struct PhoneCall {
  std::string name;
  int lines = 1;
  std::vector<double> timelips;                      // seconds over which each line is typed; 5 for those left out
  Callback on_end;                                   // when the overlay has faded out
  std::function<void(int line)> SwitchPhoneFrase;    // a line has begun, counted from 1
  std::function<void(int line)> VidAfterPhoneFrase;  // a line is on screen in full
};

namespace common_impl {

// Leads through a phone call of the shown room, line by line.
class PhoneCalls : public Module {
 public:
  using Module::Module;

  void DialogPhoneStart(PhoneCall call);
  void DialogPhoneContinueClick();
  // Shows the whole of the line that is being typed.
  void DialogPhoneShowText();
  bool running() const { return call_.has_value(); }

 private:
  struct Call : PhoneCall {
    std::string room;  // without its prefix
    int line = 0;
  };

  void DialogPhoneShow();
  void DialogPhoneHide();
  void FadeCaller(double from, double to);
  Obj Caller() const;
  Obj LipSync() const;

  std::optional<Call> call_;
};

}  // namespace common_impl
