#pragma once

#include <string_view>

#include "levels/menu/page.h"
#include "platform/messages.h"

namespace menu {

// Follows the download of Android's expansion data and goes on to the intro. Nothing leads here at present: the
// application waits for the data before it starts a level.
class DownloadScreen : public Page {
 public:
  explicit DownloadScreen(Level& level) : Page(level, "rm_obb") {}

  void Init() override;
  void PreOpen() override;
  void Open() override { Trace("Open"); }
  void PreClose() override;
  void Close() override { Trace("Close"); }

 private:
  void Trace(std::string_view step, std::string_view detail = {}) const;

  void ShowPage();
  void LoopBusyAnimation();
  void HidePageOver(double seconds);
  void UpdateBar(double progress, double total);
  void ReportFailure(std::string_view detail);

  void OnProgress(const platform::ExpansionProgress& report);
  void OnStateChanged(const platform::ExpansionStateChanged& report);
  void OnCompleted();

  // Reports count only while the page follows a download; after its completion, only the changes of state.
  enum class Download { Ignored, Running, Completed };
  Download download_ = Download::Ignored;
};

}  // namespace menu
