/*
 * Shows a panel for the main story and, once that is won, a second one for the bonus chapter, each
 * with a picture of where play would resume. Play goes straight into a story unless it is won and
 * not begun again; then it asks first, as the reset button does. The question is a notice whose
 * "yes" comes back to Restart. resetprogress_ carries the story across, so AskToRestart has to run
 * before Restart.
 */
#include "shared/dialogs/play_choice_dialog.h"

#include <algorithm>

#include "platform/cursor_manager.h"
#include "platform/phone_bridge.h"
#include "platform/picture.h"
#include "shared/core.h"
#include "shared/dialogs/game_mode_dialog.h"
#include "shared/profiles.h"

namespace common {

namespace {

using platform::NameOf;

constexpr double PANEL_OFFSET = 206;  // when there are two
constexpr Color GREYED{0.5, 0.5, 0.5};
constexpr Vec2 WINDOW{320, 230};  // the picture's frame

}  // namespace

void PlayChoiceDialog::Bind() {
  BindButton("button_center", [this] { Hide(); });
  for (const ProgressType story : {ProgressType::Std, ProgressType::Ext}) {
    BindButton(Join(NameOf(story), "_button_play"), [this, story] { Play(story); });
    BindButton(Join(NameOf(story), "_button_reset"), [this, story] { AskToRestart(story, "reset"); });
  }
}

void PlayChoiceDialog::Open() {
  Show(DialogFrom::Cursor);
  Fill();
}

void PlayChoiceDialog::Fill() {
  const bool bonus = state().progress[ProgressType::Std].common.gamewin;
  // The panels stand at -206 and 206 when there are two; the main one alone stands at 0.
  Part("spr_", "std").SetPosX(bonus ? -PANEL_OFFSET : 0);
  Part("spr_", "ext").SetPosX(PANEL_OFFSET).SetLive(bonus);
  Part("spr_", "board_one").SetLive(!bonus);
  Part("spr_", "board_two").SetLive(bonus);
  FillPanel(ProgressType::Std);
  FillPanel(ProgressType::Ext);
}

void PlayChoiceDialog::FillPanel(ProgressType story) {
  const std::string kind(NameOf(story));
  const ProgressCommon& common = state().progress[story].common;
  // A won story counts as begun, so it offers to continue and can be reset.
  const bool begun = common.gamestart || common.gamewin;
  Part("txt_", kind + "_button_play").SetText(begun ? "str_dialog_playchoice_continue" : "str_dialog_playchoice_play");
  // Both states are set on each fill, because a reset can turn a begun story back into a fresh one
  // while the window is open.
  Part("", kind + "_button_reset").SetInput(begun).SetColor(begun ? Color{} : GREYED);

  // The resume room's own picture is shown when there is one.
  const std::string room_picture = Join("assets/levels/", common.chapter, "/", common.currentroom, "/miniback");
  const std::string stock_picture = Join("assets/levels/common/playchoice/playchoice_", kind, "_miniback");
  // The scale goes back to 1 because an earlier fill may have enlarged this part, and a picture
  // without a size skips the step below.
  const Obj picture = Part("spr_", kind + "_miniback")
                          .SetRes(begun && platform().pictures().Find(room_picture) ? room_picture : stock_picture)
                          .SetScale(1);
  // A room's miniature is smaller than the window and of other proportions: it is enlarged until it covers the window,
  // and what stands out is cut off, so that no strip of the frame shows above and below it.
  const Vec2 size = picture.size();
  // A size of zero would be a divisor in the scale.
  if (size.x > 0 && size.y > 0) {
    // A picture of 160 by 100 gives the larger of 2 and 2.3. The crop is then 320 / 2.3, about
    // 139, by 100 in the picture's own measure, which at 2.3 fills 320 by 230 exactly.
    const double scale = std::max(WINDOW.x / size.x, WINDOW.y / size.y);
    picture.SetScale(scale).SetCrop(Rect::Around({}, WINDOW * (1 / scale)));
  }
}

void PlayChoiceDialog::Play(ProgressType story) {
  const ProgressCommon& common = state().progress[story].common;
  // A story that is won but also has gamestart set is simply continued.
  if (common.gamewin && !common.gamestart) return AskToRestart(story, Join("finish", NameOf(story)));
  Hide();
  platform().cursors().Set(platform::Cursor::Default);
  if (platform().info().IsPhoneOrTablet()) platform().phone().SendUsageEvent(platform::UsageEvent::StoryStarted);
  core().StartStory(story);
}

void PlayChoiceDialog::AskToRestart(ProgressType story, std::string_view notice) {
  // Must precede the notice, whose answer reads it in Restart.
  resetprogress_ = story;
  dialogs().ShowNotice(notice, DialogFrom::Cursor);
}

void PlayChoiceDialog::Restart() {
  profiles().ProgressReset(resetprogress_);
  // Saved before the difficulty is asked for, so the wipe holds even if that dialog is left
  // without starting the story.
  profiles().Save();
  if (IsOpen()) Fill();
  dialogs().gamemode().OpenForNewGame(resetprogress_, DialogFrom::Centre);
}

}  // namespace common
