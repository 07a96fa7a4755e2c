#pragma once

#include <optional>
#include <vector>

#include "shared/interface/widget.h"

// What the guide asks of its look, the book: its fades, the turn of a page, and a page's layout.
class StrategyGuideLook : public ShowHideLook {
 public:
  using ShowHideLook::ShowHideLook;

  virtual void PageShowAnim(const Obj& sheet, Callback on_end) = 0;
  virtual void PageHideAnim(const Obj& sheet, Callback on_end) = 0;
  // Shows the first six of the pictures.
  virtual void LayOutPage(const std::string& text, const std::vector<std::string>& images) = 0;

  bool interface_hide = true;  // when off, closing the book brings back only a puzzle's buttons
};

// The book of walkthrough pages. It reads assets/guide/ when it is first opened in a level.
class StrategyGuide : public Widget {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::StrategyGuide;
  // The pages that have no text. The others count from 1.
  static constexpr int CONTENTS = -1;
  static constexpr int EMPTY_PAGE = 0;

  StrategyGuide(Level& level, std::string name, const MakeLook<StrategyGuideLook, StrategyGuide>& make_look)
      : Widget(level, std::move(name)), look_(make_look(*this)) {}

  void Init() override;
  void Show(int page);
  void Hide();
  bool isActive() const { return open_; }
  StrategyGuideLook& look() { return *look_; }

  void TurnTo(int page);
  // Both lead to the contents from the ends of the book.
  void ButtonNextMouseDown();
  void ButtonPrevMouseDown();

 private:
  struct Page {
    std::string header;
    std::string text;
    std::vector<std::string> images;
  };
  struct Entry {
    std::string text;
    int page = EMPTY_PAGE;
  };

  void ReadDocument();
  int page_count() const { return static_cast<int>(pages_.size()); }
  void Build(int page);
  void BuildContents();

  std::unique_ptr<StrategyGuideLook> look_;
  bool read_ = false;
  std::string contents_title_;
  std::vector<Entry> contents_;
  std::vector<Page> pages_;
  int current_page_ = CONTENTS;
  std::optional<Obj> sheet_;  // the kind of page on screen
  bool open_ = false;
};
