/*
 * Plays character conversations and a phone call on the porch, pressing through them as a player
 * does. Start opens the keeper's conversation with an optional hook that hears each phrase number,
 * and its on_end raises ends_. Most tests finish with ExpectBackInTheRoom, which checks that
 * input, colours, the character and the sound level are all restored. It expects exactly one
 * counted end, so it suits a test in which a single conversation has reported its end through
 * ends_.
 */
#include "levels/common/conversations.h"

#include "fixtures/porch.h"
#include "levels/common/phone_calls.h"
#include "platform/phone_bridge.h"
#include "shared/audio.h"

namespace {

using platform::UsageEvent, platform::UsageReport;
using testing::ElementsAre;

class ConversationTest : public PorchTest {
 protected:
  void Start(std::function<void(int)> hook = {}) {
    logic().conversations().DialogCharacterStart({.name = "keeper",
                                                  .SwitchFrase = std::move(hook),
                                                  .on_end = [this] { ++ends_; },
                                                  .dialog_character_loc = "spr_porch_keeper"});
  }
  void Continue() { Click("obj_int_dialog_character_input"); }

  // At the second phrase the press brings up the folder, and a press on that goes on.
  void StartWithFolder() {
    auto& talk = logic().conversations();
    obj("obj_porch_keeper_mmg").OnPress([&talk] {
      // The folder is hidden before the conversation goes on, and the continue click then brings
      // the phrase that the intercepted press held back.
      talk.DialogCharacterMmgHide();
      talk.DialogCharacterContinueClick();
    });
    Start([&talk](int phrase) {
      // Set when phrase 2 appears, so it catches the press that would have brought phrase 3. The
      // first Continue below leads to phrase 2 and the second one shows the folder.
      if (phrase == 2) talk.InterceptContinue([&talk] { talk.DialogCharacterMmgShow({.pos = {512, 384}}); });
    });
    Continue();
    Continue();
  }

  void ExpectBackInTheRoom() {
    Wait(1);
    EXPECT_EQ(ends_, 1);
    EXPECT_TRUE(InputIsFree());
    EXPECT_TRUE(obj("int_inventory").input());
    EXPECT_EQ(obj("rm_porch").color(), Color{});
    EXPECT_EQ(obj("spr_porch_keeper").alp(), 1);
    EXPECT_FALSE(level().audio().volume_fade());
  }

  int ends_ = 0;
};

TEST_F(ConversationTest, EachPressBringsThePhraseWithItsVoiceAndVideo) {
  std::vector<int> phrases;
  Start([&](int phrase) { phrases.push_back(phrase); });
  for (int n = 1; n <= 3; ++n) {
    Hover("obj_int_dialog_character_input");
    EXPECT_EQ(obj("txt_int_dialog_character").text(), Join("str_porch_keeper_", n));
    EXPECT_EQ(TimesPlayed(Join("common/audio/porch/aud_keeper_", n, "_voc")), 1);
    for (int video = 1; video <= 3; ++video) EXPECT_EQ(obj(Join("vid_porch_keeper_", video)).playing(), video == n);
    EXPECT_TRUE(level().audio().volume_fade());
    Continue();
    // This holds after the third phrase too: the room must stay covered while the conversation
    // fades, and is free only after the wait in ExpectBackInTheRoom.
    EXPECT_FALSE(InputIsFree()) << "the room is exposed after phrase " << n;
  }
  EXPECT_THAT(phrases, ElementsAre(1, 2, 3));
  ExpectBackInTheRoom();
}

TEST_F(ConversationTest, AStepInterruptsAndResumes) {
  StartWithFolder();
  Click("obj_porch_keeper_mmg");
  Hover("obj_int_dialog_character_input");
  EXPECT_EQ(obj("txt_int_dialog_character").text(), "str_porch_keeper_3");
  EXPECT_EQ(obj("obj_int_dialog_character").alp(), 1);
  Continue();
  ExpectBackInTheRoom();
}

TEST_F(ConversationTest, SkippingDuringAStepLeavesNothingForTheNextConversation) {
  StartWithFolder();
  Click("obj_int_dialog_character_skip");
  ExpectBackInTheRoom();

  // Started without a hook, so a folder that can be reached here could only be left over from the
  // skipped conversation.
  Start();
  Wait(1);
  EXPECT_EQ(obj("obj_int_dialog_character").alp(), 1);
  EXPECT_FALSE(CanReach("obj_porch_keeper_mmg"));
}

TEST_F(ConversationTest, TheEndOfOneMayStartTheNext) {
  // The first conversation's on_end starts the second and does not raise ends_, so the final count
  // is 1. The second takes three presses, which leaves one of the four for the first: a max_number
  // of 2 gives it a single phrase.
  logic().conversations().DialogCharacterStart({.name = "keeper", .max_number = 2, .on_end = [this] { Start(); }});
  for (int press = 0; press < 4; ++press) Continue();
  ExpectBackInTheRoom();
}

TEST_F(ConversationTest, APhoneReportsWhetherItWasSkipped) {
  // The running game is closed first so that the porch is loaded again with the phone as its
  // device.
  Close();
  options().info.device = platform::Device::Android;
  Jump("porch");
  platform().phone().DeletePersonalData();
  Start();
  Click("obj_int_dialog_character_skip");
  ExpectBackInTheRoom();
  EXPECT_THAT(platform().phone().usage(), ElementsAre(UsageReport{UsageEvent::DialogShown, "keeper"},
                                                      UsageReport{UsageEvent::DialogClosed, "keeper", true}));
}

TEST_F(ConversationTest, ACallTypesItsLinesAndHandsTheRoomBack) {
  std::vector<int> typed;
  // The room's input is already off when the call starts, and the call must still turn it on at
  // its end.
  obj("rm_porch").SetInput(false);
  logic().phone_calls().DialogPhoneStart({.name = "sister",
                                          .lines = 2,
                                          .timelips = {20, 1},
                                          .on_end = [this] { ++ends_; },
                                          .VidAfterPhoneFrase = [&](int line) { typed.push_back(line); }});
  // With 20 for the first line, the text is still being typed after a second. The press on
  // show_text then completes it at once, without moving to the next line.
  Wait(1);
  EXPECT_THAT(obj("txt_int_phone").shown_text(), testing::Not(testing::EndsWith("home.")));
  Click("obj_int_phone_show_text");
  EXPECT_THAT(obj("txt_int_phone").shown_text(), testing::EndsWith("home."));
  Click("obj_int_phone_input");
  EXPECT_FALSE(obj("vid_porch_sister_1").playing());
  Click("obj_int_phone_input");
  EXPECT_THAT(typed, ElementsAre(1, 2));
  ExpectBackInTheRoom();
  EXPECT_EQ(TimesPlayed("common/audio/aud_call_cancel"), 1);
}

}  // namespace
