#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "interface/slide_in_notice.h"
#include "levels/levels.h"
#include "platform/string_table.h"
#include "playtest/project_root.h"
#include "shared/interface/interface.h"
#include "support/game_test.h"

namespace {

// The ids of the game's texts that match `pattern`, read from the string tables' files; by default those that end in
// "_<number>".
std::vector<std::string> TextIds(const char* pattern = R"re(<s id="([a-z0-9_]+_[0-9]+)")re") {
  std::vector<std::string> ids;
  const std::regex numbered{pattern};
  for (const char* table : {"assets/strings", "assets/strings_ce"}) {
    for (const auto& file : std::filesystem::directory_iterator(playtest::ProjectRoot() / table)) {
      std::ifstream in(file.path());
      const std::string text{std::istreambuf_iterator<char>(in), {}};
      for (std::sregex_iterator it(text.begin(), text.end(), numbered), end; it != end; ++it) ids.push_back((*it)[1]);
    }
  }
  return ids;
}

bool Inside(const Rect& inner, const Rect& outer, double margin = 0) {
  return inner.x >= outer.x + margin && inner.y >= outer.y + margin &&
         inner.x + inner.w <= outer.x + outer.w - margin && inner.y + inner.h <= outer.y + outer.h - margin;
}

bool Meet(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::string Describe(const Rect& r) { return Join(r.x, ",", r.y, " ", r.w, "x", r.h); }

class TextFitTest : public GameTest, public testing::WithParamInterface<double> {
 protected:
  TextFitTest() : GameTest(GameLevels()) {}
};

// Each phrase of every conversation of the story, in the conversation box, with the box low and raised: the frame is
// whole on the screen and holds the phrase, and the continue caption lies beside the frame.
TEST_P(TextFitTest, EveryPhraseFitsInTheConversationBox) {
  options().width = GetParam();
  const std::vector<std::string> ids = TextIds();
  for (const char* chapter : {"level1", "level2", "level3", "levelext"}) {
    Jump(chapter);
    // A phrase is "str_<room>_<conversation>_<n>" beside the picture "dlg_<room>_<conversation>".
    std::vector<std::string> phrases_here;
    for (const std::string& id : ids) {
      const std::string stem = id.substr(0, id.rfind('_'));
      if (id.starts_with("str_") && platform().scene().Exists(Join("dlg_", stem.substr(4)))) phrases_here.push_back(id);
    }
    ASSERT_FALSE(phrases_here.empty()) << chapter;
    const Obj strip = obj("spr_int_dialog_character_bot");
    const Obj text = obj("txt_int_dialog_character");
    const Obj frame = obj("grd_int_dialog_character");
    const Rect screen{0, 0, GetParam(), 768};
    for (const auto& [strip_y, text_y] : {std::pair{732.0, 737.0}, {732.0, 727.0}, {692.0, 697.0}}) {
      strip.SetPosY(strip_y);
      text.SetPosY(text_y);
      const Rect box = *frame.ScreenBounds();
      EXPECT_TRUE(Inside(box, screen)) << chapter << ": the frame at " << Describe(box);
      const Rect proceed =
          *obj("txt_int_dialog_character_continue").SetText("str_int_dialog_character_continue").ScreenBounds();
      EXPECT_TRUE(proceed.x > box.x + box.w && Inside(proceed, screen)) << Describe(proceed);
      for (const std::string& id : phrases_here) {
        text.SetText(id);
        const Rect lines = *text.ScreenBounds();
        EXPECT_TRUE(Inside(lines, box, 12)) << id << ": " << Describe(lines) << " in " << Describe(box);
      }
    }
  }
}

// The rules of every puzzle, and the reasons why a hint or a skip is refused, in the text box: the text lies above the
// divider over the closing caption, inside a frame that is whole on the screen.
TEST_P(TextFitTest, EveryPuzzlesRulesAndEveryRefusalFitInTheTextBox) {
  options().width = GetParam();
  std::vector<std::string> rules;
  for (const std::string& id : TextIds(R"re(<s id="(ifo_[a-z0-9_]+|hnt_[a-z_]+|str_skip_[a-z_]+)")re"))
    rules.push_back(id);
  ASSERT_GT(rules.size(), 20u);
  for (const char* chapter : {"level1", "levelext"}) {
    Jump(chapter);
    const Rect screen{0, 0, GetParam(), 768};
    for (const std::string& id : rules) {
      if (!platform().strings().Has(id)) continue;
      level().ui().DialogShow(id);
      Wait(1);
      const Rect box = *obj("grd_int_dialog").ScreenBounds();
      const Rect lines = *obj("txt_int_dialog").ScreenBounds();
      const Rect close = *obj("pnt_int_dialog_bot").children().front().ScreenBounds();
      const Rect divider = *obj("pnt_int_dialog_bot").children().back().ScreenBounds();
      EXPECT_TRUE(Inside(box, screen)) << id << ": the frame at " << Describe(box);
      EXPECT_TRUE(Inside(lines, box, 24)) << id << ": " << Describe(lines) << " in " << Describe(box);
      EXPECT_LT(lines.y + lines.h, divider.y) << id;
      EXPECT_LT(divider.y + divider.h, close.y) << id;
      level().ui().DialogHide();
      Wait(1);
    }
  }
}

// Each credit screen stays on the screen, clear of the title above it and of the quit control and the badge below.
TEST_P(TextFitTest, EveryCreditScreenFitsBetweenTheTitleAndTheControls) {
  options().width = GetParam();
  Jump("level1");
  Goto("rm_credits");
  const Rect screen{0, 0, GetParam(), 768};
  std::vector<Rect> others;
  for (const char* name :
       {"spr_credits_title_1", "spr_credits_title_2", "obj_credits_btn_quit", "spr_credits_colectorsedition"}) {
    for (const Obj& part : obj(name).children()) {
      if (const auto bounds = part.ScreenBounds()) others.push_back(*bounds);
    }
  }
  ASSERT_GE(others.size(), 4u);
  for (int n = 2; n <= 22; ++n) {
    for (const Obj& part : obj(Join("obj_credits_screen_", n)).children()) {
      const Rect shape = *part.ScreenBounds();
      EXPECT_TRUE(Inside(shape, screen)) << n << ": " << Describe(shape);
      for (const Rect& other : others) {
        EXPECT_FALSE(Meet(shape, other)) << n << ": " << Describe(shape) << " meets " << Describe(other);
      }
    }
  }
}

// Every remark in the caption bar at the top: its plate stays on the screen and clear of the skip controls of
// conversations and cut-scenes, which share the top right corner with it.
TEST_P(TextFitTest, EveryRemarkFitsInTheCaptionBarBesideTheSkipControls) {
  options().width = GetParam();
  const std::vector<std::string> remarks = TextIds(R"re(<s id="(bbt_[a-z0-9_]+)")re");
  ASSERT_GT(remarks.size(), 200u);
  for (const char* chapter : {"level1", "levelext"}) {
    Jump(chapter);
    const Rect screen{0, 0, GetParam(), 768};
    std::vector<Rect> skips;
    for (const char* name : {"obj_int_dialog_character_skip", "obj_int_dialog_video_skip"}) {
      if (const Obj skip = obj(name); skip.Exists()) skips.push_back(*skip.children().front().ScreenBounds());
    }
    ASSERT_FALSE(skips.empty());
    for (const std::string& id : remarks) {
      if (!platform().strings().Has(id)) continue;
      level().ui().BBTShow(id);
      const Rect plate = *obj("grd_int_blackbartext").ScreenBounds();
      const Rect lines = *obj("txt_int_blackbartext").ScreenBounds();
      EXPECT_TRUE(Inside(plate, screen) && Inside(lines, plate)) << id << ": " << Describe(plate);
      for (const Rect& skip : skips) EXPECT_FALSE(Meet(plate, skip)) << id << ": " << Describe(plate);
      level().ui().BBTHide();
    }
  }
}

// Every page of the guide book: its text stays on the paper, above the buttons that turn the pages, and clear of the
// page's pictures.
TEST_P(TextFitTest, EveryGuidePageFitsOnItsPaper) {
  options().width = GetParam();
  Jump("level1");
  level().ui().StrategyGuideShow(1);
  Settle();
  const Rect paper = Rect::Around(Vec2{512, 384}, Vec2{872, 622});
  std::vector<Rect> buttons;
  for (const char* name : {"prev", "toc", "next"}) {
    buttons.push_back(*obj(Join("btn_int_strategy_guide_button_", name)).children().front().ScreenBounds());
  }
  int pages = 0;
  for (int seen = -1; state().strategy_guide_page > 0 && state().strategy_guide_page != seen; ++pages) {
    seen = state().strategy_guide_page;
    const Obj text = obj("txt_int_strategy_guide_page");
    const Rect lines = *text.ScreenBounds();
    EXPECT_TRUE(Inside(lines, paper, 16)) << "page " << seen << ": " << Describe(lines);
    for (const Rect& button : buttons) EXPECT_FALSE(Meet(lines, button)) << "page " << seen << ": " << Describe(lines);
    for (int i = 1; i <= 6; ++i) {
      const Obj picture = obj(Join("obj_int_strategy_guide_page_image_", i));
      if (picture.visible()) {
        EXPECT_FALSE(Meet(lines, *picture.ScreenBounds())) << "page " << seen << ", picture " << i;
      }
    }
    Click("btn_int_strategy_guide_button_next");
    Settle();
  }
  EXPECT_GT(pages, 20);
}

// Every task of the story on the task card: the description keeps clear of the heading's divider above it and of the
// line that says how to go on below it, and stays on the parchment.
TEST_P(TextFitTest, EveryTaskFitsOnItsCard) {
  options().width = GetParam();
  std::vector<std::string> tasks;
  for (const std::string& id : TextIds(R"re(<s id="(str_dialog_task_[a-z0-9_]+)")re")) {
    if (!id.starts_with("str_dialog_task_header") && id != "str_dialog_task_continue") tasks.push_back(id);
  }
  ASSERT_GT(tasks.size(), 20u);
  Jump("level1");
  const Obj description = obj("txt_int_dialog_task_description");
  const Rect heading = *obj("txt_int_dialog_task_header").SetText("str_dialog_task_header_done_task").ScreenBounds();
  const Rect footer = *obj("obj_int_dialog_task").children().back().ScreenBounds();
  const Rect card = *obj("spr_int_dialog_task").ScreenBounds();
  for (const std::string& id : tasks) {
    const Rect lines = *description.SetText(id).ScreenBounds();
    EXPECT_GT(lines.y, heading.y + heading.h + 24) << id << ": " << Describe(lines);
    EXPECT_LT(lines.y + lines.h, footer.y - 12) << id << ": " << Describe(lines) << " above " << Describe(footer);
    EXPECT_TRUE(Inside(lines, card, 40)) << id << ": " << Describe(lines) << " in " << Describe(card);
  }
}

// The evidence search's instruction, with each folder's number: one line on the panel, clear of the folder's row that
// slides in beside it.
TEST_P(TextFitTest, TheFolderInstructionIsOneLineBesideTheFoldersRow) {
  options().width = GetParam();
  Play("jump levelext opn_evidence_4\ndismiss\ngoto ho_evidence_4\nsettle");
  const Obj instruction = obj("txt_evidence_4_folder");
  const Rect panel = *obj("spr_int_taskpanel").ScreenBounds();
  for (int folder = 1; folder <= 4; ++folder) {
    instruction.SetParam(0, Join(folder));
    const Rect lines = *instruction.ScreenBounds();
    const Obj row = obj(Join("obj_evidence_4_taskpanel_task_", folder)).SetPosY(0);
    const Rect card = *row.children().front().ScreenBounds();
    EXPECT_LT(lines.h, 1.5 * instruction.font_size()) << folder << ": " << Describe(lines);
    EXPECT_FALSE(Meet(lines, card)) << folder << ": " << Describe(lines) << " meets " << Describe(card);
    EXPECT_TRUE(Inside(lines, panel)) << folder << ": " << Describe(lines) << " in " << Describe(panel);
  }
}

// Every achievement's and every collectible's name on the notice that slides in with it, standing where the slide
// ends: the panel is whole on the screen and the name, wrapped as it comes, lies on the panel.
TEST_P(TextFitTest, EveryNameFitsOnItsSlideInNotice) {
  options().width = GetParam();
  Jump("level1");
  struct Notice {
    const char* names;  // the ids of its texts begin so
    const char* panel;
    const char* frame;
    const char* name;
    double end_x;
  };
  const Rect screen = Rect::Around(platform::FIELD_CENTRE, {GetParam(), platform::FIELD_HEIGHT});
  for (const Notice& notice :
       {Notice{"str_achievements_name_", "obj_int_achievements", "obj_int_achievements_button",
               "txt_int_achievements_achiev_name", ACHIEVEMENT_NOTICE.end_x},
        Notice{"str_collectibles_name_", "obj_int_button_collectibles", "obj_int_button_collectibles_button",
               "txt_int_button_collectibles_button_name", COLLECTIBLE_NOTICE.end_x}}) {
    const std::vector<std::string> ids = TextIds(Join("<s id=\"(", notice.names, "[a-z0-9_]+)\"").c_str());
    ASSERT_GE(ids.size(), 12u) << notice.names;
    obj(notice.panel).SetPosX(notice.end_x);
    const Rect panel = *obj(notice.frame).ScreenBounds();
    EXPECT_TRUE(Inside(panel, screen)) << notice.panel << " at " << Describe(panel);
    for (const std::string& id : ids) {
      const Rect lines = *obj(notice.name).SetText(id).ScreenBounds();
      EXPECT_TRUE(Inside(lines, panel, 8)) << id << ": " << Describe(lines) << " in " << Describe(panel);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Widths, TextFitTest, testing::Values(1024.0, 1366.0));

}  // namespace
