#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shared/interface/widget.h"

// What the conversation box, the story panel and the cut-scene box share: a picture borrowed from a location, a skip
// control, and the reports of a phone or tablet.
class PictureDialog : public Widget {
 public:
  using Widget::Widget;

  // What is shown, from the start of the opening to the end of the closing.
  const std::optional<std::string>& current() const { return current_; }

 protected:
  void Opened(std::string_view name);
  void Skipped() { skip_click_ = true; }
  void Closed();

  // Hangs a picture behind the dialog's own objects, in the place of the one before.
  void SetPicture(const Obj& picture);
  Obj picture() const { return picture_; }

  // The control "obj_<dialog>_<role>".
  Obj Control(std::string_view role) const { return obj(Join("obj_", name(), "_", role)); }
  // Gives a control the hit area of its caption, which ends at the control's origin.
  void FitToCaption(std::string_view role);
  // The skip control takes no input until it is offered. With a delay it is not seen either.
  void WithholdSkip(double delay);
  void OfferSkip(double delay, std::function<void(Callback on_end)> appear);

 private:
  std::optional<std::string> current_;
  Obj picture_;
  bool skip_click_ = false;
};
