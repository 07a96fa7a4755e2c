/*
 * Collects debug lines in a capped buffer and shows them in a scrollable window. Show routes the
 * trace to Capture and copies the buffer into the text object; Hide clears only the display, so
 * lines keep gathering while the window is closed. Lines that arrive while it is open appear at
 * the next Show.
 */
#include "levels/common/cheater_ios/log_view.h"

#include <algorithm>

#include "platform/debug_log.h"
#include "platform/pointer_input.h"

namespace {

constexpr std::string_view LINE_MARKER = " \n";
constexpr size_t LONGEST_LOG = 5000;
constexpr double TRACK_TOP = 135;  // on screen
constexpr double THUMB_TRAVEL = 581;
constexpr double THUMB_REST = -276;

}  // namespace

// The trace handler holds a pointer to this object, so it is removed before the object goes.
LogView::~LogView() { platform().log().Divert({}); }

void LogView::Init() {
  obj("wnd_dialog_cheater_log").OnPress([this] { obj("wnd_dialog_cheater_log_win").visible() ? Hide() : Show(); });
  obj("obj_dialog_cheater_scroll_log_drag").On(Trigger::DragStep, [this] {
    Scroll(std::clamp((platform().pointer().position().y - TRACK_TOP) / THUMB_TRAVEL, 0.0, 1.0));
  });
}

void LogView::Show() {
  platform().log().Divert([this](std::string_view line) { Capture(line); });
  obj("wnd_dialog_cheater_log_win").SetLive(true);
  obj("txt_dialog_cheater_log_text").SetRawText(log_text_);
}

void LogView::Hide() {
  obj("wnd_dialog_cheater_log_win").SetLive(false);
  obj("txt_dialog_cheater_log_text").SetRawText("");
  Scroll(0);
}

// The oldest lines go first. A line that is too long by itself keeps its end.
void LogView::Capture(std::string_view line) {
  log_text_ += LINE_MARKER;
  for (const char letter : line) log_text_.append(letter == '\t' ? 4 : 1, letter == '\t' ? ' ' : letter);
  if (log_text_.size() <= LONGEST_LOG) return;
  // The limit is in bytes. At 5200 the cut starts at 200 and moves on to the next line's marker,
  // so that no partial line leads.
  size_t cut = log_text_.size() - LONGEST_LOG;
  if (const size_t marker = log_text_.find(LINE_MARKER, cut); marker != std::string::npos) cut = marker;
  while (cut < log_text_.size() && (log_text_[cut] & 0xc0) == 0x80) ++cut;  // not inside a UTF-8 character
  log_text_.erase(0, cut);
}

void LogView::Scroll(double share) {
  obj("obj_dialog_cheater_scroll_log_drag").SetPos({0, THUMB_REST + share * THUMB_TRAVEL});
  const Obj text = obj("txt_dialog_cheater_log_text");
  text.SetPosY(-text.size().y * share);
}
