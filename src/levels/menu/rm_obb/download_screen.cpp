/*
 * Turns reports about the expansion download into a bar, a text and a change of room. PreOpen
 * reads the state once and then follows the download, shows a failure, or fades straight on to
 * rm_intro. After that the listeners set up in Init drive the page, and download_ decides which of
 * their reports still count. Success ends in HidePageOver, whose fade changes the room; a failure
 * ends in a notice that quits.
 */
#include "levels/menu/rm_obb/download_screen.h"

#include <cmath>

#include "platform/debug_log.h"
#include "platform/fields.h"
#include "platform/os_services.h"
#include "platform/phone_bridge.h"
#include "platform/string_table.h"
#include "shared/dialogs/dialogs.h"
#include "shared/navigation.h"

namespace menu {

namespace {

using platform::ExpansionState;

constexpr double PAGE_FADE = 0.6;
constexpr double READY_FADE = 0.2;
constexpr double TEXT_FADE = 0.4;

constexpr double EMPTY_X = -393;
constexpr double FULL_X = -130;
constexpr double FILL_TIME = 0.1;

// Both ends count: codes 15 and 19 raise the failure notice, 14 and 20 do not.
constexpr int FIRST_FAILURE_CODE = 15;
constexpr int LAST_FAILURE_CODE = 19;

}  // namespace

void DownloadScreen::Trace(std::string_view step, std::string_view detail) const {
  platform().log().Write(Join("[menu::obb] [", step, "]", detail.empty() ? "" : " ", detail));
}

void DownloadScreen::Init() {
  Trace("Init");
  // Only registered here; ReportFailure shows it. Its one button quits.
  dialogs().AddNotice("downloaderror", {.center = {"ok", [this] { platform().os().Quit(); }}, .must_answer = true});
  Listen<platform::ExpansionProgress>([this](const auto& report) { OnProgress(report); });
  Listen<platform::ExpansionStateChanged>([this](const auto& report) { OnStateChanged(report); });
  Listen<platform::ExpansionCompleted>([this](const auto&) { OnCompleted(); });
}

void DownloadScreen::PreOpen() {
  const ExpansionState answer = platform().phone().expansion_state();
  Trace("PreOpen", platform::NameOf(answer));
  switch (answer) {
    case ExpansionState::Download:
      ShowPage();
      // Equal values pass UpdateBar's check, so this empties the bar and sets both numbers to 0.
      UpdateBar(0, 0);
      download_ = Download::Running;
      break;
    // download_ stays Ignored, so later reports leave this page alone.
    case ExpansionState::Error:
      ShowPage();
      ReportFailure("");
      break;
    case ExpansionState::Ready:
      // The page vanishes at once, but HidePageOver is still needed: the end of its fade is what
      // changes the room.
      obj("obj_obb_hub").SetVisible(false);
      HidePageOver(READY_FADE);
      break;
    case ExpansionState::Unknown:
      HidePageOver(PAGE_FADE);
      break;
  }
}

void DownloadScreen::PreClose() {
  Trace("PreClose");
  download_ = Download::Ignored;
}

void DownloadScreen::ShowPage() {
  Trace("Show");
  const Obj page = obj("obj_obb_hub");
  // Input comes on only when the page has faded in fully.
  page.SetVisible(true).SetAlp(0).FadeTo(1, PAGE_FADE, [page] { page.SetInput(true); });
  obj("obj_obb_progress_bar").SetAlp(1);
  obj("txt_obb_progress_download").SetAlp(0).FadeTo(1, TEXT_FADE);
  obj("anm_obb_process").SetShown(true).PlaySequence("loading_start", [this] { LoopBusyAnimation(); });
}

// Each end of the sequence starts it again; there is no stop condition here.
void DownloadScreen::LoopBusyAnimation() {
  obj("anm_obb_process").PlaySequence("loading_edle", [this] { LoopBusyAnimation(); });
}

void DownloadScreen::HidePageOver(double seconds) {
  Trace("Hide");
  obj("obj_obb_hub").SetInput(false).FadeTo(0, seconds, [this] { navigation().GotoRoom("rm_intro"); });
}

void DownloadScreen::UpdateBar(double progress, double total) {
  // Drops a total smaller than the progress, which also keeps the division below from a zero
  // total. 50 of 200 gives a share of 0.25 and puts the fill at -327.25.
  if (total < progress) return;
  obj("txt_obb_progress_bar").SetParam(0, Join(std::llround(progress))).SetParam(1, Join(std::llround(total)));
  const double share = progress > 0 ? progress / total : 0;
  obj("grd_obb_progress_bar_fill").AnimateTo(Prop::PosX, std::lerp(EMPTY_X, FULL_X, share), FILL_TIME, {}, Ease::Out);
}

void DownloadScreen::OnProgress(const platform::ExpansionProgress& report) {
  if (download_ != Download::Running) return;
  Trace("Progress");
  if (report.progress > 0) {
    obj("txt_obb_progress_download").SetRawText(platform().strings().Get("str_rm_obb_progress_download") + "...");
  }
  UpdateBar(report.progress, report.total);
}

void DownloadScreen::OnStateChanged(const platform::ExpansionStateChanged& report) {
  if (download_ == Download::Ignored) return;
  Trace("StateChanged", report.state);
  const platform::PlatformInfo& build = platform().info();
  const std::string* text = platform().strings().Find("str_rm_obb_progress_" + report.state);
  // A state without a text of its own appears under its raw name.
  const std::string& state_name = text ? *text : report.state;
  if (build.editor || build.cheats) obj("txt_obb_progress_download").SetRawText(state_name);
  if (report.state_code < FIRST_FAILURE_CODE || report.state_code > LAST_FAILURE_CODE) return;
  ReportFailure(build.editor && build.cheats ? Join(state_name, " (", report.state_code, ")") : "");
}

void DownloadScreen::OnCompleted() {
  // Leaving Running makes a second completion return here, and keeps late progress from rewriting
  // the text while it fades.
  if (download_ != Download::Running) return;
  Trace("Completed");
  download_ = Download::Completed;
  obj("txt_obb_progress_download").FadeTo(0, TEXT_FADE);
  obj("obj_obb_progress_bar").FadeTo(0, TEXT_FADE);
  obj("anm_obb_process").PlaySequence("loading_end", [this] {
    obj("anm_obb_process").SetShown(false);
    HidePageOver(PAGE_FADE);
  });
}

void DownloadScreen::ReportFailure(std::string_view detail) {
  Trace("Failure", detail);
  dialogs().ShowNotice("downloaderror");
  // An empty detail is set as well, so that none from an earlier failure remains.
  obj("txt_dialog_common").SetParam(0, detail);
}

}  // namespace menu
