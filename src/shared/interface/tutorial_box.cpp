/*
 * Runs one box from Closed through Showing, Shown and Closing back to Closed. Show and Hide start
 * a fade whose callback completes the change of state, and SetInputs picks at each step which
 * objects take presses. Clicks go out on the bus only in Shown.
 */
#include "shared/interface/tutorial_box.h"

#include "shared/interface/interface.h"
#include "shared/messages.h"

namespace {

constexpr double RETRY_TIME = 0.1;

}  // namespace

void TutorialBox::Init() {
  look_->Load();
  look_->root().AttachTo(obj("obj_int_tutorial"));
  retry_ = scene().Create(Kind::Timer, "tmr_int_tutorial", ui().top());
}

void TutorialBox::ShowWhenFree(const Page& page) {
  if (!IsActive()) {
    retry_.Stop();
    return Show(page);
  }
  // Hide acts only on a Shown box; during a fade it does nothing, and the timer asks again after
  // 0.1 s until the box is Closed.
  Hide();
  ui().Lock(true, RETRY_TIME);
  retry_.StartTimer(RETRY_TIME, [this, page] { ShowWhenFree(page); });
}

void TutorialBox::Show(const Page& page) {
  if (IsActive()) return;
  state_ = State::Showing;
  // The extracted node owns the arrows and must outlive the loop that reads them.
  const auto prepared = tutorial_arrows_show.extract(page.text_id);
  for (const TutorialArrow& arrow : page.arrows.empty() && prepared ? prepared.mapped() : page.arrows)
    look_->ArrowShow(arrow);
  look_->LayOut(page.text_id, page.pos);
  obj("obj_int_tutorial").SetLive(true);
  SetInputs(/*box=*/false, /*blocker=*/page.block_input, /*catcher=*/false);
  // The fade may outlast the caller's page, so block_input is copied.
  look_->ShowAnim([this, blocking = page.block_input] {
    state_ = State::Shown;
    SetInputs(/*box=*/true, /*blocker=*/blocking, /*catcher=*/!blocking);
  });
}

void TutorialBox::Hide() {
  if (!IsShown()) return;
  state_ = State::Closing;
  look_->HideArrows();
  SetInputs(/*box=*/false, /*blocker=*/true, /*catcher=*/false);
  look_->HideAnim([this] {
    state_ = State::Closed;
    obj("obj_int_tutorial").SetLive(false);
  });
}

void TutorialBox::ForceShowEnd() {
  if (state_ == State::Showing) state_ = State::Shown;
}

void TutorialBox::ForceHideEnd() {
  if (state_ == State::Closing) state_ = State::Closed;
}

void TutorialBox::MouseDown(const std::string& button_id) {
  if (IsShown()) platform().bus().Send(Event_Tutorial_Click{button_id});
}

void TutorialBox::SetInputs(bool box, bool blocker, bool catcher) {
  look_->root().SetInput(box);
  obj("obj_int_tutorial_input").SetInput(blocker);
  obj("obj_int_tutorial_transpanent").SetInput(catcher);
}
