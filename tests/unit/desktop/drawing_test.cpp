#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <numbers>
#include <random>
#include <span>

#include "desktop/blit.h"
#include "desktop/canvas.h"
#include "desktop/canvas_crew.h"
#include "desktop/fonts.h"
#include "desktop/image_cache.h"
#include "desktop/offscreen.h"
#include "desktop/outline.h"
#include "desktop/painter.h"
#include "platform/display.h"
#include "platform/module_loader.h"
#include "platform/node.h"
#include "platform/platform.h"
#include "platform/scene_graph.h"
#include "playtest/temp_dir.h"

namespace desktop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr uint32_t BLACK = 0x000000, WHITE = 0xffffff, RED = 0xff0000, GREEN = 0x00ff00, BLUE = 0x0000ff;

MATCHER_P(Shows, rgb, "") {
  *result_listener << "which is #" << std::hex << (arg & 0xffffff);
  return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
    return std::abs(static_cast<int>(arg >> shift & 255) - static_cast<int>(rgb >> shift & 255)) <= 6;
  });
}

struct Probe {
  int x;  // from the field's centre
  int y;
  uint32_t rgb;
};

// A platform with the game's shared art, and one scene whose objects lie around the field's centre.
struct Stage {
  // `files` go into the folder first, by their paths under "assets/".
  explicit Stage(const std::string& objects, const std::vector<std::pair<std::string, std::string>>& files = {}) {
    for (const auto& [path, content] : files) {
      std::filesystem::create_directories((folder.path() / path).parent_path());
      std::ofstream(folder.path() / path) << content;
    }
    std::ofstream(folder.path() / "test.xml") << "<scene><group at='512 384'>" << objects << "</group></scene>";
    platform.loader().LoadTree("assets/test").AttachTo(platform.scene().level_layer());
  }
  Pixel At(int x, int y) { return offscreen.DrawFrame().row(384 + y)[512 + x]; }

  playtest::TempDir folder;
  Fonts fonts;
  platform::Platform platform{
      {.asset_dirs = {folder.path(), "assets"}, .data_dir = folder.path(), .config_dir = folder.path()}, fonts};
  Offscreen offscreen{platform, fonts};
};

// Objects in a group "room" that starts hidden.
std::string Hidden(const std::string& room) { return "<group name='room' visible='0'>" + room + "</group>"; }

// What was painted over several frames, some of it while hidden, draws the same pixels as the same scene drawn at once.
void ExpectAsDrawnAtOnce(const Bitmap& frame, const std::string& objects) {
  Stage fresh(objects);
  const Bitmap& at_once = fresh.offscreen.DrawFrame();
  ASSERT_EQ(frame.size(), at_once.size());
  for (int y = 0; y < frame.height(); ++y) {
    ASSERT_TRUE(std::equal(frame.row(y), frame.row(y) + frame.width(), at_once.row(y))) << "row " << y;
  }
}

void ExpectDrawn(const std::string& objects, const std::vector<Probe>& probes) {
  Stage stage(objects);
  for (const auto& [x, y, rgb] : probes) EXPECT_THAT(stage.At(x, y), Shows(rgb)) << x << ", " << y << " of " << objects;
  EXPECT_THAT(stage.platform.faults(), ElementsAre());
}

TEST(Painter, PaintsEachKindOfLayer) {
  const std::pair<std::string, std::vector<Probe>> cases[] = {
      {"<box size='41 40' fill='white'/>", {{19, 19, WHITE}, {20, 0, 0x808080}, {0, 20, BLACK}}},
      {"<box fill='white' round='30'/>", {{-48, -48, BLACK}, {-48, 0, WHITE}}},
      {"<box fill='#ff0000 #0000ff' gradient='across' flip='1'/>", {{-50, 0, BLUE}, {0, 0, 0x800080}, {49, 0, RED}}},
      {"<box fill='white'/><box fill='#ff0000 clear'/>", {{0, 0, 0xff8080}}},
      {"<ellipse size='60' stroke='white' width='10'/>", {{0, 0, BLACK}, {30, 0, WHITE}, {32, 32, BLACK}}},
      {"<poly points='0 -5, 40 0, 0 5' ang='90deg' fill='white'/>", {{0, -15, WHITE}, {0, 15, BLACK}}},
      // A line that crosses itself is covered once, and has no hole.
      {"<line points='-30 0, 30 0, 0 -30, 0 30' stroke='white/0.5' width='8'/>", {{0, 0, 0x808080}, {-15, 15, BLACK}}},
      {"<box at='-100.5 0' size='202 400' fill='white' blur='8'/>",
       {{-49, 0, WHITE}, {0, 0, 0x808080}, {30, 0, BLACK}}},
      {"<box fill='white'/><icon glyph='❤️' fill='black'/>", {{0, 0, BLACK}, {-45, 45, WHITE}}},
      {"<label raw='█' font='60' fill='#00ff00'/>", {{0, 0, GREEN}, {30, 0, BLACK}}},
      {"<use res='art/flash' at='20 0' size='20' fill='#ff0000'/>", {{20, 0, RED}, {0, 0, BLACK}}},
  };
  for (const auto& [layers, probes] : cases) ExpectDrawn("<sprite size='100'>" + layers + "</sprite>", probes);
}

// A shaded pictogram, or a shaded use of another picture, darkens towards its foot, turned with it, and keeps the
// colour of its top and all its cover.
TEST(Painter, ShadesAPictogramFromItsTopToItsFoot) {
  // The red of a grey square, over a green that would show through wherever the shade thinned its cover.
  const auto column = [](const std::string& layer, std::initializer_list<int> ys) {
    Stage stage(
        "<sprite name='square' size='90' visible='0'><icon glyph='⬜' fill='white'/></sprite>"
        "<sprite size='100'><box fill='#00ff00'/>" +
        layer + "</sprite>");
    EXPECT_THAT(stage.platform.faults(), ElementsAre());
    std::vector<int> reds;
    for (int y : ys) {
      const Pixel pixel = stage.At(0, y);
      reds.push_back(static_cast<int>(pixel >> 16 & 255));
      EXPECT_NEAR(reds.back(), static_cast<int>(pixel >> 8 & 255), 3) << layer << " at " << y;
    }
    return reds;
  };
  for (const std::string start : {"<icon glyph='⬜' size='90' fill='white' ", "<use res='assets/square' size='90' "}) {
    const std::vector<int> plain = column(start + "/>", {-30, 0, 30}),
                           shaded = column(start + "shade='0.6'/>", {-30, 0, 30});
    EXPECT_THAT(plain, ElementsAre(testing::Ge(200), testing::Eq(plain[0]), testing::Eq(plain[0]))) << start;
    EXPECT_GE(shaded[0], plain[0] - 60) << start;
    EXPECT_GT(shaded[0], shaded[1] + 30) << start;
    EXPECT_GT(shaded[1], shaded[2] + 30) << start;
    const std::vector<int> upside_down = column(start + "shade='0.6' ang='180deg'/>", {-30, 30});
    EXPECT_LT(upside_down[0], upside_down[1] - 60) << start;
  }
  // A picture stretched by its corners is no pictogram lying in the light: a shade asked of it is a fault.
  Stage framed(
      "<sprite name='frame' size='90' corner='10 10' visible='0'><box fill='white'/></sprite>"
      "<sprite size='100'><use res='assets/frame' size='90' shade='0.6'/></sprite>");
  framed.At(0, 0);
  EXPECT_THAT(framed.platform.faults(), ElementsAre(testing::HasSubstr("cannot be shaded")));
}

// A thing lies on what is behind it, as the things to find and to pick up do: it casts a soft shadow of its own shape
// down and to the right, away from a light above; with lift='0' it lies flat, as a pattern does.
TEST(Painter, CastsTheShadowOfAThingUnlessItLiesFlat) {
  const auto greens = [](const std::string& lift) {
    Stage stage(
        "<sprite size='200' fill='#00ff00'/><sprite name='thing' size='60'><box fill='white'/>"
        "<cast res='assets/thing' size='60' " +
        lift + "/></sprite>");
    EXPECT_THAT(stage.platform.faults(), ElementsAre());
    return std::array{stage.At(31, 33) >> 8 & 255, stage.At(-34, -34) >> 8 & 255, stage.At(0, 0) >> 16 & 255};
  };
  EXPECT_THAT(greens("lift='0'"), ElementsAre(testing::Ge(250u), testing::Ge(250u), testing::Ge(250u)));
  EXPECT_THAT(greens(""), ElementsAre(testing::Lt(210u), testing::Ge(250u), testing::Ge(250u)));
  EXPECT_THAT(greens("lift='0.9'"), ElementsAre(testing::Lt(150u), testing::Ge(250u), testing::Ge(250u)));
}

// A large picture is painted in bands on several threads the same as on one, whatever its layers draw: text of every
// kind, turned or blurred, and pictures that it uses, from files or with text of their own. A file that cannot be read
// is reported, and the picture's layers are painted in its place.
TEST(Painter, PaintsALargePictureTheSameInBands) {
  const std::string text = "<label raw='Trail' font='90' fill='white'/>";
  const std::string wrapped =
      "<label raw='A long way [color=#ff0000]along the red[/color] trail home' size='300 300' font='44' bold='1' "
      "fill='white' ang='17deg'/>";
  const std::string used =
      "<sprite name='photo' size='80' visible='0'/><sprite name='note' size='200 100' "
      "visible='0'><label raw='Note' font='50' fill='#00ff00'/></sprite>"
      "<sprite name='panel' size='560 380' visible='0'><ellipse size='500 300' fill='#ff0000 #00ff00' "
      "gradient='across'/><box at='0 100' size='400 40' round='12' fill='white' stroke='black' width='4'/></sprite>"
      "<sprite name='badge' size='90 60' visible='0'><box fill='#804020' grain='0.4'/><icon glyph='⭐' size='40'/>"
      "<ellipse size='30' at='30 0' fill='white' blur='4'/></sprite>";
  // Many small pictures in one, each with grain, a pictogram and a blur, as a scene in small is.
  std::string badges;
  for (int i = 0; i < 12; ++i) {
    badges += "<use res='assets/badge' at='" + std::to_string(i % 4 * 130 - 200) + " " +
              std::to_string(i / 4 * 110 - 110) + "' ang='" + std::to_string(i * 7) + "deg'/>";
  }
  // Large enough together that they are laid in several runs, each over the last, half clear.
  std::string overlapping;
  for (int i = 0; i < 12; ++i) {
    overlapping += "<use res='assets/badge' at='" + std::to_string(i * 30 - 165) + " " +
                   std::to_string(i % 3 * 40 - 40) + "' size='300 200' alp='0.5' ang='" + std::to_string(i * 11) +
                   "deg'/>";
  }
  const std::tuple<std::string, std::string, std::vector<std::string>> cases[] = {
      {"sign", "<box fill='#0000ff'/>" + overlapping, {}},
      {"sign", "<box fill='#0000ff'/>" + text + "<box at='0 120' size='500 60' fill='#ff0000/0.5' ang='10deg'/>", {}},
      {"sign",
       "<box fill='#0000ff'/>" + wrapped + "<label raw='Blur' font='70' fill='white' blur='3' at='0 -140'/>",
       {}},
      {"sign",
       "<use res='assets/photo' at='-150 0' size='160' ang='30deg'/><use res='assets/note' at='120 100' ang='-8deg'/>"
       "<use res='assets/photo' at='200 -120' size='90' alp='0.5'/>",
       {}},
      // A used picture large enough to have its own rows shared out.
      {"sign", "<box fill='#0000ff'/><use res='assets/panel' size='540 360' ang='4deg'/>", {}},
      {"sign", "<box fill='#0000ff'/>" + badges + "<icon glyph='🌲' size='80'/>", {}},
      {"spr_bad",
       "<box fill='#0000ff'/><use res='assets/nothing'/>" + text + "<use res='assets/spr_bad'/>",
       {"cannot read", "no picture", "uses itself"}},
  };
  for (const auto& [name, layers, faults] : cases) {
    Stage stage(used + "<sprite name='" + name + "' size='600 400' visible='0'>" + layers + "</sprite>");
    SavePng(Bitmap(200, 200, OPAQUE_BLACK | 0xffc040), stage.folder.path() / "photo.png");
    std::ofstream(stage.folder.path() / "spr_bad.png") << "no picture";
    const platform::Picture& picture = *stage.platform.scene()[name].node()->picture;
    Painter painter(stage.platform, stage.fonts);
    CanvasCrew crew(3);
    ASSERT_TRUE(Painter::Banded(picture, 1.5));
    const Bitmap alone = painter.Paint(picture, 1.5);
    const std::vector<std::string> faults_alone = stage.platform.faults();
    const Bitmap banded = painter.Paint(picture, 1.5, &crew);
    ASSERT_EQ(banded.size(), alone.size());
    int drawn = 0;
    for (int y = 0; y < alone.height(); ++y) {
      ASSERT_TRUE(std::equal(alone.row(y), alone.row(y) + alone.width(), banded.row(y)))
          << "row " << y << " of " << layers;
      drawn += std::ranges::count_if(alone.row(y), alone.row(y) + alone.width(),
                                     [](Pixel pixel) { return (pixel & 0xffffff) != BLUE && (pixel >> 24) != 0; });
    }
    EXPECT_GT(drawn, 1000) << layers;
    // The same faults as alone.
    EXPECT_EQ(stage.platform.faults(), faults_alone) << layers;
    ASSERT_EQ(faults_alone.size(), faults.size()) << layers;
    for (size_t i = 0; i < faults.size(); ++i) EXPECT_THAT(faults_alone[i], HasSubstr(faults[i]));
  }
}

// The pieces of a torn note each use the whole note, which lays text: while a frame is drawn the last one painted is
// kept for the next piece, and the pieces come out as each painted alone. One that is painted with a fault is not
// kept, and tells it again at every use.
TEST(Painter, KeepsTheLastUsedPictureForTheNextThatUsesIt) {
  std::string pieces;
  for (int x : {-120, -40, 40, 120}) {
    pieces += "<sprite name='piece_" + std::to_string(x + 200) +
              "' size='80 90' visible='0'><use res='assets/note' at='" + std::to_string(-x) + " 0'/></sprite>";
  }
  Stage stage(
      "<sprite name='note' size='440 270' visible='0'><box fill='#f0e0c0'/><label raw='Meet me at the gate' "
      "size='380 110' font='40' fill='#000080'/></sprite>"
      "<sprite name='torn' size='100' visible='0'><use res='art/lacking'/><label raw='Torn' font='30'/></sprite>"
      "<sprite name='bad_1' size='60' visible='0'><use res='assets/torn'/></sprite>"
      "<sprite name='bad_2' size='60' visible='0'><use res='assets/torn'/></sprite>" +
      pieces);
  Painter painter(stage.platform, stage.fonts);
  std::vector<Bitmap> alone;
  for (int x : {80, 160, 240, 320}) {
    alone.push_back(painter.Paint(*stage.platform.scene()["piece_" + std::to_string(x)].node()->picture, 2));
  }
  painter.KeepLastUsed(true);
  for (size_t i = 0; i < alone.size(); ++i) {
    const int x = 80 + 80 * static_cast<int>(i);
    const Bitmap kept = painter.Paint(*stage.platform.scene()["piece_" + std::to_string(x)].node()->picture, 2);
    ASSERT_EQ(kept.size(), alone[i].size());
    for (int y = 0; y < kept.height(); ++y) {
      ASSERT_TRUE(std::equal(kept.row(y), kept.row(y) + kept.width(), alone[i].row(y)))
          << "piece " << x << " row " << y;
    }
  }
  stage.platform.TakeFaults();
  for (const char* name : {"bad_1", "bad_2"}) painter.Paint(*stage.platform.scene()[name].node()->picture, 2);
  EXPECT_THAT(stage.platform.TakeFaults(), ElementsAre(HasSubstr("art/lacking"), HasSubstr("art/lacking")));
}

TEST(Renderer, DrawsWhatObjectsInherit) {
  const std::string red = "<sprite size='40' fill='#ff0000' ", white = "<sprite size='40' fill='white' ";
  const std::pair<std::string, std::vector<Probe>> cases[] = {
      {red + "z='1'/>" + white + "at='20 0'/>", {{10, 0, RED}, {30, 0, WHITE}}},
      {red + ">" + white + "z='-1' at='20 0'/></sprite>", {{10, 0, RED}, {30, 0, WHITE}}},
      {"<group alp='0.5' color='#00ff00'>" + white + "alp='0.5'/></group>", {{0, 0, 0x004000}}},
      {"<group visible='0'>" + white + "/></group><gate size='40' fill='white' visible='0'/>", {{0, 0, BLACK}}},
      {"<gate visible='0'>" + white + "at='-20 0'/>" + red + "at='20 0' mark='1'/></gate>",
       {{-20, 0, WHITE}, {20, 0, BLACK}}},
      {"<group ang='90deg' scale='2'>" + white + "at='50 0'/></group>", {{30, -130, WHITE}, {100, 0, BLACK}}},
      {"<group crop='0 -5 99 10'>" + white + "/></group>", {{5, 0, WHITE}, {-5, 0, BLACK}, {5, 9, BLACK}}},
      {red + "/><sprite size='40' fill='#0000ff' blend='add'/>", {{0, 0, 0xff00ff}}},
      {red + "/><sprite size='40' fill='#808080' blend='multiply'/>", {{0, 0, 0x800000}}},
      {"<anim size='40' fill='white' frame='15'><pose frame='30' at='200 0' sweep='0'/></anim>",
       {{110, 0, WHITE}, {90, 0, BLACK}}},
      {"<grid size='30' corner='10 10' span='301 100' at='0.3 0'><box fill='#ff0000'/><box size='20' "
       "fill='white'/></grid>",
       {{-148, 0, RED}, {-143, 0, WHITE}, {-141, 0, WHITE}, {-140, 0, WHITE}, {0, 0, WHITE}, {0, 48, RED}}},
      {"<text raw='█[color=#ff0000]█[/color]' font='40' ink='#0000ff'/>", {{-15, 0, BLUE}, {15, 0, RED}}},
  };
  for (const auto& [objects, probes] : cases) ExpectDrawn(objects, probes);
}

TEST(Renderer, FollowsTheGamma) {
  Stage stage("<sprite size='40' fill='#808080' color='#ff8000'/>");
  EXPECT_THAT(stage.At(0, 0), Shows(0x804000u));
  stage.platform.display().SetGamma(0.5);
  EXPECT_THAT(stage.At(0, 0), Shows(0x401000u));
}

TEST(Painter, PrefersAPictureFileAndLooksAgainAfterARelease) {
  Stage stage("<sprite name='spr_door' size='40' fill='#ff0000'/>");
  EXPECT_THAT(stage.At(0, 0), Shows(RED));
  SavePng(Bitmap(300, 300, OPAQUE_BLACK | GREEN), stage.folder.path() / "spr_door.png");
  EXPECT_THAT(stage.At(0, 0), Shows(RED));
  stage.platform.scene().ReleasePictures(stage.platform.scene()["spr_door"]);
  EXPECT_THAT(stage.At(19, 19), Shows(GREEN));
  EXPECT_THAT(stage.At(21, 0), Shows(BLACK));

  Painter painter(stage.platform, stage.fonts);
  EXPECT_TRUE(painter.Export("art/close", stage.folder.path() / "close.png"));
  EXPECT_FALSE(painter.Export("art/close", stage.folder.path() / "nowhere/close.png"));
  EXPECT_FALSE(painter.Export("art/nothing", stage.folder.path() / "nothing.png"));
}

TEST(Painter, ReportsWhatItCannotDrawAndPaintsTheRest) {
  Stage stage(
      "<sprite name='spr_bad' size='40' fill='white'>"
      "<icon glyph='\U0010FFFD'/><use res='art/nothing'/><use res='assets/spr_bad'/></sprite>");
  std::ofstream(stage.folder.path() / "spr_bad.png") << "no picture";
  EXPECT_THAT(stage.At(0, 0), Shows(WHITE));
  EXPECT_THAT(stage.platform.faults(), ElementsAre(HasSubstr("cannot read"), HasSubstr("no font has"),
                                                   HasSubstr("no picture \"art/nothing\""), HasSubstr("uses itself")));
}

// A picture that an opaque one drawn later hides whole is not painted until it shows: the fault of a missing picture
// that it uses comes only then. One that shows at an edge, or through a cover that is not opaque, is painted at once.
TEST(Renderer, PaintsAPictureOnlyOnceItShows) {
  const std::string under =
      "<sprite name='under' size='40' fill='#ff0000' visible='0'><use res='art/nothing'/></sprite>";
  const std::tuple<std::string, bool, Probe> cases[] = {
      {"<sprite name='over' size='100' fill='white' z='1'/>", false, {0, 0, WHITE}},
      {"<sprite name='over' size='100' at='31 0' fill='white' z='1'/>", true, {-20, 0, RED}},
      {"<sprite name='over' size='100' fill='white' alp='0.5' z='1'/>", true, {0, 0, 0xff8080}},
  };
  for (const auto& [over, painted_under_cover, probe] : cases) {
    Stage stage(under + over);
    platform::SceneGraph& scene = stage.platform.scene();
    stage.At(0, 0);  // the cover is painted first, alone
    scene["under"].SetVisible(true);
    EXPECT_THAT(stage.At(probe.x, probe.y), Shows(probe.rgb)) << over;
    EXPECT_EQ(!stage.platform.faults().empty(), painted_under_cover) << over;
    scene["over"].SetVisible(false);
    EXPECT_THAT(stage.At(0, 0), Shows(RED)) << over;
    EXPECT_THAT(stage.platform.faults(), ElementsAre(HasSubstr("no picture \"art/nothing\""))) << over;
  }
}

// A picture borrowed from a scene file, and one that uses it, stand as they are declared until either is painted:
// only then is the file read, and what it draws is painted in their place.
TEST(Renderer, ReadsWhatABorrowedPictureDrawsOnlyOnceItShows) {
  Stage stage("<sprite name='framed' res='art/framed_place' visible='0'/>",
              {{"art/borrowing.xml", R"(<scene>
                  <picture res='art/place' size='100' view='200' borrow='assets/place/mod_place'><box fill='#0000ff'/></picture>
                  <picture res='art/framed_place' size='100'><use res='art/place'/></picture></scene>)"},
               {"place/mod_place.xml", R"(<scene><group name='rm_place'>
                  <sprite size='200' fill='#ff0000'/><sprite at='50 0' size='40' fill='#00ff00'/></group></scene>)"}});
  EXPECT_THAT(stage.At(0, 0), Shows(BLACK));
  const platform::Picture* place = stage.platform.pictures().Find("art/place");
  EXPECT_EQ(place->layers.at(0).shape, platform::Layer::Shape::Box);
  EXPECT_FALSE(stage.platform.pictures().Find("assets/place/mod_place#1"));

  stage.platform.scene()["framed"].SetVisible(true);
  EXPECT_THAT(stage.At(0, 0), Shows(RED));
  EXPECT_THAT(stage.At(25, 0), Shows(GREEN));
  EXPECT_THAT(stage.At(0, 60), Shows(BLACK));
  EXPECT_TRUE(stage.platform.pictures().Find("assets/place/mod_place#1"));
  EXPECT_THAT(stage.platform.faults(), ElementsAre());
}

// A borrowed picture of a tree that the level has built draws the tree as it stands, when it is first painted and
// again when asked, as after the player has taken something from a room; so does a picture that uses it. How the tree
// as a whole is tinted or placed is left out.
TEST(Renderer, DrawsABorrowedPictureOfABuiltTreeAsTheTreeNowStands) {
  Stage stage("<sprite name='framed' res='art/framed_place' visible='0'/>",
              {{"art/borrowing.xml", R"(<scene>
                  <picture res='art/place' size='100' view='200' borrow='assets/place/mod_place'><box fill='#0000ff'/></picture>
                  <picture res='art/framed_place' size='100'><use res='art/place'/></picture></scene>)"},
               {"place/mod_place.xml", R"(<scene><group name='rm_place'><sprite size='200' fill='#ff0000'/>
                  <sprite name='key' at='50 0' size='40' fill='#00ff00'/>
                  <sprite name='lid' at='-50 0' size='40' fill='#00ff00' visible='0'/></group></scene>)"}});
  platform::SceneGraph& scene = stage.platform.scene();
  stage.platform.loader().LoadTree("assets/place/mod_place");
  scene["lid"].SetVisible(true);

  scene["framed"].SetVisible(true);
  EXPECT_THAT(stage.At(-25, 0), Shows(GREEN));
  EXPECT_THAT(stage.At(25, 0), Shows(GREEN));

  scene["key"].Delete();
  scene["lid"].SetColor({0, 0, 1, 1});
  scene["rm_place"].SetColor({0, 0, 0, 1});    // darkened for a moment, as a room is while a card is staged
  EXPECT_THAT(stage.At(25, 0), Shows(GREEN));  // until it is asked for
  stage.platform.loader().RedrawBorrowedFrom(scene["rm_place"]);
  EXPECT_THAT(stage.At(25, 0), Shows(RED));
  EXPECT_THAT(stage.At(-25, 0), Shows(BLACK));
  EXPECT_THAT(stage.platform.faults(), ElementsAre());
}

// What the scene asks to have painted ahead is painted, its files read, while it is hidden, an object a frame and only
// in a frame that paints nothing else; it is kept while named, and when it shows, it is not painted again. Each picture
// that lacks one reports it when painted, which tells when that is. A borrowed picture whose file is missing falls back
// to its own layers.
TEST(Renderer, PaintsAheadWhatTheSceneWillShowSoonInFramesWithTimeToSpare) {
  Stage stage(
      "<group name='map' visible='0' alp='0'>"
      "  <group name='first' at='-100 0' visible='0'>"
      "    <sprite res='art/framed_place' scale='0.4'/><sprite at='0 60' size='10' fill='white'><use "
      "res='art/lacking_first'/></sprite>"
      "  </group>"
      "  <group name='second' at='100 0'>"
      "    <sprite res='art/framed_nowhere'/><sprite at='0 60' size='10' fill='white'><use "
      "res='art/lacking_second'/></sprite>"
      "  </group>"
      "</group>"
      "<sprite name='later' at='0 -200' size='10' fill='white' visible='0'><use res='art/lacking_later'/></sprite>",
      {{"art/borrowing.xml", R"(<scene>
          <picture res='art/place' size='100' view='200' borrow='assets/place/mod_place'><box fill='#0000ff'/></picture>
          <picture res='art/framed_place' size='100'><use res='art/place'/></picture>
          <picture res='art/nowhere' size='40' borrow='assets/nowhere/mod_nowhere'><box fill='#0000ff'/></picture>
          <picture res='art/framed_nowhere' size='40'><use res='art/nowhere'/></picture></scene>)"},
       {"place/mod_place.xml",
        R"(<scene><group name='rm_place'><sprite size='200' fill='#ff0000'/></group></scene>)"}});
  platform::SceneGraph& scene = stage.platform.scene();
  platform::PictureCatalog& pictures = stage.platform.pictures();
  scene.PaintAhead({scene["first"], scene["second"]});
  // The frame that paints the newly shown sprite has no time to spare.
  scene["later"].SetVisible(true);
  EXPECT_THAT(stage.At(0, 0), Shows(BLACK));
  EXPECT_THAT(stage.platform.faults(), ElementsAre(HasSubstr("art/lacking_later")));
  EXPECT_FALSE(pictures.Find("assets/place/mod_place#1"));

  EXPECT_THAT(stage.At(0, 0), Shows(BLACK));
  EXPECT_TRUE(pictures.Find("assets/place/mod_place#1"));
  EXPECT_THAT(stage.platform.faults(), ElementsAre(HasSubstr("art/lacking_later"), HasSubstr("art/lacking_first")));

  EXPECT_THAT(stage.At(0, 0), Shows(BLACK));
  EXPECT_THAT(stage.platform.faults(), ElementsAre(HasSubstr("art/lacking_later"), HasSubstr("art/lacking_first"),
                                                   HasSubstr("art/nowhere borrows from assets/nowhere/mod_nowhere"),
                                                   HasSubstr("art/lacking_second")));

  // Nothing is left to paint, and what was painted ahead outlasts a release of the pictures that went undrawn; an
  // object named that has gone is passed over. A fault is told once, so those told so far are taken.
  stage.platform.TakeFaults();
  const platform::Obj later = scene["later"];
  later.Delete();
  scene.PaintAhead({later, scene["first"], scene["second"]});
  scene.ReleaseUnusedPictures();
  EXPECT_THAT(stage.At(0, 0), Shows(BLACK));
  // The map shows what was painted ahead, the failed borrowing as its own layers.
  scene["map"].SetVisible(true).SetAlp(1);
  scene["first"].SetVisible(true);
  EXPECT_THAT(stage.At(-100, 0), Shows(RED));
  EXPECT_THAT(stage.At(100, 0), Shows(BLUE));
  EXPECT_THAT(stage.platform.faults(), ElementsAre());
}

// A frame with time to spare paints ahead only a share of what an object lacks, its pictures in turn, so that painting
// a large room ahead never makes that frame late; a picture larger than the share is painted alone.
TEST(Renderer, PaintsAheadALargeObjectOverSeveralFrames) {
  Stage stage(
      "<group name='room' visible='0'>"
      "  <sprite size='1000 800' fill='#ff0000'><use res='art/lacking_first'/></sprite>"
      "  <sprite size='500 500' fill='#00ff00'><use res='art/lacking_second'/></sprite>"
      "  <sprite size='400 400' fill='#0000ff'><use res='art/lacking_third'/></sprite>"
      "</group>");
  platform::SceneGraph& scene = stage.platform.scene();
  scene.PaintAhead({scene["room"]});
  const auto lacking = [](const std::string& which) { return HasSubstr("art/lacking_" + which); };
  stage.At(0, 0);
  EXPECT_THAT(stage.platform.faults(), ElementsAre(lacking("first")));
  stage.At(0, 0);
  EXPECT_THAT(stage.platform.faults(), ElementsAre(lacking("first"), lacking("second"), lacking("third")));
  stage.platform.TakeFaults();
  scene["room"].SetVisible(true);
  EXPECT_THAT(stage.At(-450, 0), Shows(RED));
  EXPECT_THAT(stage.At(0, 0), Shows(BLUE));
  EXPECT_THAT(stage.platform.faults(), ElementsAre());
}

// What is painted ahead if there is room takes only what the pictures' budget leaves beside those that the latest
// frames drew, and is held behind them: six translucent full-field pictures, more than the budget, leave none; once
// they are hidden it is painted, and when they show again it goes rather than they, and is not painted again while
// they show.
TEST(Renderer, PaintsAheadIfRoomOnlyWhatTheBudgetLeavesBesideTheLatestFrames) {
  std::string wide = "<group name='wide'>";
  for (int layer = 0; layer < 6; ++layer)
    wide += "<sprite size='1366 768' alp='0.5'><box round='8' fill='#" + std::to_string(layer) + "00000'/></sprite>";
  Stage stage(wide +
              "</group><sprite name='look' size='300' fill='white' visible='0'><use res='art/lacking_look'/></sprite>");
  platform::SceneGraph& scene = stage.platform.scene();
  scene.PaintAheadIfRoom({scene["look"]});
  const auto painted_ahead = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) stage.At(0, 0);
    return !stage.platform.TakeFaults().empty();
  };
  EXPECT_FALSE(painted_ahead(4));
  scene["wide"].SetVisible(false);
  EXPECT_TRUE(painted_ahead(40));  // it is looked for again within half a second
  scene["wide"].SetVisible(true);
  EXPECT_FALSE(painted_ahead(4));
  scene["wide"].SetVisible(false);
  scene["look"].SetVisible(true);
  EXPECT_TRUE(painted_ahead(1));  // painted where it shows, as it had gone
}

// Its lines of text are made ahead too, in their own font, and what shows is what the frame would have drawn at once.
TEST(Renderer, MakesTheLinesOfWhatIsPaintedAheadIfRoomAsTheyShow) {
  const std::string look =
      "<group name='look'><sprite size='400 200' fill='#203040'/>"
      "<text raw='Hidden Trail' font='30' serif='1' bold='1' ink='white'/>"
      "<text at='0 60' raw='Hidden Trail' font='30' ink='#ffcc00'/></group>";
  Stage stage(look);
  platform::SceneGraph& scene = stage.platform.scene();
  scene["look"].SetVisible(false);
  scene.PaintAheadIfRoom({scene["look"]});
  for (int frame = 0; frame < 3; ++frame) EXPECT_THAT(stage.At(0, 0), Shows(BLACK));
  scene["look"].SetVisible(true);
  ExpectAsDrawnAtOnce(stage.offscreen.DrawFrame(), look);
}

// The room that a switch brings in is painted ahead before what the list names, while it is parked apart from the
// scene's layers, and shows without being painted again once it stands in them; but a large picture of it, which
// would make a frame late while the screen moves, waits for a frame that shows what the one before showed. What the
// list names waits for such a frame too while the switch names a room, as the frames that move are that room's.
TEST(Renderer, PaintsTheObjectThatShowsNextFirstAndItsLargePicturesWhileTheScreenStands) {
  const std::string room =
      "<sprite size='1200 700' fill='#0000ff'><use res='art/lacking_large'/></sprite>"
      "<sprite size='600 400' fill='#ff0000'><use res='art/lacking_room'/></sprite>";
  Stage stage(
      Hidden(room) +
      "<group name='map' visible='0'><sprite size='10' fill='white'><use res='art/lacking_map'/></sprite></group>"
      "<sprite name='moving' at='300 0' size='10' fill='white'/>");
  platform::SceneGraph& scene = stage.platform.scene();
  const platform::Obj stands = scene["room"].parent();
  scene["room"].AttachTo(scene.Create(platform::Kind::Group, "hub"));
  EXPECT_THAT(stage.At(0, 0), Shows(BLACK));
  scene.PaintAhead({scene["map"]});
  scene.PaintNext(scene["room"]);
  const auto frame_that_moves = [&](int step) {
    scene["moving"].SetPos({300.0 + step, 0});
    return stage.At(0, 0);
  };
  EXPECT_THAT(frame_that_moves(1), Shows(BLACK));
  EXPECT_THAT(stage.platform.faults(), ElementsAre(HasSubstr("art/lacking_room")));
  EXPECT_THAT(frame_that_moves(2), Shows(BLACK));
  EXPECT_THAT(frame_that_moves(3), Shows(BLACK));
  EXPECT_THAT(stage.platform.TakeFaults(), ElementsAre(HasSubstr("art/lacking_room")));
  EXPECT_THAT(stage.At(0, 0), Shows(BLACK));  // the same as the frame before
  EXPECT_THAT(stage.platform.TakeFaults(), ElementsAre(HasSubstr("art/lacking_large")));
  EXPECT_THAT(stage.At(0, 0), Shows(BLACK));  // and again, now that the room lacks nothing
  EXPECT_THAT(stage.platform.TakeFaults(), ElementsAre(HasSubstr("art/lacking_map")));

  scene.PaintNext({});
  scene["room"].AttachTo(stands).SetVisible(true);
  scene["moving"].SetVisible(false);
  EXPECT_THAT(stage.At(0, 0), Shows(RED));
  EXPECT_THAT(stage.platform.faults(), ElementsAre());
  ExpectAsDrawnAtOnce(stage.offscreen.DrawFrame(), room);
}

// Under a black as large as the screen that hides a room, and while it lifts, a frame made late is seen in the frames
// that move: what is painted ahead for later waits for one that shows what the one before showed, or for the room
// that the black uncovered to have settled, half a second and more of the scene's time after it last hid it. While
// some of it is left, the scene hears that more is to be painted under the black.
TEST(Renderer, PaintsAheadForLaterOnlyUnseenUntilTheRoomThatABlackUncoveredHasSettled) {
  Stage stage(Hidden("<sprite size='600 400' fill='#ff0000'><use res='art/lacking_room'/></sprite>") +
              "<sprite name='black' size='1366 768' fill='black' z='1'/>"
              "<sprite name='moving' at='300 0' size='10' fill='white' z='2'/>"
              "<sprite name='first' size='10' fill='white' visible='0'><use res='art/lacking_first'/></sprite>"
              "<sprite name='second' size='10' fill='white' visible='0'><use res='art/lacking_second'/></sprite>");
  platform::SceneGraph& scene = stage.platform.scene();
  const auto frame_that_moves = [&](int step) {
    scene["moving"].SetPos({300.0 + step, 0});
    return stage.At(0, 0);
  };
  EXPECT_THAT(stage.At(0, 0), Shows(BLACK));
  scene["room"].SetVisible(true);
  scene.PaintAhead({scene["first"], scene["second"]});
  EXPECT_THAT(frame_that_moves(1), Shows(BLACK));
  EXPECT_THAT(stage.platform.TakeFaults(), ElementsAre(HasSubstr("art/lacking_room")));
  EXPECT_THAT(frame_that_moves(2), Shows(BLACK));
  EXPECT_THAT(stage.platform.faults(), ElementsAre());
  EXPECT_TRUE(scene.TakePaintingUnderCover());  // so that a switch lets its black stand
  EXPECT_THAT(stage.At(0, 0), Shows(BLACK));    // the same as the frame before
  EXPECT_THAT(stage.platform.TakeFaults(), ElementsAre(HasSubstr("art/lacking_first")));
  EXPECT_TRUE(scene.TakePaintingUnderCover());  // the second is left

  scene["black"].SetVisible(false);
  scene.Advance(0.5);
  EXPECT_THAT(frame_that_moves(3), Shows(RED));
  EXPECT_THAT(stage.platform.faults(), ElementsAre());
  scene.Advance(0.2);
  EXPECT_THAT(frame_that_moves(4), Shows(RED));
  EXPECT_THAT(stage.platform.TakeFaults(), ElementsAre(HasSubstr("art/lacking_second")));
}

// The frame that paints the last of what is listed under a black says that nothing is left, so that the switch lets
// the black lift at the next tick rather than one later.
TEST(Renderer, SaysNothingIsLeftUnderTheBlackOnceItsLastIsPainted) {
  Stage stage(Hidden("<sprite size='600 400' fill='#ff0000'/>") +
              "<sprite name='black' size='1366 768' fill='black' z='1'/>"
              "<sprite name='card' size='10' fill='white' visible='0'><use res='art/lacking_card'/></sprite>");
  platform::SceneGraph& scene = stage.platform.scene();
  EXPECT_THAT(stage.At(0, 0), Shows(BLACK));
  scene["room"].SetVisible(true);
  scene.PaintAhead({scene["card"]});
  EXPECT_THAT(stage.At(0, 0), Shows(BLACK));  // paints the room, hidden
  EXPECT_TRUE(scene.TakePaintingUnderCover());
  EXPECT_THAT(stage.platform.TakeFaults(), ElementsAre());
  EXPECT_THAT(stage.At(0, 0), Shows(BLACK));  // the same as the frame before, which paints the card
  EXPECT_THAT(stage.platform.TakeFaults(), ElementsAre(HasSubstr("art/lacking_card")));
  EXPECT_FALSE(scene.TakePaintingUnderCover());
}

// A large picture that swings is drawn turned at many angles, each for a few frames, at which rounding makes its size
// wobble by a hair: it is painted once, as a change of angle is no change of size. Each painting reports the picture
// that it lacks anew.
TEST(Renderer, PaintsALargePictureThatTurnsOnce) {
  Stage stage("<sprite name='swinging' size='500 300' fill='#ff0000'><use res='art/lacking'/></sprite>");
  const platform::Obj swinging = stage.platform.scene()["swinging"];
  for (const auto& [width, height] : {std::pair{1366, 768}, std::pair{3840, 2160}}) {
    Offscreen screen(stage.platform, stage.fonts, {static_cast<double>(width), static_cast<double>(height)});
    for (int step = 1; step < 32; ++step) {
      if (step % 8 == 0) continue;  // upright, which is drawn from a picture of its own
      swinging.SetAng(0.13 * std::sin(step * std::numbers::pi / 8));
      screen.DrawFrame();  // held for two frames, as between two poses
      EXPECT_THAT(screen.DrawFrame().row(height / 2)[width / 2], Shows(RED)) << step;
      EXPECT_EQ(stage.platform.TakeFaults().size(), step == 1 ? 1 : 0) << width << ", " << step;
    }
  }
}

// While a black as large as the screen stands, what it hides is painted a part a frame, the largest share first, and
// all of it shows once the black goes. Each picture reports the picture that it lacks when it is painted.
TEST(Renderer, PaintsWhatAScreenWideBlackHidesOverItsFrames) {
  const std::string room =
      "<sprite name='first' size='600 400' fill='#ff0000'><use res='art/lacking_first'/></sprite>"
      "<sprite name='second' size='300 200' fill='#00ff00'><use res='art/lacking_second'/></sprite>";
  Stage stage(Hidden(room) + "<sprite name='black' size='1366 768' fill='black' z='1'/>");
  platform::SceneGraph& scene = stage.platform.scene();
  EXPECT_THAT(stage.At(0, 0), Shows(BLACK));  // the black alone
  scene["room"].SetVisible(true);
  EXPECT_THAT(stage.At(-512, -384), Shows(BLACK));
  EXPECT_THAT(stage.platform.faults(), ElementsAre(HasSubstr("art/lacking_first")));
  EXPECT_THAT(stage.At(511, 383), Shows(BLACK));
  EXPECT_THAT(stage.platform.faults(), ElementsAre(HasSubstr("art/lacking_first"), HasSubstr("art/lacking_second")));
  scene["black"].SetVisible(false);
  EXPECT_THAT(stage.At(0, 0), Shows(GREEN));
  EXPECT_THAT(stage.At(200, 0), Shows(RED));
  ExpectAsDrawnAtOnce(stage.offscreen.DrawFrame(), room);
}

// A line of text takes this thread's time alone, so it counts for more than its pixels in the share of the first frame
// under the black: a large title, drawn before a picture of about its size, is made in that frame and leaves the
// picture to the next; what the black hides is not drawn, and all of it shows once the black goes.
TEST(Renderer, CountsTheTextsInTheShareOfAFrameUnderABlack) {
  const std::string room =
      "<text name='title' at='0 -250' raw='Hidden Trail' font='90' ink='white'/>"
      "<sprite name='picture' at='0 100' size='400 150' fill='#ff0000'><use res='art/lacking'/></sprite>";
  Stage stage(Hidden(room) + "<sprite name='black' size='1366 768' fill='black' z='1'/>");
  platform::SceneGraph& scene = stage.platform.scene();
  EXPECT_THAT(stage.At(0, 0), Shows(BLACK));
  scene["room"].SetVisible(true);
  EXPECT_THAT(stage.At(0, 100), Shows(BLACK));
  EXPECT_THAT(stage.platform.faults(), ElementsAre());
  EXPECT_THAT(stage.At(0, 100), Shows(BLACK));
  EXPECT_THAT(stage.platform.faults(), ElementsAre(HasSubstr("art/lacking")));
  scene["black"].SetVisible(false);
  EXPECT_THAT(stage.At(0, 100), Shows(RED));
  ExpectAsDrawnAtOnce(stage.offscreen.DrawFrame(), room);
}

// A line that the black hides, but that also shows above it, is made in the first frame under the black all the same,
// so it counts in that frame's share: the picture before it waits for the next.
TEST(Renderer, CountsALineThatAlsoShowsAboveTheBlackAsShown) {
  const std::string line = "<text at='0 -250' raw='Hidden Trail' font='90' ink='white'/>";
  const std::string room = "<sprite at='0 100' size='400 150' fill='#ff0000'><use res='art/lacking'/></sprite>" + line;
  Stage stage(Hidden(room) + "<sprite name='black' size='1366 768' fill='black' z='1'/>" +
              "<group name='above' visible='0' z='2'>" + line + "</group>");
  platform::SceneGraph& scene = stage.platform.scene();
  EXPECT_THAT(stage.At(0, 0), Shows(BLACK));
  scene["room"].SetVisible(true);
  scene["above"].SetVisible(true);
  EXPECT_THAT(stage.At(0, 100), Shows(BLACK));
  EXPECT_THAT(stage.platform.faults(), ElementsAre());
  EXPECT_THAT(stage.At(0, 100), Shows(BLACK));
  EXPECT_THAT(stage.platform.faults(), ElementsAre(HasSubstr("art/lacking")));
}

// On a large screen a room's first frames under a black paint no more of it each than a frame's share: six pictures as
// large as the screen, of 2.1 million pixels each at 3840 x 2160, come two, two, one and one a frame, and the scene
// hears that more is left than the frame that lifts the black could take until no more than that is left.
TEST(Renderer, PaintsNoMoreThanAShareAFrameOfWhatABlackHides) {
  std::string room;
  for (int picture = 0; picture < 6; ++picture) {
    room += "<sprite size='1366 768' fill='#ff0000'><use res='art/lacking_" + std::to_string(picture) + "'/></sprite>";
  }
  Stage stage(Hidden(room) + "<sprite name='black' size='1366 768' fill='black' z='1'/>");
  platform::SceneGraph& scene = stage.platform.scene();
  Offscreen screen(stage.platform, stage.fonts, {3840, 2160});
  screen.DrawFrame();  // the black alone
  scene["room"].SetVisible(true);
  struct Frame {
    size_t painted;
    bool more_left;
  };
  std::vector<Frame> frames;
  for (int frame = 0; frame < 5; ++frame) {
    EXPECT_THAT(screen.DrawFrame().row(1080)[1920], Shows(BLACK));
    frames.push_back({stage.platform.TakeFaults().size(), scene.TakePaintingUnderCover()});
  }
  const std::vector<std::pair<size_t, bool>> expected{{2, true}, {2, false}, {1, false}, {1, false}, {0, false}};
  for (size_t frame = 0; frame < expected.size(); ++frame) {
    EXPECT_EQ(frames[frame].painted, expected[frame].first) << frame;
    EXPECT_EQ(frames[frame].more_left, expected[frame].second) << frame;
  }
  scene["black"].SetVisible(false);
  EXPECT_THAT(screen.DrawFrame().row(1080)[1920], Shows(RED));
  EXPECT_THAT(stage.platform.faults(), ElementsAre());
}

// Under a black that stands, the room that comes, parked apart, is painted a large picture a frame, and the scene hears
// that more is left than the frame of the exchange takes until no more than that is: five pictures as large as the
// screen at 3840 x 2160 leave four, three and then two.
TEST(Renderer, TellsWhileMoreOfTheRoomThatComesIsLeftThanAFrameUnderTheBlackTakes) {
  std::string room;
  for (int picture = 0; picture < 5; ++picture) {
    room += "<sprite size='1366 768' fill='#ff0000'><use res='art/lacking_" + std::to_string(picture) + "'/></sprite>";
  }
  Stage stage(Hidden(room) + "<sprite name='black' size='1366 768' fill='black' z='1'/>");
  platform::SceneGraph& scene = stage.platform.scene();
  scene["room"].AttachTo(scene.Create(platform::Kind::Group, "hub"));
  Offscreen screen(stage.platform, stage.fonts, {3840, 2160});
  screen.DrawFrame();
  scene.PaintNext(scene["room"]);
  std::vector<bool> more_left;
  for (int frame = 0; frame < 4; ++frame) {
    screen.DrawFrame();
    EXPECT_EQ(stage.platform.TakeFaults().size(), 1) << frame;
    more_left.push_back(scene.TakePaintingUnderCover());
  }
  EXPECT_THAT(more_left, ElementsAre(true, true, false, false));
}

// The first frame of a new level paints nothing that its black hides, though the old level's last frame was covered
// whole: until it is done, the player still sees that frame.
TEST(Renderer, PaintsNothingHiddenInTheFirstFrameOfALevel) {
  const std::string scene_text =
      "<group name='room'><sprite size='600 400' fill='#ff0000'><use res='art/lacking'/></sprite></group>"
      "<sprite size='1366 768' fill='black' z='1'/>";
  Stage stage(scene_text);
  EXPECT_THAT(stage.At(0, 0), Shows(BLACK));
  stage.platform.TakeFaults();
  platform::SceneGraph& scene = stage.platform.scene();
  scene.Clear();
  stage.platform.loader().LoadTree("assets/test").AttachTo(scene.level_layer());
  EXPECT_THAT(stage.At(0, 0), Shows(BLACK));
  EXPECT_THAT(stage.platform.faults(), ElementsAre());
  EXPECT_THAT(stage.At(0, 0), Shows(BLACK));
  EXPECT_THAT(stage.platform.faults(), ElementsAre(HasSubstr("art/lacking")));
}

// Colours in a text are placed by measuring, so a drawn line must not drift from its measure.
TEST(Fonts, DrawALineAsWideAsTheyMeasureIt) {
  Fonts fonts;
  const std::string line = "It is locked. There will be a little key, I think, in the wall.";
  for (const platform::Font font : {platform::Font{13}, {20.5, true}, {31, false, true}}) {
    EXPECT_NEAR(fonts.DrawText(line, font).width(), fonts.Width(line, font), 3) << font.size;
  }
}

// A colour above its alpha would overflow when blended; one multiplied twice gives a dark fringe.
TEST(Fonts, GivePictogramsWithCleanEdges) {
  Fonts fonts;
  const auto kept = fonts.Pictogram("⚪", 128);
  const Bitmap& pale_disc = *kept;
  for (const Pixel pixel : std::span(pale_disc.row(0), pale_disc.width() * pale_disc.height())) {
    const Pixel alpha = pixel >> 24, green = pixel >> 8 & 255;
    ASSERT_LE(green, alpha);
    ASSERT_GE(green + 8, alpha / 2);
  }
}

// Coverage is added up by pixel within the clip, for outlines inside it, across its edges and wholly outside it.
TEST(Outline, CoversTheAreaWithinTheClip) {
  struct Case {
    std::vector<Vec2> points;
    double area;  // within the clip of 0..40 x 0..30
  };
  const std::vector<Case> cases{
      {{{5, 5}, {15, 5}, {15, 25}, {5, 25}}, 200},
      {{{5.5, 5.25}, {15.25, 5.25}, {15.25, 24.75}, {5.5, 24.75}}, 9.75 * 19.5},
      {{{-10, 2}, {10, 2}, {10, 12}, {-10, 12}}, 100},
      {{{30, 0}, {60, 0}, {60, 30}, {30, 30}}, 300},
      {{{50, 5}, {70, 5}, {70, 25}, {50, 25}}, 0},
      {{{-5, -5}, {45, -5}, {45, 35}, {-5, 35}}, 1200},
      {{{20, -10}, {50, 20}, {20, 50}, {-10, 20}}, 1100},  // a diamond, cut off at every side
      {{{0, 0}, {40, 30}, {0, 30}}, 600},
  };
  const PixelBox clip{0, 0, 40, 30};
  for (const auto& [points, area] : cases) {
    Outline outline({});
    outline.AddPolygon(points);
    double covered = 0;
    outline.Rasterise(clip, [&](int y, int from, int to, uint32_t weight) {
      ASSERT_TRUE(y >= clip.top && y < clip.bottom && from >= clip.left && to <= clip.right && from < to) << y;
      ASSERT_LE(weight, FULL_WEIGHT);
      covered += (to - from) * static_cast<double>(weight) / FULL_WEIGHT;
    });
    EXPECT_NEAR(covered, area, 0.5) << points.front().x << ", " << points.front().y;
  }
}

// Decoding a pictogram is slow, so a full store makes room by the one that has gone unused the longest, and keeps
// those that every room shows.
TEST(Fonts, KeepThePictogramsInUseWhenManyOthersCome) {
  Fonts fonts;
  const auto disc = fonts.Pictogram("⚪", 128);
  const Pixel first = *disc->row(disc->height() / 2);
  for (char32_t other = 0x1F330; other < 0x1F330 + 200; ++other) {
    // Four bytes of UTF-8.
    const std::string glyph{static_cast<char>(0xF0 | other >> 18), static_cast<char>(0x80 | (other >> 12 & 63)),
                            static_cast<char>(0x80 | (other >> 6 & 63)), static_cast<char>(0x80 | (other & 63))};
    fonts.Pictogram(glyph, 128);
    const auto again = fonts.Pictogram("⚪", 128);
    ASSERT_EQ(again, disc) << "after U+" << std::hex << static_cast<uint32_t>(other);
    ASSERT_EQ(*again->row(again->height() / 2), first);
  }
  // A sequence that the font joins into one pictogram is drawn too.
  EXPECT_FALSE(fonts.Pictogram("🏳️‍🌈", 64)->empty());
}

// The threads that make a picture's layers ask for pictograms at once, each decoding on a face of its own: every one
// comes out as it does alone, and one asked for by several is kept once.
TEST(Fonts, GivePictogramsToSeveralThreadsAtOnce) {
  std::vector<std::string> glyphs{"🏳️‍🌈", "⚪", "♟"};
  for (char32_t other = 0x1F400; other < 0x1F400 + 40; ++other) {
    glyphs.push_back({static_cast<char>(0xF0 | other >> 18), static_cast<char>(0x80 | (other >> 12 & 63)),
                      static_cast<char>(0x80 | (other >> 6 & 63)), static_cast<char>(0x80 | (other & 63))});
  }
  Fonts alone;
  std::vector<Bitmap> expected;
  for (const std::string& glyph : glyphs) expected.push_back(*alone.Pictogram(glyph, 100));

  Fonts shared;
  std::vector<std::vector<std::shared_ptr<const Bitmap>>> got(6);
  CanvasCrew crew(6);
  crew.Share(6, [&](int part) {
    got[part].resize(glyphs.size());
    for (size_t i = 0; i < glyphs.size(); ++i) {
      const size_t index = part % 2 ? i : glyphs.size() - 1 - i;
      got[part][index] = shared.Pictogram(glyphs[index], 100);
    }
  });
  for (size_t index = 0; index < glyphs.size(); ++index) {
    const Bitmap& want = expected[index];
    for (const auto& thread : got) {
      ASSERT_EQ(thread[index], got[0][index]) << glyphs[index];
      const Bitmap& bitmap = *thread[index];
      ASSERT_EQ(bitmap.size(), want.size()) << glyphs[index];
      for (int y = 0; y < want.height(); ++y) {
        ASSERT_TRUE(std::equal(want.row(y), want.row(y) + want.width(), bitmap.row(y))) << glyphs[index];
      }
    }
  }
}

// Rows with long and short stretches of clear, opaque and translucent pixels.
Bitmap Patchwork() {
  Bitmap bitmap(90, 4);
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      const int stretch = (x + 7 * y) / 20, wobble = (x * 37 + y * 11) % 5;
      const Pixel pixel = stretch % 3 == 0 ? 0 : stretch % 3 == 1 ? OPAQUE_BLACK | 0x336699 : 0x80402010;
      bitmap.row(y)[x] = wobble == 0 && x % 9 == 0 ? 0x40201008 : pixel;
    }
  }
  return bitmap;
}

Bitmap Backdrop(int width, int height) {
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) bitmap.row(y)[x] = ToPixel({x / 100.0, y / 10.0, 0.5, 1});
  }
  return bitmap;
}

// Passing over clear pixels and copying opaque ones is only a shortcut: the picture is the same without it, laid on
// whole pixels, or enlarged, shrunk and flipped with its rows mixed where they meet clear ones, whole or in part, and
// reaching past its edges, which are taken from the border there, opaque or clear.
TEST(Blit, GivesTheSamePixelsWithAndWithoutTheCoverage) {
  const Bitmap patchwork = Patchwork();
  // The same inside a clear margin too long to be passed over as part of its neighbours.
  const Bitmap framed = [&patchwork] {
    Bitmap bitmap(patchwork.width() + 40, patchwork.height());
    for (int y = 0; y < patchwork.height(); ++y) std::copy_n(patchwork.row(y), patchwork.width(), bitmap.row(y) + 20);
    return bitmap;
  }();
  for (const Bitmap* source : {&patchwork, &framed}) {
    const Coverage coverage(*source);
    const Rect beyond{-4, 0, source->width() + 8.0, 4};
    const std::pair<Rect, Transform> places[] = {
        {{0, 0, 80, 4}, {.origin = {7, 3}}},
        {source->rect(), {{2.3, 0}, {0, 1.7}, {-4.6, 0.35}}},
        {{-3, 0.5, 96, 3}, {{1.37, 0}, {0, 2.9}, {2.21, -0.4}}},
        {{10, 0, 70, 4}, {{0.61, 0}, {0, 2.5}, {1.5, 0.7}}},
        {source->rect(), {{-1.2, 0}, {0, 2}, {120, 0.5}}},
        {beyond, {{1.45, 0}, {0, 2}, {10.3, 0.5}}},
        {beyond, {{0.7, 0}, {0, 2.2}, {6.1, 0.3}}},
    };
    for (const auto& [part, place] : places) {
      for (const auto blend : {platform::Blend::Normal, platform::Blend::Add, platform::Blend::Multiply}) {
        for (const Color tint : {Color{}, Color{1, 0.5, 0.25, 1}, Color{1, 1, 1, 0.5}}) {
          const Blit blit{part, place, tint, blend, {3, 0, 205, 12}};
          Bitmap plain = Backdrop(210, 12), covered = plain;
          Draw(*source, blit, plain);
          Draw(*source, blit, covered, &coverage);
          for (int y = 0; y < plain.height(); ++y) {
            ASSERT_TRUE(std::equal(plain.row(y), plain.row(y) + plain.width(), covered.row(y)))
                << "row " << y << ", scale " << place.x_axis.x << ", width " << source->width();
          }
        }
      }
    }
  }
}

// A tint scales each channel of every pixel by its own; a fade's, the same in every channel, is laid in one pass with
// the blend, and must give what drawing the picture tinted beforehand gives, with its clear and opaque stretches passed
// over and copied or not.
TEST(Blit, TintsAsThePictureTintedBeforehand) {
  const Bitmap patchwork = Patchwork();
  for (const Color tint :
       {Color{1, 1, 1, 0.004}, Color{1, 1, 1, 0.6}, Color{1, 1, 1, 0.998}, Color{1, 0.5, 0.25, 0.8}}) {
    const Pixel by = ToPixel(tint);
    Bitmap tinted = patchwork;
    for (int y = 0; y < tinted.height(); ++y) {
      for (Pixel& pixel : std::span(tinted.row(y), tinted.width())) {
        Pixel scaled = 0;
        for (int shift = 0; shift < 32; shift += 8) {
          scaled |= (pixel >> shift & 255) * ((by >> shift & 255) + 1) >> 8 << shift;
        }
        pixel = scaled;
      }
    }
    const Coverage coverage(patchwork), tinted_coverage(tinted);
    for (const bool covered : {false, true}) {
      for (const auto blend : {platform::Blend::Normal, platform::Blend::Add, platform::Blend::Multiply}) {
        const Transform place{.origin = {7, 3}};
        Bitmap want = Backdrop(110, 12), got = want;
        Draw(tinted, {patchwork.rect(), place, {}, blend, want.box()}, want, covered ? &tinted_coverage : nullptr);
        Draw(patchwork, {patchwork.rect(), place, tint, blend, got.box()}, got, covered ? &coverage : nullptr);
        for (int y = 0; y < want.height(); ++y) {
          ASSERT_TRUE(std::equal(want.row(y), want.row(y) + want.width(), got.row(y)))
              << "row " << y << ", alpha " << tint.a << ", blend " << static_cast<int>(blend);
        }
      }
    }
  }
}

// A picture that is enlarged, flipped or turned mixes its pixels in proportion, and continues its border.
TEST(Blit, SmoothsAStretchedPicture) {
  Bitmap source(2, 2);
  source.row(0)[0] = OPAQUE_BLACK, source.row(0)[1] = OPAQUE_BLACK | 0xff0000;
  source.row(1)[0] = OPAQUE_BLACK | 0x00ff00, source.row(1)[1] = OPAQUE_BLACK | 0xffffff;
  const auto expected = [](double u, double v) {  // at a place in the source, in pixels
    const double across = std::clamp(u - 0.5, 0.0, 1.0), down = std::clamp(v - 0.5, 0.0, 1.0);
    const auto channel = [&](double top_left, double top_right, double bottom_left, double bottom_right) {
      const double top = top_left + (top_right - top_left) * across;
      return top + (bottom_left + (bottom_right - bottom_left) * across - top) * down;
    };
    return ToPixel({channel(0, 1, 0, 1), channel(0, 0, 1, 1), channel(0, 0, 0, 1), 1});
  };
  // Turned, the rows are long enough to be read many pixels at a time.
  const std::array places{Transform{{4, 0}, {0, 4}, {0, 0}}, Transform{{-4, 0}, {0, 4}, {8, 0}},
                          Transform::Of({20, 2}, 0.6, {12, 12}), Transform::Of({38, 20}, 2.2, {12, 12})};
  for (const Transform& place : places) {
    Bitmap target(40, 40, OPAQUE_BLACK);
    Draw(source, {source.rect(), place, {}, {}, target.box()}, target);
    for (int y = 0; y < target.height(); ++y) {
      for (int x = 0; x < target.width(); ++x) {
        const Vec2 at = place.Unapply({x + 0.5, y + 0.5});
        if (!source.rect().Contains(at)) continue;
        EXPECT_THAT(target.row(y)[x], Shows(expected(at.x, at.y) & 0xffffff))
            << x << ", " << y << " turned " << place.x_axis.y;
      }
    }
  }
}

// Each pixel of an enlarged or shrunk row mixes the two columns on either side of where it falls, in long rows whose
// neighbouring columns differ widely, so that a pixel read from a column too far stands out.
TEST(Blit, MixesTheNeighbouringColumnsOfAStretchedRow) {
  Bitmap source(37, 3);
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) source.row(y)[x] = OPAQUE_BLACK | ((x * 97 + y * 31) % 256 * 0x010101u);
  }
  const auto channel = [&](int x, int y) { return static_cast<double>(source.row(y)[x] & 255); };
  for (const double scale : {1.0, 1.13, 2.047, 3.7, 7.9, 0.8}) {
    const Transform place{{scale, 0}, {0, 1.6}, {-3.3, 0.4}};
    Bitmap target(300, 6, OPAQUE_BLACK);
    Draw(source, {source.rect(), place, {}, {}, target.box()}, target);
    for (int y = 0; y < target.height(); ++y) {
      for (int x = 0; x < target.width(); ++x) {
        const Vec2 at = place.Unapply({x + 0.5, y + 0.5});
        if (!source.rect().Contains(at)) continue;
        const double u = std::clamp(at.x - 0.5, 0.0, source.width() - 1.0);
        const double v = std::clamp(at.y - 0.5, 0.0, source.height() - 1.0);
        const int left = static_cast<int>(u), top = static_cast<int>(v);
        const int right = std::min(left + 1, source.width() - 1), bottom = std::min(top + 1, source.height() - 1);
        const auto along = [&](int row) {
          return channel(left, row) + (channel(right, row) - channel(left, row)) * (u - left);
        };
        const double grey = along(top) + (along(bottom) - along(top)) * (v - top);
        EXPECT_NEAR(static_cast<double>(target.row(y)[x] & 255), grey, 4) << x << ", " << y << " at scale " << scale;
      }
    }
  }
}

// An opaque card with a translucent rim of `rim` pixels, a clear centre of `hole` pixels and a colour of its own.
Bitmap Card(int width, int height, int rim, int hole, Pixel colour) {
  Bitmap bitmap(width, height, colour);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int edge = std::min({x, y, width - 1 - x, height - 1 - y});
      if (edge < rim) bitmap.row(y)[x] = 0x80402010;
      if (std::abs(2 * x + 1 - width) < 2 * hole && std::abs(2 * y + 1 - height) < 2 * hole) bitmap.row(y)[x] = 0;
    }
  }
  return bitmap;
}

TEST(Blit, FindsABoxOfOpaquePixels) {
  const std::pair<Bitmap, PixelBox> cases[] = {
      {Card(30, 20, 0, 0, OPAQUE_BLACK), {0, 0, 30, 20}},
      {Card(30, 20, 2, 0, OPAQUE_BLACK | 0x123456), {2, 2, 28, 18}},
      {Card(30, 20, 0, 0, 0x80402010), {}},
      {Bitmap(1, 1, OPAQUE_BLACK), {0, 0, 1, 1}},
  };
  for (const auto& [bitmap, box] : cases) {
    const PixelBox found = OpaqueBox(bitmap);
    EXPECT_EQ(std::tie(found.left, found.top, found.right, found.bottom),
              std::tie(box.left, box.top, box.right, box.bottom));
  }
  // A card with a hole: the box lies beside the hole and holds no pixel that is not opaque.
  const Bitmap holed = Card(40, 30, 1, 6, OPAQUE_BLACK | 0x00ff00);
  const PixelBox found = OpaqueBox(holed);
  ASSERT_FALSE(found.empty());
  for (int y = found.top; y < found.bottom; ++y) {
    for (int x = found.left; x < found.right; ++x) ASSERT_GE(holed.row(y)[x], OPAQUE_BLACK) << x << ", " << y;
  }
}

// The canvas leaves out what opaque pictures cover and what has nothing to show, and keeps what has not changed since
// the frame before, but the frame comes out as if every picture had been drawn in its turn on a cleared one: scenes of
// opaque, holed, translucent and one-pixel pictures, laid on whole pixels, stretched, flipped and turned, tinted,
// blended and clipped, whole or in part, each new or the one before with a picture changed, added, taken away or drawn
// at another turn, or with an image given up and another adopted, most often at the same address.
TEST(MemoryCanvas, GivesTheFrameOfDrawingEveryPictureInTurn) {
  // Its bands are drawn on one thread, and shared out among several.
  for (const int threads : {1, 3}) {
    const std::vector<Bitmap> bitmaps{Card(90, 60, 0, 0, OPAQUE_BLACK | 0x2080c0),
                                      Card(100, 80, 3, 12, OPAQUE_BLACK | 0xc04020),
                                      Card(30, 30, 0, 0, 0x80402010),
                                      Bitmap(1, 1, OPAQUE_BLACK | 0x30ff30),
                                      Bitmap(1, 1, 0x40404040),
                                      Patchwork()};
    MemoryCanvas canvas(threads);
    // Each image, and the bitmap it holds.
    std::vector<std::unique_ptr<Image>> images;
    std::vector<int> held;
    for (size_t which = 0; which < bitmaps.size(); ++which) {
      images.push_back(canvas.Adopt(bitmaps[which]));
      held.push_back(which);
    }

    std::mt19937 random(7);
    const auto uniform = [&random](double low, double high) {
      return std::uniform_real_distribution(low, high)(random);
    };
    const auto pick = [&random](int count) { return std::uniform_int_distribution(0, count - 1)(random); };
    const Vec2 size{160, 120};
    const auto any_drawing = [&] {
      const int which = pick(images.size());
      const Bitmap& source = bitmaps[held[which]];
      const Vec2 at{std::round(uniform(-30, 150)), std::round(uniform(-30, 110))};
      Transform place{.origin = at};
      const int shape = pick(5);
      if (shape == 1) place = {{uniform(0.5, 2), 0}, {0, uniform(0.5, 2)}, at};
      if (shape == 2) place = {{-1, 0}, {0, uniform(1, 2)}, at};
      if (shape == 3) place = Transform::Of(at, uniform(0, 6.3), {1, 1});
      if (source.width() == 1) place = {{uniform(10, 120), 0}, {0, uniform(10, 120)}, at};
      // Parts within the picture, and parts that reach past its edges or lie beyond them, where the border goes on.
      const double width = source.width(), height = source.height();
      const int cut = pick(6);
      const Rect part = cut == 0   ? Rect{1, 1, width - 2.5, height - 1}
                        : cut == 1 ? Rect{-3, -2, width + 6, height + 4}
                        : cut == 2 ? Rect{width + 1, 0, 2, height}
                                   : source.rect();
      const Color tint = pick(3) == 0 ? Color{1, 0.5, 0.8, pick(2) ? 1 : 0.6} : Color{};
      const auto blend = pick(4) == 0 ? platform::Blend(pick(3)) : platform::Blend::Normal;
      const PixelBox clip =
          pick(3) == 0 ? PixelBox{pick(80), pick(60), 80 + pick(80), 60 + pick(60)} : PixelBox{0, 0, 160, 120};
      return std::pair(which, Blit{part, place, tint, blend, clip});
    };

    std::vector<std::pair<int, Blit>> scene;
    for (int count = 0; count < 400; ++count) {
      const int change = pick(8);
      if (change == 0 || scene.empty()) {
        scene.clear();
        for (int drawn = 0; drawn < 12; ++drawn) scene.push_back(any_drawing());
      } else if (change == 1) {
        scene.insert(scene.begin() + pick(scene.size()), any_drawing());
      } else if (change == 2) {
        scene.erase(scene.begin() + pick(scene.size()));
      } else if (change == 3) {
        scene[pick(scene.size())].second.place.origin.x += 1;
      } else if (change == 4) {
        scene[pick(scene.size())] = any_drawing();
      } else if (change == 5) {
        const auto moved = scene.begin() + pick(scene.size());
        std::rotate(moved, moved + 1, scene.end());
      } else if (change == 6) {
        const int which = pick(images.size());
        images[which].reset();
        held[which] = (held[which] + 1 + pick(bitmaps.size() - 1)) % bitmaps.size();
        images[which] = canvas.Adopt(bitmaps[held[which]]);
      }

      Bitmap expected(size.x, size.y, OPAQUE_BLACK);
      canvas.Clear(size);
      for (const auto& [which, blit] : scene) {
        canvas.Draw(*images[which], blit);
        const Coverage coverage(bitmaps[held[which]]);
        Draw(bitmaps[held[which]], blit, expected, &coverage);
      }
      canvas.Finish();
      for (int y = 0; y < expected.height(); ++y) {
        ASSERT_TRUE(std::equal(expected.row(y), expected.row(y) + expected.width(), canvas.frame().row(y)))
            << threads << " threads, scene " << count << ", change " << change << ", row " << y;
      }
    }
  }
}

// Large bitmaps take the memory of those that have gone, which must come back as clear as fresh memory: when the new
// bitmap is smaller, of the same size or larger, and when several went at once.
TEST(Bitmap, ComesClearInTheMemoryOfOneThatWent) {
  struct Case {
    int gone_side;
    int gone_count;
    int side;
  };
  for (const auto [gone_side, gone_count, side] : {Case{1000, 1, 600}, {600, 1, 600}, {600, 1, 900}, {500, 3, 1200}}) {
    std::vector<Bitmap> gone;
    for (int i = 0; i < gone_count; ++i) gone.emplace_back(gone_side, gone_side, 0xff123456);
    gone.clear();
    Bitmap bitmap(side, side);
    int dirty = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
      dirty += std::ranges::count_if(std::span(bitmap.row(y), side), [](Pixel pixel) { return pixel != 0; });
    }
    EXPECT_EQ(dirty, 0) << gone_side << " then " << side;
    bitmap.Fill(0xff654321);
  }
}

TEST(ImageCache, DropsTheLongestUndrawnButNeverTheFrameOnScreen) {
  MemoryCanvas canvas;
  ImageCache cache(canvas, 2.5 * 100 * 100 * sizeof(Pixel));
  const auto rasterised = [&](std::string_view names) {
    std::string made;
    for (const char name : names) cache.Get({{name}}, [&] { return made += name, Bitmap(100, 100); });
    cache.EndFrame();
    return made;
  };
  EXPECT_EQ(rasterised("a") + rasterised("a"), "a");
  for (const char* names : {"b", "a", "c"}) rasterised(names);
  EXPECT_EQ(rasterised("abc"), "b");
  EXPECT_EQ(rasterised("abc"), "");
}

// What is held as drawn a frame ago goes after all that went undrawn longer, but before what the latest frame drew;
// the room left is the budget less what the frame that is drawn and the one before drew or held.
TEST(ImageCache, HoldsWhatIsKeptIfRoomBehindTheLatestFrame) {
  MemoryCanvas canvas;
  constexpr size_t ONE = 100 * 100 * sizeof(Pixel);
  ImageCache cache(canvas, 2.5 * ONE);
  const auto rasterised = [&](std::string_view names, std::string_view held = "") {
    std::string made;
    for (const char name : held) cache.KeepIfRoom({{name}});
    for (const char name : names) cache.Get({{name}}, [&] { return made += name, Bitmap(100, 100); });
    cache.EndFrame();
    return made;
  };
  rasterised("b");
  rasterised("a");
  EXPECT_GT(cache.Room(), ONE);  // b went undrawn in the frame before: only a counts
  EXPECT_LT(cache.Room(), 2 * ONE);
  EXPECT_EQ(rasterised("c", "a"), "c");  // over the budget b goes, not a, though a was not drawn
  rasterised("", "a");
  EXPECT_EQ(rasterised("cd", "a"), "d");
  EXPECT_EQ(rasterised("a"), "a");  // with c and d of the latest frame, a went
}

}  // namespace
}  // namespace desktop
