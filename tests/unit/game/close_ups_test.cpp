/*
 * Drives close-ups by pressing named objects, then checks which are open, shown and still in
 * place. Each test jumps into the fixture chapter, opens a zone or an item's scene, and calls
 * Settle where a result depends on an animation having ended. The parts of a frame carry their
 * zone's name as a suffix, which tells them apart when two zones are stacked. The end of a search
 * is observed through Event_DialogHo_Show on the message bus.
 */
#include "fixtures/overlay_test.h"
#include "interface/counter_badge.h"
#include "interface/mini_ho_list.h"
#include "platform/pointer_input.h"
#include "shared/messages.h"
#include "shared/navigation.h"

namespace {

using CloseUps = OverlayTest;

TEST_F(CloseUps, EachZoneOfAStackHasAFrameThatLeavesItsPictureFree) {
  Jump("fixture");
  Click("gzz_porch_bench");
  Settle();
  EXPECT_EQ(obj("grd_int_frame_subroom_zz_bench").input_rect(), Rect::Around({}, {740, 504}));
  // 310 left of the centre is inside the 370 that half the 740 width gives, so the frame itself
  // takes this press and the bench stays open for the next one.
  Click({512 - 310, 384});  // on the moulding
  Click("gzz_bench_drawer");
  // One close button shows: the top zone's. The one beneath comes back when the top zone closes.
  EXPECT_FALSE(obj("obj_int_frame_subroom_button_zz_bench").visible());
  EXPECT_TRUE(obj("obj_int_frame_subroom_button_zz_drawer").visible());

  ui().BlockSubroomClose(true);
  Click("obj_int_frame_subroom_button_zz_drawer");
  EXPECT_EQ(level().navigation().GetCurrentSubRoom(), "zz_drawer");
  ui().BlockSubroomClose(false);

  // One corner of the frame is moved into the zone's own object, and closing the zone must still
  // remove it with the rest.
  obj("pnt_int_frame_subroom_rgt_top_zz_drawer").AttachTo(obj("zz_drawer"));
  Click("obj_int_frame_subroom_button_zz_drawer");
  Click("obj_int_frame_subroom_button_zz_bench");
  ExpectInputFree();
  EXPECT_FALSE(obj("int_frame_subroom_zz_bench").Exists());
  EXPECT_FALSE(obj("pnt_int_frame_subroom_rgt_top_zz_drawer").Exists());
}

TEST_F(CloseUps, EveryExitOfAnItemCloseUpParksItsScene) {
  Jump("fixture", "get_thimble");
  for (const char* exit : {"spr_int_deploy_inv_close", "int_deploy_inv_exit", "spr_int_deploy_inv_back"}) {
    Click("inv_teacaddy");
    EXPECT_EQ(ui().GetCurrentInv(), "");
    Settle();
    // A press on the ground is not an exit, so the close-up has to be current after it.
    Click("grd_int_deploy_inv");
    EXPECT_EQ(ui().GetCurrentInv(), "deploy_inv_teacaddy");
    EXPECT_TRUE(CanReach("spr_teacaddy_thimble") && CanReach("inv_latchkey"));

    Click(exit);
    ExpectInputFree();
    EXPECT_EQ(obj("deploy_inv_teacaddy").parent().name(), "fixture_inv_deploy");
  }
}

TEST_F(CloseUps, OnAPhoneTheTapThatOpensACompoundItemLeavesItInItsSlot) {
  options().info.device = platform::Device::Android;
  Jump("fixture", "get_thimble");
  Click("inv_teacaddy");
  Settle();
  EXPECT_EQ(ui().GetCurrentInv(), "deploy_inv_teacaddy");
  EXPECT_EQ(platform().pointer().dragged(), Obj{});

  // The latchkey is picked up by the same kind of tap, which shows that dragging does work on this
  // device and that only the compound item is exempt.
  Click("inv_latchkey");
  EXPECT_EQ(platform().pointer().dragged(), obj("inv_latchkey"));
}

TEST_F(CloseUps, TheListInACloseUpCountsItsFindsBehindAPanelOfTheItemsOwn) {
  Jump("fixture", "get_thimble");
  Click("inv_teacaddy");
  Settle();
  bool ended = false;
  const auto watch = platform().bus().Subscribe<Event_DialogHo_Show>([&](const auto&) { ended = true; });
  MiniHoList& list = *ui().Find<MiniHoList>(InterfaceWidget::DeployMiniHO);
  // The list finds this panel by its name, made of the search's "satchel" and "_deploy_mini_ho",
  // and hangs it under its own root while the text panel is hidden.
  const Obj own = platform().scene().Create(Kind::Group, "obj_satchel_deploy_mini_ho");
  list.Show({{"coin", 2}}, "satchel");
  list.HideTextPanel("satchel");
  EXPECT_EQ(own.parent(), list.root());

  for (const char* coin : {"spr_first_coin", "spr_second_coin"}) {
    EXPECT_FALSE(ended);
    list.CompleteTask(platform().scene().Create(Kind::Sprite, coin, obj("deploy_inv_teacaddy")), "coin");
    Wait(1.1);
    EXPECT_FALSE(obj(coin).Exists());
  }
  EXPECT_TRUE(ended);
  list.ShowTextPanel("satchel");
  EXPECT_EQ(own.parent(), Obj{});
  EXPECT_TRUE(obj("obj_int_deploy_mini_ho").visible());
}

TEST_F(CloseUps, ASmallSearchSurvivesASecondVisitAndEndsOnce) {
  Jump("fixture");
  Goto("rm_hill");
  int endings = 0;
  const auto watch = platform().bus().Subscribe<Event_DialogHo_Show>([&](const auto&) { ++endings; });
  // Looked up before the zone first opens and read after the second visit, so the label has to be
  // the same object throughout.
  const Obj coins = obj("txt_int_button_mini_ho_task_2_zz_satchel");

  Click("gzz_hill_satchel");
  Click("spr_satchel_mini_ho_pen");
  Click("obj_int_frame_subroom_button_zz_satchel");
  Click("gzz_hill_satchel");
  Settle();
  EXPECT_EQ(coins.shown_text(), "Coin (2)");
  EXPECT_NE(obj("txt_int_button_mini_ho_task_1_zz_satchel").font_color(), coins.font_color());
  EXPECT_EQ(obj("obj_int_button_mini_ho_taskpanel_zz_satchel").children().size(), 1);
  EXPECT_TRUE(ui().IsMiniHoStart(InterfaceWidget::MiniHO));

  // The two effects overlap.
  Click("spr_satchel_mini_ho_coin_1");
  Click("spr_satchel_mini_ho_coin_2");
  Settle();
  EXPECT_EQ(endings, 1);
  EXPECT_EQ(coins.shown_text(), "Coin");
  EXPECT_FALSE(ui().IsMiniHoStart(InterfaceWidget::MiniHO));
  EXPECT_TRUE(ui().IsDialogHoShown());
}

TEST_F(CloseUps, TheCounterBadgeCountsDownInEachFreshFrame) {
  Jump("fixture");
  CounterBadge& badge = *ui().Find<CounterBadge>();
  for (const int count : {3, 1}) {
    Click("gzz_porch_bench");
    Settle();
    badge.Show(-250, count);
    Settle();
    badge.CountValue();
    Settle();
    EXPECT_EQ(obj("txt_int_button_counter_zz_bench").shown_text(), std::to_string(count - 1));
    EXPECT_EQ(obj("int_button_counter_zz_bench").alp(), 1);
    Click("obj_int_frame_subroom_button_zz_bench");
    // Hide comes after the zone has closed and taken its frame along, and must still leave the
    // input free.
    badge.Hide();
    ExpectInputFree();
  }
}

}  // namespace
