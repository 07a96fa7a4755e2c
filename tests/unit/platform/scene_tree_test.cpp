/*
 * Checks how objects are found by name, moved between parents, cloned, given texts and cropped,
 * and which misuses are recorded as faults. Handles are bound to names rather than to objects, so
 * a handle can be made before its object and outlast it. Faults that a test expects are removed
 * with TakeFaults, as the fixture fails on those left over.
 */
#include "platform/node.h"
#include "platform/string_table.h"
#include "unit/platform/scene_test.h"

namespace platform {
namespace {

using SceneTree = SceneTest;

TEST_F(SceneTree, OnlyNamesThatNeverExistedAndAwaitedAnimationsAreFaults) {
  Show("<sprite name='gone'/>");
  obj("gone").Delete();
  obj("gone").SetAlp(0).FadeTo(1, 1).Stop().AttachTo(obj("room")).Delete();
  // An empty handle ignores even an awaited animation, while the deleted "gone" below records a
  // fault for one, since its callback would never come.
  Obj().SetAlp(0).Play(Note("never"));
  EXPECT_FALSE(obj("probe").Exists());
  EXPECT_FALSE(obj("gone").input());
  EXPECT_THAT(platform().faults(), IsEmpty());

  obj("typo").SetAlp(0);
  obj("gone").Play(Note("never"));
  obj("room").AttachTo(obj("nowhere"));
  EXPECT_THAT(platform().TakeFaults(), ElementsAre(HasSubstr("typo"), HasSubstr("gone"), HasSubstr("nowhere")));
  // An attachment that fails leaves the object where it was.
  EXPECT_EQ(obj("room").parent(), scene().level_layer());
}

TEST_F(SceneTree, AHandleFollowsItsNameThroughReloadAndLevelSwitch) {
  const Obj key = obj("key");
  Load("<group name='box'><sprite name='key' at='1 2'/></group>").Delete();
  EXPECT_FALSE(key.Exists());
  Load("<group name='box'><sprite name='key' at='3 4'/></group>");
  EXPECT_THAT(key.pos(), IsAt(3, 4));

  key.FadeTo(0, 0, Note("old level"));
  scene().Delay(0, Note("old level"));
  scene().Clear();
  Tick();
  EXPECT_THAT(TakeCalls(), IsEmpty());
  // Clear forgets the names as well, so "key" now counts as unknown, whereas after a plain Delete
  // this would pass silently.
  key.SetAlp(0);
  EXPECT_THAT(platform().TakeFaults(), ElementsAre(HasSubstr("key")));
}

TEST_F(SceneTree, PositionsComposeAndSurviveParking) {
  Show(R"(<group name='arm' at='100 100' ang='90deg' scale='2'><sprite name='tip' at='10 0' ang='7'/></group>
          <group name='other' at='50 0'/>)");
  // The arm doubles the tip's (10, 0) to 20 and turns it upwards on a screen where y grows
  // downwards: 100 - 20 = 80.
  EXPECT_THAT(obj("tip").ScreenPos(), IsAt(100, 80)) << "a positive angle turns counter-clockwise";
  EXPECT_DOUBLE_EQ(obj("tip").ScreenAng(), 7 + PI / 2);
  obj("room").AttachTo(scene().Create(Kind::Group, "hub"));
  EXPECT_THAT(obj("tip").PosIn(obj("other")), IsAt(50, 80));
  obj("arm").SetScale(0);
  // Works although a scale of 0 has no inverse to lead back from the screen.
  EXPECT_THAT(obj("tip").PosIn(obj("arm")), IsAt(10, 0));
  EXPECT_THAT(obj("tip").AttachTo(obj("other")).ScreenPos(), IsAt(60, 0));

  obj("room").AttachTo(obj("tip"));
  EXPECT_THAT(platform().TakeFaults(), ElementsAre(HasSubstr("inside itself")));
}

TEST_F(SceneTree, ClonesRenameDescendantsAndKeepHandlersAndLoops) {
  Show("<group name='a'><anim name='b' playing='1'/><sprite/></group>");
  obj("b").OnPress([this](const Obj& sender) { Note(sender.name())(); });
  // The second clone is made from the first, so the suffixes add up. It is given no parent and
  // stays unattached.
  obj("a").Clone("_1", obj("room")).Clone("_2");
  obj("b_1_2").handler(Trigger::Press)(obj("b_1_2"));
  EXPECT_THAT(TakeCalls(), ElementsAre("b_1_2"));
  EXPECT_TRUE(obj("b_1_2").playing());
  EXPECT_EQ(obj("a_1_2").children().size(), 2u);
  EXPECT_FALSE(obj("a_1_2").parent().Exists());

  // The new "a_1" takes the place of the old one, whose child "b_1" goes with it.
  EXPECT_THAT(obj("a").CloneWithoutChildren("_1", obj("room")).children(), IsEmpty());
  EXPECT_FALSE(obj("b_1").Exists()) << "the earlier clone of that name is replaced";
  EXPECT_THAT(obj("room").children(), ElementsAre(obj("a"), obj("a_1")));
}

TEST_F(SceneTree, TextsAreFilledInAsSoonAsTheyAreSet) {
  Write("assets/strings/a.xml", "<strings><s id='found'>#0# of #1#</s></strings>");
  platform().strings().Load("assets/strings");
  const Obj text = Load("<text name='count' text='found' font='10'/>");
  // A placeholder inside a parameter is not filled in again. The shown text has 9 characters, each
  // half the font size wide, hence 9 * 5 = 45.
  text.SetParam(0, "#1#").SetParam(1, "12");
  EXPECT_EQ(text.shown_text(), "#1# of 12");
  EXPECT_THAT(text.size(), IsAt(45, 10));
  EXPECT_THAT(text.SetRawText("found").SetFontSize(20).size(), IsAt(50, 20));
  text.SetText("no_such_text");
  EXPECT_THAT(platform().TakeFaults(), ElementsAre(HasSubstr("no_such_text")));
}

// Lines are measured only once something asks for their size or draws them.
TEST_F(SceneTree, ALineIsMeasuredOnlyWhenItsSizeIsWanted) {
  Write("assets/strings/a.xml", "<strings><s id='hello'>hello</s></strings>");
  platform().strings().Load("assets/strings");
  Load("<group name='g'><text name='greeting' text='hello' font='10'/></group>");
  const Obj text = obj("greeting");
  text.SetFontSize(20).SetText("hello");
  obj("g").Clone("_2");
  EXPECT_EQ(widths_measured(), 0);

  // The clone is measured first, and its source then finds the shared lines ready.
  EXPECT_THAT(obj("greeting_2").size(), IsAt(50, 20));
  const int measured = widths_measured();
  EXPECT_THAT(text.size(), IsAt(50, 20));
  EXPECT_EQ(widths_measured(), measured) << "a clone shares the lines of its source";
  EXPECT_THAT(text.SetText("hello").size(), IsAt(50, 20));
  EXPECT_EQ(widths_measured(), measured) << "setting the same text lays nothing anew";
  EXPECT_THAT(text.SetFontSize(10).size(), IsAt(25, 10));
}

TEST_F(SceneTree, ACropStartsFromThePicture) {
  const Obj gauge = Load("<sprite name='gauge' size='40 138'/>");
  // Without a crop of its own the sprite reports its whole picture, centred on its position: -138
  // / 2 = -69. Setting one side fills in the others from it.
  EXPECT_EQ(gauge.Get(Prop::CropY), -69);
  EXPECT_EQ(gauge.Set(Prop::CropY, 10).crop(), (Rect{-20, 10, 40, 138}));
}

}  // namespace
}  // namespace platform
