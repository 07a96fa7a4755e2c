/*
 * Decides when a tutorial page may open, puts it on screen and takes the player's answer. The
 * pages and the answer live in one progress record, and the lookups return null unless the
 * chapter's current progress type is Std and that record has a state. A request goes through the
 * due test before the page is noted as current and laid out. A click then marks that current page
 * as shown and may request the page that follows it, which goes through the same test.
 */
#include "levels/common/tutorial.h"

#include "shared/audio.h"
#include "shared/chapter_loader.h"
#include "shared/interface/interface.h"
#include "shared/modes.h"
#include "shared/progress.h"

namespace common_impl {
namespace {

constexpr std::string_view FIRST_PAGE = "tutorial_page_1";

// Pages that follow one another at once.
constexpr std::pair<std::string_view, std::string_view> NEXT_PAGE[] = {
    {FIRST_PAGE, "tutorial_page_2"}, {"tutorial_page_6", "tutorial_page_7"}, {"tutorial_page_11", "tutorial_page_12"}};

// Notices that wait on screen while their page is open.
constexpr std::pair<std::string_view, InterfaceWidget> NOTICE_OF_PAGE[] = {
    {"tutorial_page_9", InterfaceWidget::Morph},
    {"tutorial_page_10", InterfaceWidget::Collectibles},
    {"tutorial_page_13", InterfaceWidget::Collectibles2}};

}  // namespace

void Tutorial::TutorialShow(std::string_view page) {
  if (!modes().Allows(Help::Tutorial)) {
    TutorialSetShown(page);
    // Marking the page here also hides its waiting notice, and IsPageDue stays false for it
    // afterwards.
    return;
  }
  if (!IsPageDue(page)) return;
  // IsPageDue has just found the page, which proves that the record and its state exist, so the
  // pointer needs no test of its own.
  TutorialState& tutorial = *RecordToChange()->state;
  ResetButtons(tutorial.no == TutorialAnswer::Declined);
  tutorial.currentpage = page;
  const TutorialPage& layout = *Page(page);
  ui().TutorialShow(Join("str_", page), page == FIRST_PAGE, {layout.posx, layout.posy}, layout.arrows);
}

void Tutorial::TutorialSetShown(std::string_view page) {
  if (TutorialPage* found = PageToChange(page)) found->shown = true;
  for (const auto& [its_page, notice] : NOTICE_OF_PAGE) {
    if (its_page == page) ui().NoticeHide(notice);
  }
}

// After Declined only pages with noskip are still due; after SkipAll none are. An unknown page is
// not due either.
bool Tutorial::IsPageDue(std::string_view page) const {
  const TutorialPage* found = Page(page);
  if (!found || found->shown) return false;
  const TutorialAnswer answer = Record()->state->no;
  return answer == TutorialAnswer::Normal || (answer == TutorialAnswer::Declined && found->noskip);
}

bool Tutorial::IsPageShown(std::string_view page) const {
  const TutorialPage* found = Page(page);
  return found && found->shown;
}

void Tutorial::Tutorial_Click(std::string_view button) {
  ProgressEntry* record = RecordToChange();
  if (!record) return;
  if (button == "empty") {
    if (!record->start) return;  // the first page wants a real answer
  } else {
    audio().PlaySfx("common/audio/aud_click_menu");
    record->start = true;
  }
  if (button == "no" || button == "skipall") {
    record->state->no = button == "no" ? TutorialAnswer::Declined : TutorialAnswer::SkipAll;
    record->done = true;
  }

  // A copy, because TutorialShow below overwrites currentpage. After "yes" on tutorial_page_1 the
  // loop requests tutorial_page_2 and ends, as the comparison stays with page 1; after "no" page 2
  // opens only if it has noskip.
  const std::string answered = record->state->currentpage;
  ui().TutorialHide();
  TutorialSetShown(answered);
  for (const auto& [page, next] : NEXT_PAGE) {
    if (page == answered) TutorialShow(next);
  }
}

const ProgressEntry* Tutorial::Record() const {
  if (chapter().current() != ProgressType::Std) return nullptr;
  const ProgressEntry* record = progress().Find("see_tutorial");
  return record && record->state ? record : nullptr;
}

const TutorialPage* Tutorial::Page(std::string_view page) const {
  const ProgressEntry* record = Record();
  if (!record) return nullptr;
  const auto found = record->state->pages.find(page);
  return found == record->state->pages.end() ? nullptr : &found->second;
}

// Goes through Record first, so that changing is refused in the same cases as reading.
ProgressEntry* Tutorial::RecordToChange() const { return Record() ? progress().FindToChange("see_tutorial") : nullptr; }

TutorialPage* Tutorial::PageToChange(std::string_view page) const {
  return Page(page) ? &RecordToChange()->state->pages.find(page)->second : nullptr;
}

void Tutorial::ResetButtons(bool declined) {
  obj("obj_int_tutorial_buttons_mid").SetVisible(!declined).SetInput(!declined);
}

}  // namespace common_impl
