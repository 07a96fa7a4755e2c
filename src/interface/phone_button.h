#pragma once

#include <string>
#include <vector>

#include "shared/interface/widget.h"

// A call that is due in a room from one flag until another.
struct DueCall {
  std::string room;
  std::string prev_event;
  std::string event;      // the conversation has to mark it
  std::string contact;    // whom the player has to ring; empty for an incoming call
  Callback conversation;  // starts it; see phone_calls.h
};

// A mobile phone through which the story's calls reach the player. No chapter adds it so far. A contact "x" of the
// profile needs the text "str_phone_contact_x".
class PhoneButton : public Widget {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Btn_Phone;
  using Widget::Widget;

  std::vector<DueCall> functions;  // filled in by the chapter

  void Init() override;
  void Show();  // and looks for a due call
  void Hide();
  // Starts the first call that is due in the shown room.
  void CheckFunction();
  // The conversation has ended.
  void ShowIdle();

 private:
  bool IsDue(const DueCall& call) const;
  void CallAnimStart();
  void PhoneMouseDown();
  void BigPhoneShow();
  void ListContacts();
  void ChooseContact(const std::string& contact);
  void PhoneDlgStart();
  void WideScreenUpdate();
  bool self_call() const { return !call_.contact.empty(); }

  DueCall call_;       // the one started last
  bool busy_ = false;  // from its first ring to the end of its conversation
};
