#pragma once

#include <optional>
#include <vector>

#include "interface/strategy_guide_look.h"

// The book of walkthrough pages. It reads assets/guide/ when it is first opened in a level.
class StrategyGuide : public Widget {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::StrategyGuide;
  // The pages that have no text. The others count from 1.
  static constexpr int CONTENTS = -1;
  static constexpr int EMPTY_PAGE = 0;

  StrategyGuide(Level& level, std::string name) : Widget(level, std::move(name)), look_(*this) {}

  void Init() override;
  void Show(int page);
  void Hide();
  bool isActive() const { return open_; }
  StrategyGuideLook& look() { return look_; }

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

  StrategyGuideLook look_;
  bool read_ = false;
  std::string contents_title_;
  std::vector<Entry> contents_;
  std::vector<Page> pages_;
  int current_page_ = CONTENTS;
  std::optional<Obj> sheet_;  // the kind of page on screen
  bool open_ = false;
};
