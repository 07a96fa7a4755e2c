/*
 * Puts interface widgets into a small fixture chapter and works them as a player would, by pointer
 * and press. A test adds its widget to the interface, fills in the widget's public settings and
 * the game state by hand, then calls the widget's own show or check method and looks at objects,
 * sounds and state. The settings have to be in place before that call. The tests share one bare
 * room, rm_vista, and the flags that the fixture adds to the chapter's tables.
 */
#include "fixtures/fixture_levels.h"
#include "interface/freezing_gauge.h"
#include "interface/panorama_slider.h"
#include "interface/phone_button.h"
#include "interface/timer_gauge.h"
#include "interface/visor_button.h"
#include "levels/common/loupe.h"
#include "levels/common/mask.h"
#include "levels/common/phone_calls.h"
#include "platform/audio_mixer.h"
#include "platform/display.h"
#include "shared/interface/interface.h"
#include "shared/progress.h"
#include "support/game_test.h"

namespace {

using enum SliderSide;
using testing::ElementsAre;

class SpareWidgetsTest : public GameTest {
 protected:
  // The chapter is extended before the base class receives it: one more room maker, and a row of
  // its own for each flag that the tests may mark or name in a widget's settings.
  SpareWidgetsTest()
      : GameTest(FixtureLevels([](ChapterTables& tables, ChapterOptions&) {
          tables.rooms.push_back(BlankRoom);
          for (const char* flag : {"clk_begin", "dlg_home", "clk_vista_point_1", "clk_vista_point_2"}) {
            tables.progress_names_room.push_back({flag});
          }
        })) {}

  static std::unique_ptr<Location> BlankRoom(Level& level) { return std::make_unique<Location>(level, "rm_vista"); }

  void Start() {
    Jump("fixture");
    Goto("rm_vista");
  }

  template <class W>
  W& Add() {
    // The interface makes the widget from its id and the test then looks it up by type. The result
    // is dereferenced at once, so W::ID must belong to the very type that Find is asked for.
    level().ui().WidgetAdd(W::ID, 9);
    return *level().ui().Find<W>();
  }

  void Mark(std::string_view flag) { level().progress().SetEventDone(flag); }
  bool Looping(std::string_view sound) {
    // The mixer's loops carry whole paths; comparing the end lets a test give the bare name of the
    // sound.
    return std::ranges::any_of(platform().mixer().loops(),
                               [&](const auto& loop) { return loop.path.ends_with(sound); });
  }

  // Touches the arrow, and takes the pointer away before it can start a second move.
  Vec2 Slide(std::string_view side) {
    Hover(Join("obj_int_slider_clk_", side));
    Hover(platform::FIELD_CENTRE);
    // The touch must have started the move and locked the input by now. The wait outlasts the
    // move, so the position returned is one of rest.
    EXPECT_TRUE(level().ui().IsInputLocked());
    Wait(2.1);
    return obj("obj_vista_center").pos();
  }

  std::vector<std::string> Arrows() {
    std::vector<std::string> sides;
    for (const char* side : {"left", "right", "up", "down"}) {
      const Obj area = obj(Join("obj_int_slider_clk_", side));
      // An arrow that is seen but can't be reached, or the other way round, is a failure in
      // itself. The result follows the order of the list above, left, right, up, down, whatever
      // order the sides were given in.
      EXPECT_EQ(CanReach(area.name()), area.alp() == 1) << side;
      if (area.alp() == 1) sides.push_back(side);
    }
    return sides;
  }

  PhoneButton& AddPhone(const std::string& contact) {
    PhoneButton& phone = Add<PhoneButton>();
    // The row names the room, the flag that makes the call due, the flag that ends it, the contact
    // and what starts the call. The call marks dlg_home when it is over, which is how the phone
    // can tell that it has been taken.
    phone.functions = {{"rm_vista", "clk_begin", "dlg_home", contact, [this] {
                          logic().phone_calls().DialogPhoneStart(
                              {.name = "home", .timelips = {0.1}, .on_end = [this] { Mark("dlg_home"); }});
                        }}};
    phone.Show();
    Wait(1);
    return phone;
  }

  // Whatever the call held must be given back: the room's input, the menu button and the phone
  // button, which shows its inactive picture again.
  void FinishCall() {
    Click("obj_int_phone_input");
    Settle();
    EXPECT_TRUE(level().progress().IsEventDone("dlg_home"));
    EXPECT_TRUE(obj("rm_vista").input());
    EXPECT_TRUE(CanReach("obj_int_button_menu"));
    EXPECT_TRUE(obj("int_button_phone").visible());
    EXPECT_EQ(obj("spr_int_button_phone_no_active").alp(), 1);
  }
};

TEST_F(SpareWidgetsTest, TheSliderMovesBetweenStopsAndAlwaysOffersAWayBack) {
  Start();
  PanoramaSlider& slider = Add<PanoramaSlider>();
  slider.rooms["rm_vista"] = {.sides = {Left, Right}, .hor = 200};
  // Up is not among the sides set for the room; it is added by Unlock, and the arrows must show
  // all three together.
  slider.Unlock("rm_vista", {Up});
  slider.InitSlider();
  Wait(1);
  EXPECT_THAT(Arrows(), ElementsAre("left", "right", "up"));
  EXPECT_EQ(Slide("right"), Vec2(-371, 0));
  EXPECT_EQ(slider.current_pos(), Right);
  // Away from the middle only the way back is offered, so neither a second step right nor up can
  // be taken from here.
  EXPECT_THAT(Arrows(), ElementsAre("left"));
  EXPECT_EQ(Slide("left"), Vec2(0, 0));
  EXPECT_EQ(Slide("up"), Vec2(0, 200));

  // The slider has no settings for the attic, so it shows no arrows there. Back in the vista it
  // must still know that the view was left at the upper stop, and so offers down alone.
  Goto("rm_attic");
  slider.InitSlider();
  Wait(1);
  EXPECT_THAT(Arrows(), ElementsAre());
  Goto("rm_vista");
  slider.InitSlider();
  Wait(1);
  EXPECT_THAT(Arrows(), ElementsAre("down"));
  EXPECT_EQ(Slide("down"), Vec2(0, 0));

  EXPECT_EQ(Slide("left"), Vec2(371, 0));
  // The view rests at the left stop while the screen changes. It must be placed anew without a
  // touch: its offset goes from 371 to 200, the hor given above.
  platform().display().SetWindowSize({1366, 768});
  platform().display().SetWidescreen(true);
  EXPECT_EQ(obj("obj_vista_center").pos().x, 200);
}

TEST_F(SpareWidgetsTest, ThePhoneRingsOnceWhenItsCallIsDue) {
  Start();
  PhoneButton& phone = AddPhone("");
  EXPECT_FALSE(CanReach("obj_int_button_phone_answer"));
  Mark("clk_begin");
  // The tests call the check themselves after changing a flag, so the ring is an answer to this
  // call.
  phone.CheckFunction();
  EXPECT_TRUE(Looping("aud_call_mobilephone"));
  EXPECT_FALSE(CanReach("obj_int_button_menu"));
  Click("obj_int_button_phone_answer");
  // The call is answered but dlg_home isn't marked yet, so its row still looks due; a check at
  // this moment must not ring again.
  phone.CheckFunction();
  EXPECT_FALSE(Looping("aud_call_mobilephone"));
  FinishCall();
  phone.CheckFunction();
  EXPECT_FALSE(Looping("aud_call_mobilephone"));
}

TEST_F(SpareWidgetsTest, APlacedCallNeedsItsContact) {
  Start();
  Mark("clk_begin");
  // The phone's row asks for home and the player only has taxi. Nothing rings, so the menu stays
  // within reach, unlike with a call that comes in by itself.
  state().phone.contacts = {"taxi"};
  PhoneButton& phone = AddPhone("home");
  EXPECT_TRUE(CanReach("obj_int_button_menu"));

  // Home becomes the second contact. Pressing the first, taxi, must start no call, and only the
  // second leads to the one that FinishCall ends.
  state().phone.contacts.push_back("home");
  phone.CheckFunction();
  Click("obj_int_button_phone_answer");
  Click("obj_int_button_phone_big_contact_1");
  Wait(1);
  EXPECT_FALSE(logic().phone_calls().running());
  Click("obj_int_button_phone_big_contact_2");
  FinishCall();
}

TEST_F(SpareWidgetsTest, TheTimerGoesOnFromItsRecordUntilTheExtraPeriodIsOver) {
  Start();
  TimerGauge& gauge = Add<TimerGauge>();
  gauge.Show();
  // There is no timer in the state yet, so showing the gauge leaves it hidden.
  EXPECT_FALSE(obj("obj_int_button_timer").visible());

  // Returning a reference is what lets the test assign the timer through the call; with a plain
  // auto it would fill in a copy. The flag's entry is made by the first use.
  const auto clock = [this]() -> auto& { return state().progress[ProgressType::Scr].flags["win_vista"].timer; };
  // A time of 125 seconds must read as 2 minutes and 5 seconds.
  clock() = {.set_time = 250, .time = 125, .extra = 125};
  gauge.Show();
  EXPECT_EQ(obj("txt_int_button_timer_minuts").text(), "2");
  EXPECT_EQ(obj("txt_int_button_timer_seconds").text(), "5");
  EXPECT_EQ(obj("spr_int_button_timer_time").Get(Prop::CropY), 0);
  EXPECT_EQ(obj("spr_int_button_timer_time_2").Get(Prop::CropY), 32);
  Wait(3.2);
  EXPECT_EQ(clock()->time, 127);
  // Over both waits extra grows by 200, from 125 to 325, and the second picture's crop goes from
  // 32 to -32.
  Wait(220, 0.5);
  EXPECT_EQ(clock()->extra, 325);
  EXPECT_EQ(obj("spr_int_button_timer_time_2").Get(Prop::CropY), -32);
}

TEST_F(SpareWidgetsTest, TheVisorOpensOnlyWhereItIsOfUseAndClosesAgain) {
  Start();
  VisorButton& visor = Add<VisorButton>();
  // Keeps the first argument of each switch in order, so the end of the test can tell both how
  // often the view changed and which way.
  std::vector<bool> switches;
  visor.switch_view = [&](bool show, bool) { switches.push_back(show); };
  visor.Show();
  visor.CheckVisorActive();
  Click("obj_int_button_visor_clk");
  Settle();
  EXPECT_EQ(obj("txt_int_button_visor_description_3").text(), "str_int_button_visor_not_description_3");
  Click("obj_int_button_visor_exit");
  Settle();
  EXPECT_TRUE(switches.empty());

  // Now the visor has a use here: the place is listed with clk_begin, which is marked, and
  // dlg_home, which is not.
  state().current_slot().common.chapter = "level1";
  visor.event_list["vista"] = {"clk_begin", "dlg_home"};
  Mark("clk_begin");
  visor.AnimShowPanel(true);
  Click("obj_int_button_visor_clk_show");
  Settle();
  EXPECT_EQ(obj("spr_int_button_visor").alp(), 0);
  Click("obj_int_button_visor_clk");
  // The visor's use ends while it is on. The next press must still switch it off, or the player
  // would be left inside the view.
  Mark("dlg_home");
  Click("obj_int_button_visor_clk");
  EXPECT_THAT(switches, ElementsAre(true, false));
}

TEST_F(SpareWidgetsTest, TheGaugeFreezesThawsAndIsSwitchedOff) {
  Start();
  FreezingGauge& gauge = Add<FreezingGauge>();
  common_impl::Mask& mask = logic().mask();
  mask.list_mask_rooms = {"rm_vista"};
  mask.list_mask_loc = {"obj_vista_frost"};
  mask.record() = {.game = true, .gamemode_mask = true, .index = 3};
  mask.MaskInit();
  gauge.Show();
  // The same item takes warmth once, so two calls bring the index from 3 to 2 and not to 1.
  for (int twice = 0; twice < 2; ++twice) level().ui().MaskMinus("inv_latchkey");
  EXPECT_EQ(mask.record().index, 2);
  // Three is more than the 2 that are left; the mask must simply come to its coldest, with the
  // frost and its sound.
  level().ui().MaskMinus("inv_teacaddy", 3);
  Wait(2);
  EXPECT_TRUE(mask.IsColdest() && CanReach("obj_vista_frost") && Looping("aud_mask_env"));

  // Switching off is asked about and confirmed with the left button. The later press switches the
  // mask on again with no dialog between.
  Click("spr_int_button_thermometer");
  Click("dialog_common_button_left");
  Settle();
  EXPECT_FALSE(CanReach("obj_vista_frost"));
  Click("spr_int_button_thermometer");
  EXPECT_TRUE(obj("obj_vista_frost").input());

  gauge.AnimPlus();
  Wait(2);
  EXPECT_FALSE(obj("obj_vista_frost").input() || Looping("aud_mask_env"));
  EXPECT_EQ(obj("spr_int_button_thermometer_line_5").alp(), 1);

  // Once the warm cloth counts as found, an update must remove it and its replacement from the
  // room.
  mask.record().found = {"spr_vista_cloth_warm"};
  gauge.MaskUpdate();
  EXPECT_FALSE(obj("spr_vista_cloth_warm").Exists() || obj("spr_vista_cloth_repl").Exists());
}

TEST_F(SpareWidgetsTest, TheDeviceIsDraggedOutOfTheBarAndOverTheDarkenedRoom) {
  Start();
  level().ui().WidgetAdd(InterfaceWidget::Loupe);
  level().ui().WidgetAdd(InterfaceWidget::Apparat);
  logic().loupe().list["vista"] = {.cur_event = "clk_begin"};
  level().ui().InventoryAutoHideSet(false, true);
  Wait(1);
  Press("obj_int_button_apparat");
  MoveTo({150, 280});
  Wait(1.5);
  // The room is darkened while the device is held over it. The colour is a computed fraction, so
  // it is compared with a tolerance.
  EXPECT_NEAR(obj("rm_vista").color().g, 0.3, 1e-6);
  EXPECT_TRUE(Looping("aud_device_env"));
  EXPECT_EQ(obj("txt_int_loupe_counter").shown_text(), "Traces found: 1 of 2");

  Release();
  Settle();
  EXPECT_EQ(obj("rm_vista").color(), Color{});
  // The loupe's picture of the room is only taken out of the scene, so the test asks for its
  // parent and not for the object.
  EXPECT_FALSE(obj("rm_vista_loupe").parent().Exists() || Looping("aud_device_env"));
  EXPECT_EQ(obj("obj_int_button_apparat_drag").ScreenPos(), obj("obj_int_button_apparat").ScreenPos());
}

}  // namespace
