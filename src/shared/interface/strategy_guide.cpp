/*
 * Shows a book as one sheet at a time: the contents, the empty page, or a page of text and
 * pictures. Show reads the document on first use, attaches the book to the interface layer and
 * goes to a page. Turns go through TurnTo, which hides the sheet on screen before Build fills and
 * shows the next one. Page numbers count from 1 but pages_ from 0, so Build subtracts one.
 */
#include "shared/interface/strategy_guide.h"

#include <algorithm>

#include "platform/debug_log.h"
#include "platform/guide_reader.h"
#include "shared/profile_state.h"
#include "shared/timers.h"
#include "shared/touch.h"

namespace {

constexpr std::string_view DOCUMENT = "assets/guide/guide";
constexpr std::string_view PICTURE_FOLDER = "assets/guide/screens/";
constexpr std::string_view ITEM_BREAK = "&nl&";

// Each item on a line of its own, after a dash.
std::string ListItems(std::string text) {
  // The text "a&nl&b" becomes "- a" with "- b" on the line below. The replacement holds no break
  // itself, so the search comes to an end.
  for (size_t at = text.find(ITEM_BREAK); at != std::string::npos; at = text.find(ITEM_BREAK, at)) {
    text.replace(at, ITEM_BREAK.size(), "\n- ");
  }
  return "- " + text;
}

}  // namespace

void StrategyGuide::Init() {
  look_->Load();
  root().Detach();
}

void StrategyGuide::Show(int page) {
  if (open_) return TurnTo(page);
  open_ = true;
  root().AttachTo(scene().interface_layer()).SetLive(true);
  // A sheet left from the last opening is put away at once. With sheet_ empty, TurnTo builds the
  // new page without a hide animation before it.
  if (sheet_) sheet_->StopAnimation(Prop::Alp).SetAlp(0).SetLive(false);
  sheet_.reset();
  if (!read_) ReadDocument();
  TurnTo(page);
  look_->ShowAnim([this] { look_->root().SetInput(true); });
}

void StrategyGuide::Hide() {
  if (!open_) return;
  open_ = false;
  look_->root().SetInput(false);
  look_->HideAnim([this] {
    root().SetLive(false).Detach();
    timers().HoldTimer(false);
    if (!port().inDevices()) return;
    scene().ReleasePictures(root());
    scene().ReleaseUnusedPictures();
  });
}

void StrategyGuide::TurnTo(int page) {
  current_page_ = page;
  if (page < CONTENTS || page > page_count()) return;
  if (!sheet_) return Build(page);
  // Pages of text share one sheet object, so filling it before the animation ends would change the
  // page that is still in view.
  look_->PageHideAnim(sheet_->SetInput(false), [this, page] {
    sheet_->SetShown(false);
    Build(page);
  });
}

void StrategyGuide::ButtonNextMouseDown() {
  // CONTENTS is -1, and adding one would give the empty page, hence the special case. In a book of
  // 10 pages, 10 leads to 11, which is out of range and so becomes the contents.
  const int next = current_page_ == CONTENTS ? 1 : current_page_ + 1;
  TurnTo(current_page_ != EMPTY_PAGE && next >= 1 && next <= page_count() ? next : CONTENTS);
}

void StrategyGuide::ButtonPrevMouseDown() {
  // From the contents this goes round to the last page. Page 1 gives 0, which falls back to the
  // contents, as does any step in a book without pages.
  const int previous = current_page_ == CONTENTS ? page_count() : current_page_ - 1;
  TurnTo(previous >= 1 && previous <= page_count() ? previous : CONTENTS);
}

void StrategyGuide::ReadDocument() {
  // Set before reading, so that a document that cannot be read is not tried again at each opening.
  read_ = true;
  std::optional<platform::Guide> guide;
  for (const std::string& ending : {Join("_", port().ios_lang(), ".xml"), Join("_en.xml"), Join(".xml")}) {
    if (!guide) guide = platform().guide().Read(Join(DOCUMENT, ending));
  }
  if (!guide) return;

  contents_title_ = guide->toc.header;
  for (const std::string& title : guide->toc.chapters) contents_.push_back({title});
  for (const platform::GuideChapter& part : guide->chapters) {
    const auto entry = std::ranges::find(contents_, part.header, &Entry::text);
    // Taken before the chapter's own pages are added: after a first chapter of 3 pages, the second
    // starts at 4. A title that has no pages keeps EMPTY_PAGE.
    if (entry != contents_.end() && !part.pages.empty()) entry->page = page_count() + 1;
    for (const platform::GuidePage& source : part.pages) {
      Page& page = pages_.emplace_back(Page{part.header, ListItems(source.text)});
      for (const std::string& file : source.images) {
        // Cuts the file ending off. A name without a dot stays whole, since rfind then gives npos.
        page.images.push_back(Join(PICTURE_FOLDER, file.substr(0, file.rfind('.'))));
      }
    }
  }
}

void StrategyGuide::Build(int page) {
  state().strategy_guide_page = page;
  std::string title;
  if (page == CONTENTS) {
    sheet_ = obj("obj_int_strategy_guide_toc");
    title = contents_title_;
    BuildContents();
  } else if (page == EMPTY_PAGE) {
    sheet_ = obj("obj_int_strategy_guide_empty");
  } else {
    sheet_ = obj("obj_int_strategy_guide_page");
    title = pages_[page - 1].header;
    look_->LayOutPage(pages_[page - 1].text, pages_[page - 1].images);
  }
  obj("txt_int_strategy_guide_title").SetRawText(title);
  obj("txt_int_strategy_guide_count").SetRawText(page == CONTENTS ? "" : std::to_string(page + 1));
  // The callback keeps a copy of the sheet, because sheet_ may be empty or stand for another by
  // the animation's end.
  look_->PageShowAnim(sheet_->SetShown(true), [sheet = *sheet_] { sheet.SetInput(true); });
}

void StrategyGuide::BuildContents() {
  for (size_t i = 0; i < contents_.size(); ++i) {
    const std::string line_name = Join("obj_int_strategy_guide_toc_chapter_", i + 1);
    if (!scene().Exists(line_name)) {
      platform().log().Write(Join("[ interface.ERROR ][ int_strategy_guide ] Object < ", line_name, " > missing!"));
      continue;
    }
    const Obj text = obj(Join("txt_int_strategy_guide_toc_chapter_", i + 1)).SetRawText(contents_[i].text);
    obj(line_name).SetInputRect(Rect::Around({}, text.size())).OnPress([this, i] { TurnTo(contents_[i].page); });
  }
}
