#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shared/interface/interface.h"

// What the facade asks of the game's own widgets. Each widget plays its role beside being a Widget; the facade finds
// the widget by its id and asks the role, so the game's widgets stay above the core and the core names none of them.
// A role is never owned or deleted through itself.

// The close-up view of a compound item.
class CloseUpView {
 public:
  virtual void Show(std::string_view inv_obj) = 0;
  virtual void Hide() = 0;
  // "deploy_inv_<item>" from the start of the fade-in to the end of the fade-out.
  virtual const std::string& GetCurrentName() const = 0;
  virtual bool IsOnScreen() const = 0;

 protected:
  ~CloseUpView() = default;
};

// The task list of a small search, in a zone or in a close-up.
class SmallSearchList {
 public:
  virtual void Show(std::vector<MiniHoTask> tasks, std::string_view host) = 0;
  virtual void Hide() = 0;
  virtual void CompleteTask(const Obj& object, std::string_view task) = 0;
  virtual bool IsMiniHoStart() const = 0;

 protected:
  ~SmallSearchList() = default;
};

// The button of the current key task.
class TaskButton {
 public:
  virtual void Update(bool present, std::string_view task) = 0;

 protected:
  ~TaskButton() = default;
};

struct TaskCardRequest {
  std::string task;  // its description is the text "str_dialog_task_" and this name, of up to three lines
  TaskState state = TaskState::NewTask;
  Callback func_end;  // runs once, when the card has faded out
};

// The card that tells of a key task.
class TaskCard {
 public:
  virtual void Show(TaskCardRequest request) = 0;
  virtual void Hide() = 0;

 protected:
  ~TaskCard() = default;
};

// The input lock's blockers.
class InputBlocker {
 public:
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void CustomShow(std::string_view name) = 0;
  virtual void CustomHide(std::string_view name) = 0;
  virtual void StartTimer(double time) = 0;
  virtual void StopTimer() = 0;
  virtual bool IsLocked() const = 0;

 protected:
  ~InputBlocker() = default;
};

// A notice that slides in: the achievement's, the collectible's, the photo fragment's or the morphing object's.
class SlidingNotice {
 public:
  virtual void Hide() = 0;

 protected:
  ~SlidingNotice() = default;
};

// A notice of an achievement or a collectible, which shows its picture and its name.
class NamedNotice {
 public:
  virtual void ShowNamed(std::string_view name) = 0;

 protected:
  ~NamedNotice() = default;
};

// The notice of one fragment of a photo.
class FragmentNotice {
 public:
  virtual void ShowFragment(int photo, int fragment) = 0;

 protected:
  ~FragmentNotice() = default;
};

// The notice that counts the morphing objects found.
class TotalNotice {
 public:
  virtual void ShowTotal(int total) = 0;

 protected:
  ~TotalNotice() = default;
};

// The overlay of a phone call.
class CallOverlay {
 public:
  virtual void Show() = 0;
  virtual void Hide(Callback func_after) = 0;

 protected:
  ~CallOverlay() = default;
};

// The dialog that offers to travel to the location of a hint.
class HintTravelDialog {
 public:
  virtual void Show(std::string_view target_room) = 0;
  virtual void Hide() = 0;

 protected:
  ~HintTravelDialog() = default;
};

// The journal of the story's entries.
class StoryJournal {
 public:
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual bool IsShown() const = 0;

 protected:
  ~StoryJournal() = default;
};

// The panel of a puzzle's rules.
class RulesPanel {
 public:
  virtual void Show(std::string_view text_id, Vec2 pos) = 0;
  virtual void Hide() = 0;
  virtual void Reload(double share) = 0;
  virtual double GetTime() const = 0;

 protected:
  ~RulesPanel() = default;
};

// The freezing gauge, which knows which items have warmed the player already.
class ColdGauge {
 public:
  virtual void MaskMinus(std::string_view item, int steps) = 0;

 protected:
  ~ColdGauge() = default;
};
