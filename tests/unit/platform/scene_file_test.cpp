#include <array>
#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/load_error.h"
#include "platform/node.h"
#include "unit/platform/scene_test.h"

namespace platform {
namespace {

class SceneFile : public SceneTest {
 protected:
  void SetUp() override {
    platform().loader().DefineAction("Say", [this](std::span<const std::string> arguments) {
      if (arguments.size() != 1) throw std::invalid_argument("takes one word");
      return Handler(Note(arguments[0]));
    });
  }
};

TEST_F(SceneFile, RepeatsAndTemplatesWriteThemselvesOut) {
  Write("extra/art/a.xml", R"(<scene><template name='peg' x='0' y='{x * 2}'>
                                <sprite name='{name}' at='{x} {y}' size='8' fill='gold/0.5'><content/></sprite>
                              </template></scene>)");
  Write("assets/art/b.xml", "<scene><color name='gold' value='#ff0000'/></scene>");
  Load(R"(<group name='board'>
            <repeat i='1..3'><peg name='peg_{i + 1}' x='{floor(i / 2) * -(3 + i % 2)}'><timer name='t_{i}'/></peg></repeat>
            <repeat columns='id x' rows='a 5; b 6;'><pair id='{id}' x='{x + cos(pi)}'/></repeat>
          </group>
          <template name='pair' id='' x=''><peg name='{id}' x='{x}' y='1'/><peg/></template>)");
  EXPECT_EQ(obj("board").children().size(), 7u);
  EXPECT_THAT(obj("peg_4").pos(), IsAt(-4, -8));
  EXPECT_EQ(obj("t_3").parent(), obj("peg_4"));
  EXPECT_THAT(obj("b").pos(), IsAt(5, 1));
  EXPECT_EQ(obj("a").res(), "assets/room/a");
  EXPECT_THAT(obj("a").node()->picture->layers.at(0).fill, ElementsAre(Color{1, 0, 0, 0.5}));
}

// Worked out numbers become parts of names, so they must print the same however they were reached.
TEST_F(SceneFile, ArithmeticPrintsNumbersAsNamesNeedThem) {
  const std::pair<std::string, std::string> cases[] = {
      {"2.5 * 2", "5"},
      {"1 / 4", "0.25"},
      {"0.1 + 0.2", "0.3"},
      {"1 / 3", "0.333333333333"},
      {"-1.5 * 0", "0"},
      {"0 - 999999999999", "-999999999999"},
      {"999999999999 + 1", "1e+12"},
      {"123456789012345678 / 1", "1.23456789012e+17"},
      {"x * 10", "-25"},
  };
  std::string groups;
  for (const auto& [expression, printed] : cases) {
    groups += "<group name='n_{" + expression + "}'/>";
  }
  Load("<template name='sums' x=''>" + groups + "</template><sums x='-2.5'/>");
  for (const auto& [expression, printed] : cases) EXPECT_TRUE(obj("n_" + printed).Exists()) << expression;
}

// Other numbers keep twelve significant digits, as the general format of the standard library gives them, whether
// they are large or small, or end halfway between two ways of rounding.
TEST_F(SceneFile, ArithmeticRoundsToTwelveDigitsAsTheLibraryDoes) {
  constexpr int COUNT = 3000;
  const std::pair<std::string, double (*)(double)> sums[] = {
      {"k / 7", [](double k) { return k / 7; }},
      {"k * 0.0137 - 20", [](double k) { return k * 0.0137 - 20; }},
      {"1 / (k * 13)", [](double k) { return 1 / (k * 13); }},
      {"k * k * k * 37.3", [](double k) { return k * k * k * 37.3; }},
      {"k / 1000 + 0.0000000000005", [](double k) { return k / 1000 + 0.0000000000005; }},
      {"sin(k) * 1000", [](double k) { return std::sin(k) * 1000; }},
  };
  std::string groups;
  for (size_t i = 0; i < std::size(sums); ++i)
    groups += "<group name='s" + std::to_string(i) + "_{k}_{" + sums[i].first + "}'/>";
  Load("<repeat k='1.." + std::to_string(COUNT) + "'>" + groups + "</repeat>");
  for (size_t i = 0; i < std::size(sums); ++i) {
    for (int k = 1; k <= COUNT; ++k) {
      std::array<char, 32> printed;
      const double number = sums[i].second(k);
      const auto end = std::to_chars(printed.begin(), printed.end(), number, std::chars_format::general, 12).ptr;
      const std::string name =
          "s" + std::to_string(i) + "_" + std::to_string(k) + "_" + std::string(printed.data(), end);
      ASSERT_TRUE(obj(name).Exists()) << sums[i].first << " with k = " << k;
    }
  }
}

// Plain decimals and those with an exponent or many digits read alike.
TEST_F(SceneFile, NumbersReadTheSameInEveryForm) {
  Load("<group name='a' at='-.5 12.' scale='0.1e1 1.0000000000000001'/>");
  EXPECT_THAT(obj("a").pos(), IsAt(-0.5, 12));
  EXPECT_THAT(obj("a").scale(), IsAt(1, 1));
}

TEST_F(SceneFile, APictureMayBeDeclaredAfterItsUse) {
  const Obj early = Load("<sprite name='early' res='late'/><sprite name='resized' res='late' size='5'/>");
  EXPECT_THAT(early.size(), IsAt(0, 0));
  Load("<picture res='late' size='30 20' corner='4'/><grid name='grid' res='late' span='100 50'/>");
  EXPECT_THAT(early.size(), IsAt(30, 20));
  EXPECT_THAT(obj("resized").size(), IsAt(5, 5));
  EXPECT_THAT(obj("grid").node()->grid_points.at(6), IsAt(46, -21));
}

TEST_F(SceneFile, OneFileGivesASecondTreeWithTheSamePictures) {
  const std::string objects = R"(<group name='mg'><gate name='exit'><sprite size='1'/></gate><sprite size='2'/>
                                 <sprite name='key' size='3' press='Say key'/></group>)";
  Load(objects);
  Load(objects, {.rename = [](std::string_view name) { return std::string(name) + "_scr"; },
                 .omit = [](std::string_view name) { return name == "exit"; }});
  EXPECT_FALSE(obj("exit_scr").Exists());
  EXPECT_THAT(obj("mg_scr").children().at(0).size(), IsAt(2, 2));
  EXPECT_EQ(obj("key_scr").res(), obj("key").res());
  EXPECT_TRUE(obj("key_scr").input());
  obj("key_scr").handler(Trigger::Press)(obj("key_scr"));
  EXPECT_THAT(TakeCalls(), ElementsAre("key_scr"));
}

// What a layer of a borrowed picture shows: which picture, where, how large, turned, mirrored and tinted.
std::string Shown(const Layer& layer) {
  const Color tint = layer.fill.empty() ? Color{} : layer.fill.front();
  std::ostringstream shown;
  shown << layer.text << " at " << layer.at.x << " " << layer.at.y << " size " << layer.size.x << " " << layer.size.y
        << " ang " << std::round(layer.ang * 100) / 100 + 0.0 << (layer.flip ? " flipped" : "") << " tint " << tint.r
        << " " << tint.g << " " << tint.b << " " << tint.a;
  return shown.str();
}

constexpr std::string_view BORROWER = R"(<scene><picture res='art/mini' size='60 40' view='0 0 120 80'
    borrow='assets/place/mod_place assets/place/mod_items'><box fill='#ff0000'/></picture>
    <picture res='art/framed' size='70 50'><use res='art/mini'/></picture></scene>)";

// The picture draws the source's first tree as the scene would show it, half size. The source is read only when the
// picture, or one that uses it, is about to be painted, even when objects of the same names are on the scene by then.
TEST_F(SceneFile, ABorrowedPictureDrawsTheTreeOfItsSourceWhenFirstPainted) {
  Write("assets/art/mini.xml", BORROWER);
  Load("<group name='spr_back'><sprite name='shown' res='art/mini'/></group>");
  Write("assets/place/mod_items.xml", "<scene><picture res='assets/place/key' size='10 6' fill='#ffd700'/></scene>");
  Write("assets/place/mod_place.xml", R"(<scene>
    <group name='rm_place' press='Shout now'>
      <sprite name='spr_back' at='60 40' size='120 80' fill='#0000ff'/>
      <group at='100 20' scale='2' color='#ff0000' alp='0.5'>
        <sprite name='spr_top' z='1' size='4' fill='#ffffff'/>
        <sprite name='spr_key' at='5 0' ang='90deg' scale='-1 1' res='assets/place/key'/>
        <sprite name='spr_under' z='-1' at='0 5' size='4 2' offset='1 0' fill='#ffffff'/>
      </group>
      <sprite name='spr_gone' visible='0' size='9' fill='#ff0000'/><sprite name='spr_clear' alp='0' size='9' fill='#ff0000'/>
      <sprite name='spr_glow' blend='add' size='9' fill='#ff0000'/><text name='txt' raw='hi'/>
      <anim name='anm_turning_key_of_the_far_door' at='20 0' frame='10'><pose frame='5' res='assets/place/key'/></anim>
      <gate name='gate' size='9' fill='#ff0000'><sprite name='spr_in_gate' at='20 20' size='2' fill='#ff0000'/>
        <sprite name='spr_arrow' mark='1' size='9' fill='#ff0000'/><group mark='1'><sprite size='9' fill='#ff0000'/></group>
      </gate>
      <gate name='hidden_gate' visible='0' size='9' fill='#ff0000'><sprite name='spr_in_hidden_gate' at='30 30' size='2'
        fill='#ff0000'/><sprite name='spr_hidden_arrow' mark='1' size='9' fill='#ff0000'/></gate>
    </group>
    <group name='zz_other'><sprite name='spr_other' size='9' fill='#ff0000'/></group></scene>)");
  EXPECT_FALSE(platform().pictures().all().contains("assets/place/spr_back"));
  EXPECT_FALSE(platform().pictures().all().contains("assets/place/key"));
  const Picture* mini = obj("shown").node()->picture;
  ASSERT_EQ(mini, platform().pictures().Find("art/mini"));
  EXPECT_EQ(mini->layers.at(0).shape, Layer::Shape::Box);

  platform().pictures().Ready(*platform().pictures().Find("art/framed"));
  EXPECT_EQ(mini->res, "art/mini");
  EXPECT_THAT(mini->size, IsAt(60, 40));
  std::vector<std::string> shown;
  for (const Layer& layer : mini->layers) shown.push_back(Shown(layer));
  EXPECT_THAT(shown, ElementsAre("assets/place/spr_back at 0 0 size 60 40 ang 0 tint 1 1 1 1",
                                 "assets/place/spr_under at 21 -5 size 4 2 ang 0 tint 1 0 0 0.5",
                                 "assets/place/key at 25 -10 size 10 6 ang 1.57 flipped tint 1 0 0 0.5",
                                 "assets/place/spr_top at 20 -10 size 4 4 ang 0 tint 1 0 0 0.5",
                                 "assets/place/key at -20 -20 size 5 3 ang 0 tint 1 1 1 1",
                                 "assets/place/spr_in_gate at -20 -10 size 1 1 ang 0 tint 1 1 1 1",
                                 "assets/place/spr_in_hidden_gate at -15 -5 size 1 1 ang 0 tint 1 1 1 1"));
  EXPECT_TRUE(platform().pictures().all().contains("assets/place/spr_other"));
}

// What the picture is told to leave out, by the object's name or by what the object draws, is left out with all that
// it holds, from the file's tree and from the tree as built, also when drawn again; a picture that draws such pictures
// among others stays. A picture told nothing of it draws them all.
TEST_F(SceneFile, ABorrowedPictureLeavesOutWhatItIsToldTo) {
  constexpr std::string_view PLACE = R"(<scene><picture res='assets/place/key' size='10 6' fill='#ffd700'/>
    <group name='rm_place'>
      <sprite name='spr_back' at='60 40' size='120 80' fill='#0000ff'/>
      <group name='obj_place_collect'><sprite name='spr_coin' size='4' fill='#ffffff'/></group>
      <sprite name='spr_speaker_loc' size='4' fill='#ffffff'/>
      <sprite name='spr_key' res='assets/place/key'/>
      <sprite name='spr_key_copy' size='10'><use res='assets/place/key'/><sprite name='spr_under_copy' size='4'
        fill='#ffffff'/></sprite>
      <sprite name='spr_socket' size='12'><box fill='#000000'/><use res='assets/place/key' fill='#000000'/></sprite>
    </group></scene>)";
  const std::string borrower = R"(<scene><picture res='art/mini' size='60 40' view='0 0 120 80'
      borrow='assets/place/mod_place' leave_out='obj_*_collect *_loc' leave_out_pictures='assets/*/key'/>
      <picture res='art/whole' size='60 40' view='0 0 120 80' borrow='assets/place/mod_place'/></scene>)";
  for (const bool built : {false, true}) {
    Restart();
    Write("assets/art/mini.xml", borrower);
    Write("assets/place/mod_place.xml", PLACE);
    if (built) platform().loader().LoadTree("assets/place/mod_place");
    Load("<group/>");
    const auto drawn = [&](const char* res) {
      const Picture* picture = platform().pictures().Find(res);
      platform().pictures().Ready(*picture);
      std::vector<std::string> shown;
      for (const Layer& layer : platform().pictures().Find(res)->layers) shown.push_back(layer.text);
      return shown;
    };
    EXPECT_THAT(drawn("art/mini"), ElementsAre("assets/place/spr_back", "assets/place/spr_socket")) << built;
    EXPECT_THAT(drawn("art/whole"),
                ElementsAre("assets/place/spr_back", "assets/place/spr_coin", "assets/place/spr_speaker_loc",
                            "assets/place/key", "assets/place/spr_key_copy", "assets/place/spr_under_copy",
                            "assets/place/spr_socket"))
        << built;
    if (built) {
      obj("spr_back").Delete();
      platform().loader().RedrawBorrowedFrom(obj("rm_place"));
      EXPECT_THAT(drawn("art/mini"), ElementsAre("assets/place/spr_socket"));
    }
    EXPECT_THAT(platform().TakeFaults(), ElementsAre()) << built;
  }
}

// A part of the tree that draws a picture that none of the files read declares, directly or inside its own stand-in,
// is left out and reported with the picture's name, whether the tree comes from its file or from the scene as built;
// the rest is drawn.
TEST_F(SceneFile, ABorrowedTreeThatDrawsAnUndeclaredPictureIsAFault) {
  for (const bool built : {false, true}) {
    Restart();
    Write("assets/art/mini.xml", BORROWER);
    Write("assets/place/mod_items.xml", "<scene/>");
    Write("assets/place/mod_place.xml", R"(<scene><group name='rm_place'>
        <sprite name='spr_back' at='60 40' size='120 80' fill='#0000ff'/><sprite name='spr_key' res='assets/place/key'/>
        <sprite name='spr_case' size='9'><use res='assets/place/lock'/></sprite></group></scene>)");
    if (built) platform().loader().LoadTree("assets/place/mod_place");
    Load("<group/>");
    const Picture* mini = platform().pictures().Find("art/mini");
    ASSERT_TRUE(mini);
    platform().pictures().Ready(*mini);
    EXPECT_THAT(mini->layers, ElementsAre(testing::Field(&Layer::text, "assets/place/spr_back"))) << built;
    EXPECT_THAT(platform().TakeFaults(),
                ElementsAre("art/mini borrows from assets/place/mod_place: 'spr_key' draws 'assets/place/key', which "
                            "no file it reads declares",
                            "art/mini borrows from assets/place/mod_place: 'spr_case' draws 'assets/place/lock', which "
                            "no file it reads declares"))
        << built;
  }
}

// A picture that the tree draws from a file which only another borrowed picture reads would be missing had this one
// been painted first: that is a fault too, whichever is painted first.
TEST_F(SceneFile, ABorrowedTreeThatDrawsFromAFileItDoesNotReadIsAFault) {
  Write("assets/art/mini.xml", BORROWER);
  Write("assets/art/other.xml",
        "<scene><picture res='art/other' size='60 40' borrow='assets/place/mod_other'/></scene>");
  Write("assets/place/mod_items.xml", "<scene><picture res='assets/place/key' size='10 6' fill='#ffd700'/></scene>");
  Write("assets/place/mod_place.xml", "<scene><group name='rm_place'/></scene>");
  Write("assets/place/mod_other.xml", "<scene><group name='rm_other'><sprite res='assets/place/key'/></group></scene>");
  Load("<group/>");
  for (const char* res : {"art/mini", "art/other"}) platform().pictures().Ready(*platform().pictures().Find(res));
  EXPECT_THAT(platform().pictures().Find("art/other")->layers,
              ElementsAre(testing::Field(&Layer::text, "assets/place/key")));
  EXPECT_THAT(platform().TakeFaults(),
              ElementsAre("art/other borrows from assets/place/mod_other: 'assets/place/key' is declared by "
                          "assets/place/mod_items, which it does not read"));

  // A file that declares the same picture again serves a picture that reads it.
  Write("assets/art/third.xml", R"(<scene><picture res='art/third' size='60 40' view='0 0 120 80'
      borrow='assets/place/mod_other assets/place/mod_spare'/></scene>)");
  Write("assets/place/mod_spare.xml", "<scene><picture res='assets/place/key' size='10 6' fill='#ffd700'/></scene>");
  Restart();
  Load("<group/>");
  for (const char* res : {"art/mini", "art/third"}) platform().pictures().Ready(*platform().pictures().Find(res));
  EXPECT_THAT(platform().pictures().Find("art/third")->layers,
              ElementsAre(testing::Field(&Layer::text, "assets/place/key")));

  // So is one that the tree draws through a picture of the shared art, though that has not been painted yet.
  Write("assets/art/wrap.xml",
        "<scene><picture res='art/wrap' size='10 6'><use res='assets/place/key'/></picture></scene>");
  Write("assets/place/mod_other.xml", "<scene><group name='rm_other'><sprite res='art/wrap'/></group></scene>");
  Restart();
  Load("<group/>");
  for (const char* res : {"art/mini", "art/other"}) platform().pictures().Ready(*platform().pictures().Find(res));
  EXPECT_THAT(platform().TakeFaults(),
              ElementsAre("art/other borrows from assets/place/mod_other: 'assets/place/key' is declared by "
                          "assets/place/mod_items, which it does not read"));
}

// A source that cannot be read is reported as a name that never existed is, and the picture draws its own layers.
TEST_F(SceneFile, ABorrowedPictureThatCannotBeMadeIsAFaultAndDrawsItsOwnLayers) {
  const std::pair<std::string, const char*> cases[] = {
      {"", "there is no such scene file"},
      {"<group name='a' tint='1'/>", "mod_place.xml:1: <group> has no attribute 'tint'"},
      {"<group name='a'/>", "there is no tree 'rm_place'"},
  };
  for (const auto& [objects, reason] : cases) {
    Restart();
    Write("assets/art/mini.xml", std::string(BORROWER).replace(BORROWER.find("view"), 0, "tree='rm_place' "));
    Write("assets/place/mod_items.xml", "<scene/>");
    std::filesystem::remove(Path("assets/place/mod_place.xml"));
    if (!objects.empty()) Write("assets/place/mod_place.xml", "<scene>" + objects + "</scene>");
    Load("<group/>");
    const Picture* mini = platform().pictures().Find("art/mini");
    ASSERT_TRUE(mini);
    platform().pictures().Ready(*mini);
    EXPECT_EQ(mini->res, "art/mini");
    EXPECT_THAT(mini->layers, ElementsAre(testing::Field(&Layer::shape, Layer::Shape::Box))) << objects;
    EXPECT_THAT(platform().faults(),
                ElementsAre(AllOf(HasSubstr("art/mini borrows from assets/place/mod_place: "), HasSubstr(reason))));
  }
  Restart();
}

// The shared art holds the whole game's stand-ins, so a plain picture of it is written out only when it is first
// painted, the same as it would have been at once; a mistake in one is then a fault, and it draws nothing.
TEST_F(SceneFile, SharedPicturesAreWrittenOutWhenFirstPainted) {
  Write("assets/art/a.xml", R"(<scene><template name='dot' d='2'><ellipse size='{d}' fill='#ff0000'/></template>
    <picture res='art/plain' size='10 8' corner='2' fill='#00ff00'><dot d='6'/><repeat i='1..2'><dot/></repeat></picture>
    <picture res='art/broken' size='9'><dot d='x'/></picture>
    <repeat i='1..2'><picture res='art/made_{i}' size='4'><dot/></picture></repeat></scene>)");
  Load("<sprite name='shown' res='art/plain'/><grid name='grid' res='art/plain' span='20 20'/>");
  const Picture* plain = platform().pictures().Find("art/plain");
  ASSERT_TRUE(plain);
  EXPECT_THAT(obj("shown").size(), IsAt(10, 8));
  EXPECT_THAT(obj("grid").node()->grid_points.at(5), IsAt(-8, -8));
  EXPECT_TRUE(plain->layers.empty());
  EXPECT_THAT(platform().pictures().Find("art/made_2")->layers, testing::SizeIs(1));

  platform().pictures().Ready(*plain);
  std::vector<std::pair<Layer::Shape, double>> layers;
  for (const Layer& layer : plain->layers) layers.emplace_back(layer.shape, layer.size.x);
  using Shape = Layer::Shape;
  EXPECT_THAT(layers, ElementsAre(std::pair{Shape::Box, 10.0}, std::pair{Shape::Ellipse, 6.0},
                                  std::pair{Shape::Ellipse, 2.0}, std::pair{Shape::Ellipse, 2.0}));
  EXPECT_EQ(plain->res, "art/plain");
  EXPECT_THAT(platform().faults(), IsEmpty());

  const Picture* broken = platform().pictures().Find("art/broken");
  platform().pictures().Ready(*broken);
  EXPECT_TRUE(broken->layers.empty());
  EXPECT_THAT(platform().faults(),
              ElementsAre(AllOf(HasSubstr("a.xml:3: "), HasSubstr("'size' must be made of numbers"))));
  Restart();
}

// Read ahead on a thread of its own, the shared art gives the same pictures, and the same first fault when a file first
// needs it: the files' definitions are all read before any picture, and the pictures in the files' order.
TEST_F(SceneFile, SharedArtReadAheadGivesTheSamePicturesAndFirstFault) {
  struct Case {
    std::string a, b, fault;
  };
  const Case cases[] = {
      {"<template name='dot'><ellipse size='2'/></template><picture res='art/made' size='{2 * 2}'><dot/></picture>",
       "<picture res='art/plain' size='6 3'><dot/></picture>", ""},
      {"<group/>", "<picture", "b.xml:1: "},
      {"<picture res='art/x'/>", "<group/>", "a.xml:1: <picture> needs 'size'"},
      {"<picture res='art/ok' size='4'/>\n<group/>", "<picture res='art/x'/>", "a.xml:2: <group> is no shared art"},
      {"<repeat i='1..2'><picture res='art/x_{i}' size='4'/></repeat>", "<picture res='art/x_2' size='4'/>",
       "b.xml:1: the picture 'art/x_2' is declared twice"},
      {"<picture res='art/x' size='4'/>\n<picture res='art/x' size='4'><use res='art/x'/></picture>", "",
       "a.xml:2: the picture 'art/x' is declared twice"},
      {"<color name='gold' value='#ff0000'/>", "<picture res='art/x'/><color name='gold' value='#ff0000'/>",
       "b.xml:1: the name 'gold' is taken"},
  };
  for (const bool read_ahead : {false, true}) {
    for (const auto& [a, b, fault] : cases) {
      Restart();
      Write("assets/art/a.xml", "<scene>" + a + "</scene>");
      Write("assets/art/b.xml", "<scene>" + b + "</scene>");
      if (read_ahead) platform().loader().ReadSharedArtAhead();
      const std::string room = "<sprite name='first' res='art/plain'/><sprite name='second' res='art/made'/>";
      if (!fault.empty()) {
        EXPECT_THAT([&] { Load(room); }, testing::ThrowsMessage<LoadError>(HasSubstr(fault))) << a << " " << b;
        EXPECT_FALSE(obj("first").Exists()) << a << " " << b;
        // Nothing of it is declared, and the fault is told once, not again at the next file.
        EXPECT_FALSE(platform().pictures().Find("art/ok")) << a << " " << b;
        EXPECT_NO_THROW(Load("<group name='again'/>")) << a << " " << b;
        continue;
      }
      Load(room);
      EXPECT_THAT(obj("first").size(), IsAt(6, 3));
      const Picture* plain = platform().pictures().Find("art/plain");
      ASSERT_TRUE(plain);
      platform().pictures().Ready(*plain);
      EXPECT_THAT(plain->layers, testing::SizeIs(1));
      EXPECT_THAT(platform().pictures().Find("art/made")->layers, testing::SizeIs(1));
    }
  }
}

TEST_F(SceneFile, AMistakeGivesFileLineAndReasonAndLeavesNothing) {
  Write("assets/art/a.xml",
        "<scene>\n\n\n<template name='blob' ink=''><sprite size='9' fill='{ink}'/></template></scene>");
  scene().Create(Kind::Group, "taken");
  const std::pair<std::string, const char*> cases[] = {
      {"<group>", "mismatch"},
      {"<spirte/>", "unknown element <spirte>"},
      {"<group>hello</group>", "stray text"},
      {"<sprite alpha='1'/>", "no attribute 'alpha'"},
      {"<sprite at='1'/>", "'at' must be"},
      {"<sprite alp='nan'/>", "'alp' must be"},
      {"<sprite input='yes'/>", "'input' must be"},
      {"<sprite icon='x'/>", "needs 'size'"},
      {"<picture res='art/x' fill='#000000'/>", "<picture> needs 'size'"},
      {"<sprite size='9'><box radius='2'/></sprite>", "no attribute 'radius'"},
      {"<sprite size='9'><icon glyph='x' shade='1.5'/></sprite>", "'shade' runs from 0 to 1"},
      {"<sprite size='9'><use res='art/flash' shade='-0.2'/></sprite>", "'shade' runs from 0 to 1"},
      {"<group><box/></group>", "<box> does not belong"},
      {"<group name='first'/>", "'first' is used twice"},
      {"<group name='taken'/>", "'taken' is used twice"},
      {"<group press='Shout'/>", "unknown action 'Shout'"},
      {"<group press='Say a b'/>", "Say: takes one word"},
      {"<anim fps='0'/>", "'fps' must be above 0"},
      {"<anim><pose frame='9'/><pose frame='3'/></anim>", "in order"},
      {"<anim><sequence name='a' to='31'/></anim>", "past the last frame"},
      {"<grid res='nowhere' span='9'/>", "declared first"},
      {"<blob ink='puce'/>", "unknown colour 'puce'"},
      {"<blob tint='#000000'/>", "no parameter 'tint'"},
      {"<blob><group/></blob>", "no <content/>"},
      {"<template name='loop'><loop/></template><loop/>", "nested too deeply"},
      {"<group z='{j}'/>", "unknown variable 'j'"},
      {"<group z='{j + (}'/>", "unknown variable 'j'"},
      {"<template name='t' v=''><group z='{2 * v}'/></template><t v='abc'/>", "'v' is 'abc', not a number"},
      {"<group z='{1 / 0}'/>", "no number"},
      {"<group z='{" + std::string(9999, '(') + "}'/>", "too many brackets"},
      {"<repeat i='1-3'/>", "no range"},
      {"<repeat i='1..9999'><repeat j='1..9999'/></repeat>", "too large"},
      {"<repeat columns='a b' rows='1 2; 3'/>", "needs 2 values"},
  };
  // Read ahead on another thread, a file gives the same fault when it is loaded, and nothing sooner.
  const std::vector<std::string> ahead = {"assets/room/mod_spare", "assets/room/mod_room"};
  Write("assets/room/mod_spare.xml", "<scene><group name='spare'/></scene>");
  for (const bool read_ahead : {false, true}) {
    for (const auto& [mistake, reason] : cases) {
      Write("assets/room/mod_room.xml", "<scene><group name='first'/>\n" + mistake + "</scene>");
      if (read_ahead) platform().loader().ReadAhead(ahead);
      EXPECT_THAT([&] { platform().loader().LoadTree("assets/room/mod_room"); },
                  testing::ThrowsMessage<LoadError>(AllOf(HasSubstr("mod_room.xml:2: "), HasSubstr(reason))))
          << mistake;
      ASSERT_FALSE(obj("first").Exists()) << mistake;
    }
  }
}

// What is read ahead is built once, as the file stood when it was asked for; a later load reads the file again. What
// nobody loads goes with the run.
TEST_F(SceneFile, AFileReadAheadIsBuiltOnceAsItWas) {
  Write("assets/art/a.xml", R"(<scene><template name='peg' n=''>
                                <sprite name='peg_{n}' size='8' fill='#ff0000'><box size='4' round='1'/></sprite>
                              </template></scene>)");
  std::vector<std::string> paths;
  for (int n = 0; n < 12; ++n) {
    const std::string path = "assets/room/mod_" + std::to_string(n);
    Write(path + ".xml", "<scene><repeat i='1..3'><peg n='" + std::to_string(n) + "_{i}'/></repeat></scene>");
    paths.push_back(path);
  }
  paths.insert(paths.begin() + 1, "assets/room/mod_missing");
  platform().loader().ReadAhead(paths);
  EXPECT_THAT([&] { platform().loader().LoadTree("assets/room/mod_missing"); },
              testing::ThrowsMessage<LoadError>(HasSubstr("there is no such scene file")));
  for (int n = 11; n >= 6; --n) {  // out of order, past those still waiting
    EXPECT_TRUE(platform().loader().LoadTree(paths[static_cast<size_t>(n + 1)]).Exists());
    const Node* peg = obj("peg_" + std::to_string(n) + "_3").node();
    ASSERT_TRUE(peg && peg->picture) << n;
    EXPECT_EQ(peg->picture->res, "assets/room/peg_" + std::to_string(n) + "_3");
    EXPECT_THAT(peg->picture->layers, testing::SizeIs(2));
  }
  obj("peg_11_1").Delete();
  Write(paths.back() + ".xml", "<scene><group name='peg_11_1'/><group name='again'/></scene>");
  platform().loader().LoadTree(paths.back());
  EXPECT_TRUE(obj("again").Exists());
  Restart();  // with files 0 to 5 read ahead and never loaded: the threads end before the loader goes
}

}  // namespace
}  // namespace platform
