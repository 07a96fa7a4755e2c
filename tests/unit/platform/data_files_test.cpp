/*
 * Writes small asset files into a test folder and reads them back through the platform's string
 * table, guide reader, configuration and asset lookup. The tests separate two kinds of failure: a
 * bad string table or configuration throws a LoadError, while a bad guide or an unknown text id
 * yields an empty result and a recorded fault. Messages are matched by file name and, in most
 * cases, by line.
 */
#include <array>
#include <functional>
#include <string_view>

#include "platform/game_config.h"
#include "platform/guide_reader.h"
#include "platform/load_error.h"
#include "platform/string_table.h"
#include "unit/platform/services_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using DataFiles = ServicesTest;

TEST_F(DataFiles, ATableIsTheFilesOfItsFolderInEveryAssetFolder) {
  // In a raw string the \n stays two characters, so it is the table that turns it into a line
  // break, just as it decodes &amp;.
  Write("assets/strings/hill.xml", R"(<strings><s id="a">One\ntwo &amp; three</s><s id="blank"/></strings>)");
  Write("extra/strings/shed.xml", R"(<strings><s id="b">Shed</s></strings>)");
  StringTable& strings = platform().strings();
  strings.Load("assets/strings");
  strings.Load("assets/strings");  // every level start asks again
  // No such folder was written, and the single fault expected below shows that loading it is not
  // reported.
  strings.Load("assets/strings_ce");

  EXPECT_EQ(strings.Get("a"), "One\ntwo & three");
  // An entry without text and the empty id both give an empty string without a fault.
  EXPECT_EQ(strings.Get("b") + strings.Get("blank") + strings.Get(""), "Shed");
  EXPECT_FALSE(strings.Has("probed"));
  EXPECT_EQ(strings.Get("missing"), "");
  // Has asks without leaving a trace, whereas Get records the id that it could not find.
  EXPECT_THAT(platform().faults(), ElementsAre(HasSubstr("missing")));
}

TEST_F(DataFiles, ABadTableNamesFileLineAndReasonAndLeavesNothing) {
  Write("assets/first/a.xml", R"(<strings><s id="other_table">x</s></strings>)");
  Write("assets/strings/a.xml", R"(<strings><s id="other_file">x</s></strings>)");
  // This table stays loaded, so an id is also refused when a table loaded earlier has it.
  platform().strings().Load("assets/first");
  // The entry stands on the second line of b.xml, hence the 2 in the messages. For the unclosed
  // quote the line is left open and just the file name is matched.
  const std::pair<std::string, std::string> cases[] = {
      {R"(<s id="other_file">y</s>)", "b.xml:2: the text id \"other_file\" is used twice"},
      {R"(<s id="other_table">y</s>)", "b.xml:2: the text id \"other_table\" is used twice"},
      {"<s>y</s>", "b.xml:2: expected <s"},
      {R"(<s id="b">a <b>bold</b> word</s>)", "b.xml:2: expected <s"},
      {R"(<s id="b>y</s>)", "b.xml:"},
  };
  for (const auto& [line, message] : cases) {
    Write("assets/strings/b.xml", "<strings>\n" + line + "\n</strings>");
    // Read ahead or not, a table fails alike.
    for (const bool ahead : {false, true}) {
      if (ahead) platform().strings().ReadAhead(std::array<std::string_view, 1>{"assets/strings"});
      EXPECT_THAT([&] { platform().strings().Load("assets/strings"); }, ThrowsMessage<LoadError>(HasSubstr(message)));
      // The id comes from a.xml, which is sound. Were it kept after the failure, the next attempt
      // would report it as a duplicate in place of the fault under test.
      EXPECT_FALSE(platform().strings().Has("other_file"));
    }
  }
}

// A folder of many files is read side by side, or ahead on a thread of its own, yet fails as if read in turn: the fault
// told is the first in the files' order, be it an id used twice or a file that is no XML, and once mended every file's
// texts are there. What was read ahead of a load that failed is not taken again.
TEST_F(DataFiles, AFolderOfManyFilesIsToldOfInTheOrderOfItsFiles) {
  const auto file = [this](int number, const std::string& text) {
    Write("assets/strings/f" + std::to_string(number) + ".xml", "<strings>" + text + "</strings>");
  };
  const auto entry = [](int number) {
    return "<s id=\"t" + std::to_string(number) + "\">" + std::to_string(number) + "</s>";
  };
  // Numbers of two digits make the order of the names the same as the order of the numbers.
  for (int number = 10; number < 30; ++number) file(number, entry(number));
  // f12 now repeats the id of f11, and f20 below is cut short. Both are wrong at the same time,
  // and f12 must be the one told of.
  file(12, entry(11));
  file(20, "<s");
  const auto load = [this] { platform().strings().Load("assets/strings"); };
  const auto load_ahead = [&] {
    platform().strings().ReadAhead(std::array<std::string_view, 2>{"assets/strings_ce", "assets/strings"});
    load();
  };
  for (const auto& attempt : {std::function<void()>(load), std::function<void()>(load_ahead)}) {
    EXPECT_THAT(attempt, ThrowsMessage<LoadError>(HasSubstr("f12.xml:1: the text id \"t11\" is used twice")));
  }
  // With f12 mended, the fault in f20 comes to light.
  file(12, entry(12));
  EXPECT_THAT(load, ThrowsMessage<LoadError>(HasSubstr("f20.xml:")));
  file(20, entry(20));
  load_ahead();
  for (int number = 10; number < 30; ++number) {
    EXPECT_EQ(platform().strings().Get("t" + std::to_string(number)), std::to_string(number));
  }
}

TEST_F(DataFiles, AGuideIsReadIntoContentsChaptersAndPages) {
  Write("assets/guide_en.xml", R"(<guide>
    <toc header="Contents"><entry>Hill</entry><entry>Yard</entry></toc>
    <chapter header="Hill">
      <page><item>Open it.</item><image src="a.jpg"/><item>Take it.</item><image src="b.png"/></page>
      <page/>
    </chapter>
  </guide>)");
  const auto guide = platform().guide().Read("assets/guide_en.xml");
  ASSERT_TRUE(guide);
  EXPECT_EQ(guide->toc.header, "Contents");
  EXPECT_THAT(guide->toc.chapters, ElementsAre("Hill", "Yard"));
  EXPECT_EQ(guide->chapters.at(0).pages.size(), 2u);
  // The items of a page are joined by the mark &nl&, and its images go into a list of their own,
  // so their place between the items is lost.
  EXPECT_EQ(guide->chapters.at(0).pages.at(0).text, "Open it.&nl&Take it.");
  EXPECT_THAT(guide->chapters.at(0).pages.at(0).images, ElementsAre("a.jpg", "b.png"));
}

TEST_F(DataFiles, OnlyAGuideThatIsThereAndBadIsAFault) {
  Write("assets/guide.xml", "<guide>\n<chapter header='Hill'>\n<page><image/></page></chapter></guide>");
  // A guide that does not exist gives an empty result and no fault; the single fault expected
  // below belongs to the other file.
  EXPECT_FALSE(platform().guide().Read("assets/guide_de.xml"));
  EXPECT_FALSE(platform().guide().Read("assets/guide.xml"));
  EXPECT_THAT(platform().faults(), ElementsAre(HasSubstr("guide.xml:3: <image> needs \"src\"")));
}

TEST_F(DataFiles, AFolderInAFilesPlaceIsReadAsAnEmptyFile) {
  // A folder has no size to go by, and some file systems give it a huge one.
  std::filesystem::create_directories(Path("assets/guide_fr.xml"));
  EXPECT_FALSE(platform().guide().Read("assets/guide_fr.xml"));
  EXPECT_THAT(platform().faults(), ElementsAre(HasSubstr("guide_fr.xml:1: No document element found")));
}

TEST_F(DataFiles, TheConfigurationIsCheckedAndMayLeaveValuesOut) {
  Write("assets/config.xml", R"(<config><skip adv="90"/><link other="https://example.org"/></config>)");
  const GameConfig config = platform().config();
  EXPECT_EQ(config.skip.adv, 90);
  // Values left out of the file read as zero or false.
  EXPECT_FALSE(config.skip.casual || config.hint.adv);
  EXPECT_EQ(config.more_games.at(0).other, "https://example.org");

  // In turn: a count below the permitted range, a count that is not whole, an empty number and an
  // unknown element.
  for (const std::string line : {"<inventory slots='0'/>", "<inventory slots='7.5'/>", "<hint adv=''/>", "<hnit/>"}) {
    Write("assets/config.xml", "<config>\n" + line + "</config>");
    // The configuration is read as the platform starts, so the restart itself throws.
    EXPECT_THAT([&] { Restart(); }, ThrowsMessage<LoadError>(HasSubstr("config.xml:2:"))) << line;
  }
}

TEST_F(DataFiles, AResourcePathCannotLeaveTheAssetFolders) {
  Write("assets/a", "shipped");
  Write("extra/a", "override");
  Write("secret", "");
  // The same name in the extra folder wins over the one in assets.
  EXPECT_EQ(platform().FindAsset("assets/a"), Path("extra/a"));
  EXPECT_EQ(platform().FindAsset("assets/x/../../secret"), "");
  // With std::filesystem, joining a folder and an absolute path yields the absolute path alone, so
  // the prefix by itself would not keep the lookup inside.
  EXPECT_EQ(platform().FindAsset("assets/" + Path("secret").string()), "");
}

}  // namespace
}  // namespace platform
