/*
 * Writes small sound files into a temporary folder, loads a catalogue from them and checks what it
 * finds for a path and channel, or the message with which it refuses a file. The fixture lays down
 * shared kinds, words and strings before each test; a test then adds or replaces files and must
 * call Load afterwards to see them. The tests cover the order in which recipes are chosen, the
 * tiers of the mix, the length of voices, errors in files and the folder kept for music.
 */
#include <gmock/gmock.h>

#include "platform/load_error.h"
#include "unit/sound/catalogue_test.h"

namespace sound {
namespace {

using platform::Channel;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The attribute p="1" gives a parameter its default, and the braces are worked out for each use: a
// plain <knock/> has pitch 200, and <knock p="3"/> has 600.
constexpr std::string_view KINDS = R"(<sounds>
  <template name="knock" p="1"><bar preset="wood" pitch="{200 * p}"/><set reverb="0.2"/></template>
  <template name="hum"><tone pitch="50" swell="0.3 0.2"/></template>
</sounds>)";

// The order of the lines matters: "aud_open_metal_door" holds both "metal" and "door", and gets
// the first line's pitch of 600 only because that line stands before the one for "door". A plus
// asks for both words, while a space separates alternatives.
constexpr std::string_view WORDS = R"(<sounds>
  <words channel="sfx">
    <word match="metal+door"><knock p="3"/></word>
    <word match="door hatch"><knock/></word>
  </words>
  <words channel="env"><word match="laboratory lab"><hum/></word><word match="door"><knock/></word></words>
  <words channel="voice"><word match="mother"><murmur pitch="220"/></word></words>
</sounds>)";

class Catalogues : public CatalogueTest {
 protected:
  // GoogleTest builds a new fixture for each test, so these files go into a fresh folder and
  // nothing written by one test reaches another.
  void SetUp() override {
    Write("sounds/kinds.xml", KINDS);
    Write("sounds/words.xml", WORDS);
    // The two ids differ only in their prefix and their text, which lets the voice test tell by
    // length which of them was followed.
    Write("strings/hallway.xml", R"(<strings><s id="str_hallway_mother_1">Who are you? He has gone after my boy!</s>
      <s id="bbt_hallway_mother_1">Short.</s></strings>)");
  }
};

TEST_F(Catalogues, AWrittenRecipeComesFirstThenTheFirstWordOfItsChannelThenNothing) {
  Write("sounds/level1/hill.xml", R"(<sounds folder="common/audio/level1">
    <sound name="aud_open_door" length="0.5"><knock p="2"/></sound>
    <sound name="aud_whisper" level="-10"><knock/></sound>
  </sounds>)");
  const Catalogue catalogue = Load();

  // The path asked for has "assets/levels/" in front, yet it finds the recipe written under the
  // folder "common/audio/level1", and the recipe reports the shorter path.
  const auto written = catalogue.Find("assets/levels/common/audio/level1/aud_open_door", Channel::Sfx);
  ASSERT_TRUE(written);
  EXPECT_EQ(written->path, "common/audio/level1/aud_open_door");
  // The recipe wins over the word "door", which the name also holds; served_by names the file and
  // the line of the <sound> element.
  EXPECT_THAT(written->served_by, HasSubstr("hill.xml:2"));
  EXPECT_EQ(written->length, 0.5);
  EXPECT_DOUBLE_EQ(written->layers.at(0).pitch, 400);
  EXPECT_EQ(written->reverb, 0.2);  // from the kind, as the recipe does not say
  EXPECT_EQ(written->level, 0);
  EXPECT_EQ(catalogue.Find("common/audio/level1/aud_whisper", Channel::Sfx)->level, -10);

  const struct {
    std::string_view path;
    Channel channel;
    std::string_view served_by;  // empty for nothing
    double pitch = 0;
  } cases[] = {
      {"common/audio/level3/aud_open_metal_door", Channel::Sfx, "word metal+door", 600},
      {"common/audio/level3/aud_open_hatch1", Channel::Sfx, "word hatch", 200},
      {"common/audio/level3/aud_mainlaboratory_env", Channel::Env, "word laboratory", 50},
      {"common/audio/level3/aud_mainlaboratory_env", Channel::Sfx, ""},  // words belong to a channel
      {"common/audio/level3/aud_qwerty", Channel::Sfx, ""},              // no catch-all
      {"common/audio/level3/aud_qwerty_env", Channel::Env, ""},
  };
  for (const auto& [path, channel, served_by, pitch] : cases) {
    SCOPED_TRACE(path);
    // No loop is asked for here, so the check on loop below shows that the Env channel loops by
    // itself. The length is checked too, as none of these kinds gives one.
    const auto found = catalogue.Find(path, channel);
    ASSERT_EQ(found.has_value(), !served_by.empty());
    if (!found) continue;
    EXPECT_THAT(found->served_by, HasSubstr(served_by));
    EXPECT_DOUBLE_EQ(found->layers.at(0).pitch, pitch);
    EXPECT_EQ(found->loop, channel == Channel::Env);
    EXPECT_GT(found->length, 0);
  }
  // The same word serves both names, so the seed has to come out different for names that differ
  // only in a digit.
  EXPECT_NE(catalogue.Find("common/audio/level3/aud_open_hatch1", Channel::Sfx)->seed,
            catalogue.Find("common/audio/level3/aud_open_hatch2", Channel::Sfx)->seed);
  EXPECT_TRUE(catalogue.Find("common/audio/level3/aud_open_hatch1", Channel::Sfx, true)->loop);
}

// A sound's tier is its own, else the first whose words are in the name of a one-shot effect, else its kinds', else
// its channel's; without a table of tiers nothing has one.
TEST_F(Catalogues, GiveEachSoundATierOfTheMix) {
  const auto tier_of = [](const Catalogue& catalogue, std::string_view path, Channel channel, bool loop = false) {
    const auto recipe = catalogue.Find(path, channel, loop);
    // "none" stands both for a path that nothing serves and for a recipe without a tier.
    return recipe && recipe->tier ? recipe->tier->name : std::string("none");
  };
  // This has to run before tiers.xml is written below. The word "hatch" does serve the path, so
  // "none" here means a recipe without a tier.
  EXPECT_EQ(tier_of(Load(), "x/aud_open_hatch", Channel::Sfx), "none");
  Write("sounds/level1/hill.xml", R"(<sounds folder="c">
    <sound name="aud_clk_box"><knock/></sound>
    <sound name="aud_door_fall" tier="ui"><knock/></sound>
    <sound name="aud_stone_fall"><bar/></sound>
    <sound name="aud_bowl"><bar/><set tier="big"/><knock/></sound>
  </sounds>)");
  // In 'match', "fall" is enough alone, while "stone+crash" needs both words. In 'default', "loop"
  // stands beside the channel names and covers looped sounds of other channels.
  Write("sounds/tiers.xml", R"(<sounds><tiers>
    <tier name="ui" momentary="-20" integrated="-24" below="2" above="1"/>
    <tier name="big" momentary="-12" integrated="-16" below="3" above="1" match="fall stone+crash"/>
    <tier name="use" momentary="-15" integrated="-19" below="2" above="1" default="sfx"/>
    <tier name="bed" integrated="-27" below="2" above="1" default="env loop"/>
  </tiers></sounds>)");
  // Replaces the fixture's file of the same name, so that <knock> now carries the tier "ui" while
  // <hum> still has none.
  Write("sounds/kinds.xml", R"(<sounds>
  <template name="knock" p="1"><bar preset="wood" pitch="{200 * p}"/><set reverb="0.2" tier="ui"/></template>
  <template name="hum"><tone pitch="50" swell="0.3 0.2"/></template>
</sounds>)");
  const Catalogue catalogue = Load();
  EXPECT_EQ(tier_of(catalogue, "c/aud_door_fall", Channel::Sfx), "ui");    // its own, over its name
  EXPECT_EQ(tier_of(catalogue, "c/aud_stone_fall", Channel::Sfx), "big");  // by its name
  EXPECT_EQ(tier_of(catalogue, "c/aud_clk_box", Channel::Sfx), "ui");      // by its kind
  // The <set> in the recipe comes before <knock>, whose own <set> says "ui", so "big" is met
  // first.
  EXPECT_EQ(tier_of(catalogue, "c/aud_bowl", Channel::Sfx), "big");        // its first <set> that names one
  EXPECT_EQ(tier_of(catalogue, "x/aud_open_hatch", Channel::Sfx), "ui");   // a word's kind
  // The word "hatch" serves it with <knock>, whose tier is "ui", but "stone+crash" in the name
  // goes before the kind's tier.
  EXPECT_EQ(tier_of(catalogue, "x/aud_stone_crash_hatch", Channel::Sfx), "big");
  EXPECT_EQ(tier_of(catalogue, "x/aud_laboratory_env", Channel::Env), "bed");
  EXPECT_EQ(tier_of(catalogue, "x/aud_door_env", Channel::Env), "bed");          // a kind's tier is of effects alone
  // Looping turns off the match on "fall", and the default for "loop" goes before the one for
  // "sfx", which would give "use".
  EXPECT_EQ(tier_of(catalogue, "c/aud_stone_fall", Channel::Sfx, true), "bed");  // looped, it is a bed
  EXPECT_EQ(tier_of(catalogue, "x/aud_mother_1_voc", Channel::Voice), "none");   // the table gives voices none
  ASSERT_TRUE(catalogue.FindTier("big"));
  EXPECT_EQ(catalogue.FindTier("big")->momentary, -12);
  // The tier "bed" is written without 'momentary', which stays empty rather than becoming zero.
  EXPECT_EQ(catalogue.FindTier("bed")->momentary, std::nullopt);
  EXPECT_EQ(catalogue.TierOf(Channel::Env)->name, "bed");
}

TEST_F(Catalogues, AVoiceLastsAsLongAsTheLineItGoesWith) {
  // The 'text' attribute ties aud_mother_2_voc to a line whose id ends in 1. Without it the number
  // in the name would have to find a line, as it does for aud_mother_1_voc, which no recipe names
  // and the word "mother" serves.
  Write("sounds/voices.xml", R"(<sounds folder="common/audio/level2">
    <sound name="aud_mother_2_voc" text="bbt_hallway_mother_1"><murmur/></sound>
  </sounds>)");
  const Catalogue catalogue = Load();
  const auto spoken = catalogue.Find("common/audio/level2/aud_mother_1_voc", Channel::Voice);
  const auto captioned = catalogue.Find("common/audio/level2/aud_mother_2_voc", Channel::Voice);
  ASSERT_TRUE(spoken && captioned);
  EXPECT_GT(spoken->length, captioned->length + 1.5);  // the spoken line is the longer text
  // A speaker with no line to follow has nothing to go on.
  EXPECT_FALSE(catalogue.Find("common/audio/level2/aud_mother_9_voc", Channel::Voice));
}

TEST_F(Catalogues, ABadFileStopsTheLoadWithFileLineAndReason) {
  // Each case is a fragment of XML and a part of the message expected for it. The kinds of the
  // fixture stay loaded, which is why a second <knock> clashes; that case names no file. The
  // unclosed <bar expects only the file's name, not a line.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"(<sound name="a"><flute/></sound>)", "bad.xml:2: unknown layer or kind <flute>"},
      {R"(<sound name="a"><bar pitch="h4"/></sound>)", "bad.xml:2: 'pitch' must be a pitch"},
      {R"(<sound name="a"><bar preset="glass"/></sound>)", "bad.xml:2: 'preset' must be one of marimba"},
      {R"(<sound name="a"><noise low="300" high="200"/></sound>)", "bad.xml:2: a layer takes one of"},
      {R"(<sound name="a"><noise swell="2"/></sound>)", "bad.xml:2: 'swell' must be from"},
      {R"(<sound name="a" level="3"><noise/></sound>)", "bad.xml:2: 'level' is in dB under the tier's"},
      {R"(<sound name="a"><noise colour="pink"/></sound>)", "bad.xml:2: <noise> has no attribute 'colour'"},
      {R"(<sound name="a"/>)", "bad.xml:2: <sound> has no layers"},
      {R"(<sound name="a" tier="loud"><noise/></sound>)", "bad.xml:2: no tier is called 'loud'"},
      {R"(<tiers><tier name="a" integrated="-20" below="1" above="1" default="sfx radio"/></tiers>)",
       "bad.xml:2: 'default' names channels or loop, not 'radio'"},
      {R"(<tiers><tier name="a" below="1" above="1"/></tiers>)", "bad.xml:2: <tier> needs 'integrated'"},
      {R"(<sound name="a" text="no_such_line"><murmur/></sound>)", "bad.xml:2: no string table has the text id"},
      {R"(<sound name="a"><knock q="1"/></sound>)", "bad.xml:2: template <knock> has no parameter 'q'"},
      {"<sound name=\"a\"><bar/></sound>\n<sound name=\"a\"><bar/></sound>",
       "bad.xml:3: the sound 'x/a' is written twice, first at"},
      {R"(<sound path="x/b" name="b"><bar/></sound>)", "bad.xml:2: a <sound> takes either a 'name'"},
      {R"(<template name="knock"><bar/></template>)", "the kind <knock> is defined twice, first at"},
      {R"(<template name="bar"><bar/></template>)", "bad.xml:2: <bar> is a layer or keyword"},
      {R"(<words><word match="x"><bar/></word></words>)", "bad.xml:2: <words> needs 'channel'"},
      {R"(<words channel="sfx"><bar/></words>)", "bad.xml:2: <words> holds <word> lines"},
      {R"(<music/>)", "bad.xml:2: expected <sound>, <words>, <template> or <tiers>"},
      {R"(<sound name="a"><bar)", "bad.xml:"},
  };
  for (const auto& [line, message] : cases) {
    SCOPED_TRACE(line);
    Write("sounds/bad.xml", "<sounds folder=\"x\">\n" + std::string(line) + "\n</sounds>");
    // ThrowsMessage needs something it can call, hence the lambda around Load.
    EXPECT_THAT([&] { Load(); }, ThrowsMessage<platform::LoadError>(HasSubstr(message)));
  }
}

TEST_F(Catalogues, MusicHasAFolderOfItsOwn) {
  // Other subfolders such as level1 are searched for sound files, and a root other than <sounds>
  // in this one must not stop the load.
  Write("sounds/music/theme.xml", "<score>not a sound file</score>");
  EXPECT_NO_THROW(Load());
}

}  // namespace
}  // namespace sound
