/*
 * Fills one scrolling list with either rooms or unfinished progress flags and runs the chosen
 * row's action. Both Show methods call Open, which empties the list, and then AddRow for each
 * entry; rows_ gives the placing, the striping and the scroll range. Search only tints rows that
 * are already there. Close hides the list but keeps its rows until the next Open replaces them.
 */
#include "levels/common/cheater_ios/search_list.h"

#include <algorithm>

#include "platform/audio_mixer.h"
#include "platform/pointer_input.h"
#include "shared/chapter_loader.h"
#include "shared/core.h"
#include "shared/navigation.h"
#include "shared/progress.h"

namespace {

constexpr double ROW_HEIGHT = 32;
constexpr int VISIBLE_ROWS = 16;
constexpr double LIST_TOP = -233;
constexpr double THUMB_TRAVEL = 474;
constexpr double TRACK_TOP = 20;  // on screen
constexpr size_t LONGEST_SEARCH = 15;

constexpr Color PALE_RED{1, 0.7, 0.7}, PALE_GREEN{0.7, 1, 0.7}, PALE_BLUE{0.7, 0.7, 1};
constexpr Color EVEN_ROW{0.5, 0.5, 0.5}, NO_MATCH{0.3, 0.3, 0.3};

bool Has(std::string_view text, std::string_view piece) { return text.find(piece) != std::string_view::npos; }

// The pieces are looked for anywhere in the flag, and the first match decides: a flag with both
// "use_" and "win_" is red.
Color InkOfFlag(std::string_view flag) {
  if (Has(flag, "win_") || Has(flag, "opn_")) return PALE_RED;
  if (Has(flag, "vid_") || Has(flag, "clk_")) return PALE_BLUE;
  return Has(flag, "use_") ? PALE_GREEN : Color{};
}

}  // namespace

void SearchList::Init() {
  obj("spr_dialog_cheater_scroll").On(Trigger::DragStep, [this] {
    ScrollTo(std::clamp(platform().pointer().position().y - TRACK_TOP, 0.0, THUMB_TRAVEL));
  });
  for (const Obj& key : obj("obj_dialog_cheater_keys").children()) {
    key.OnPress([this, key] {
      last_key_ = key;
      TapKey();
      // The typed character is the last one of the key object's name. At 15 characters a tap still
      // pulses but adds nothing.
      if (search_.size() < LONGEST_SEARCH) Search(search_ + key.name().back());
    });
  }
  obj("wnd_cheater_ios_backspace").OnPress([this] {
    TapKey();
    if (!search_.empty()) Search(search_.substr(0, search_.size() - 1));
  });
}

void SearchList::ShowProgress() {
  Open(true);
  const std::vector<std::string>& flags = chapter().progress_names();
  for (size_t position = 0; position < flags.size(); ++position) {
    const std::string& flag = flags[position];
    // Skipped flags keep their numbers, because ProgressExecute gets the place in the chapter's
    // table. If flag 0 is done and flag 1 is open, the first row's suffix is "_progress_2", yet it
    // stands at the top.
    if (progress().IsEventDone(flag)) continue;
    const Obj back = AddRow("progress", position, flag, InkOfFlag(flag),
                            [this, position] { core().stepper().ProgressExecute(position); });
    if (Has(flag, "win_")) back.SetColor(PALE_RED);
  }
}

void SearchList::ShowRooms() {
  Open(false);
  const std::vector<std::string>& names = chapter().room_names();
  for (size_t position = 0; position < names.size(); ++position) {
    const std::string& name = names[position];
    AddRow("room", position, name,
           Has(name, "mg_")   ? PALE_RED
           : Has(name, "ho_") ? PALE_BLUE
                              : Color{},
           [this, name] {
             navigation().CloseSubRoomAll();  // a zone would stay on top of the new room
             navigation().GotoRoom(name);
           });
  }
}

void SearchList::Open(bool with_keyboard) {
  // Close clears the search and recolours the old rows, so it has to come before their objects are
  // deleted.
  Close();
  rows_.clear();
  obj("obj_dialog_cheater_list").Delete();
  scene().Create(Kind::Group, "obj_dialog_cheater_list", obj("obj_dialog_cheater_full"));
  ScrollTo(0);
  obj("obj_dialog_cheater_scroll_full").SetLive(false);
  obj("obj_dialog_cheater_list_full").SetLive(true);
  obj("obj_dialog_cheater_keyboard").SetLive(with_keyboard);
}

void SearchList::Close() {
  Search("");
  obj("obj_dialog_cheater_list_full").SetLive(false);
  obj("obj_dialog_cheater_keyboard").SetLive(false);
}

Obj SearchList::AddRow(std::string_view type, size_t position, const std::string& text, Color ink, Callback on_press) {
  const std::string suffix = Join("_", type, "_", position + 1);
  const Obj group = obj("obj_dialog_cheater").Clone(suffix, obj("obj_dialog_cheater_list"));
  // The row is not yet in rows_, so the size is its index: the third row stands at 64.
  group.SetPosY(ROW_HEIGHT * static_cast<double>(rows_.size()));
  rows_.push_back({text, group});
  obj("obj_dialog_cheater_scroll_full").SetLive(ScrollExtent() > 0);
  obj("txt_dialog_cheater" + suffix).SetRawText(text).SetFontColor(ink);
  return obj("spr_dialog_cheater" + suffix)
      .SetColor(rows_.size() % 2 == 0 ? EVEN_ROW : Color{})
      .OnPress([this, on_press = std::move(on_press)] {
        on_press();
        Close();
      });
}

// The distance the list can move: 20 rows give (20 - 16) * 32 = 128, and 16 or fewer give 0. The
// cast to int keeps the difference from wrapping around below zero.
double SearchList::ScrollExtent() const {
  return std::max(static_cast<int>(rows_.size()) - VISIBLE_ROWS, 0) * ROW_HEIGHT;
}

void SearchList::ScrollTo(double thumb_y) {
  obj("spr_dialog_cheater_scroll").SetPos({0, thumb_y});
  // The thumb's share of its travel becomes the list's share of the extent: with 20 rows, a thumb
  // at 237 puts the list at -233 - 64 = -297.
  obj("obj_dialog_cheater_list").SetPosY(LIST_TOP - ScrollExtent() * thumb_y / THUMB_TRAVEL);
}

void SearchList::TapKey() {
  platform().mixer().Play(platform::Channel::Sfx, "assets/levels/common/keyboard/aud_enter_name");
  for (const Prop channel : {Prop::ColorR, Prop::ColorG, Prop::ColorB}) {
    last_key_.Animate(channel, {{0, 1}, {0.15, 0.6}, {0.3, 1}});
  }
}

// Dims the rows that do not match, unless none does.
void SearchList::Search(std::string text) {
  search_ = std::move(text);
  // An empty search is found in every text, so clearing it removes all dimming.
  const auto matches = [this](const Row& row) { return Has(row.text, search_); };
  const auto found = std::ranges::count_if(rows_, matches);
  for (const Row& row : rows_) row.group.SetColor(found == 0 || matches(row) ? Color{} : NO_MATCH);

  obj("txt_dialog_cheater_keyboard").SetRawText(search_);
  const std::string result = found == 0 ? "Not Found" : Join("Found: ", found);
  obj("txt_dialog_cheater_keyboard_info")
      .SetRawText(search_.empty() ? "" : result)
      .SetFontColor(found == 0 ? Color{1, 0, 0} : Color{1, 1, 0});
}
