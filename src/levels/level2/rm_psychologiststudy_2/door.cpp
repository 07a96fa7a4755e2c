/*
 * Sets up the close-up of the exit door, with a book and a spiral piece to take and a sign to put
 * in place. Using the sign enables a click target, and clicking that opens the door in the
 * close-up. The exit itself needs the click and the spiral piece together, so both of those carry
 * the same shared step.
 */
#include "levels/level2/counters.h"
#include "levels/level2/rm_psychologiststudy_2/study.h"
#include "shared/interface/interface.h"

namespace level2 {

using namespace kit;

// The way out opens once the sign has been turned and the spiral piece taken, whichever comes last.
void Study::AddDoor() {
  Zone& door = AddZone({.name = "zz_doorout", .gate = "gzz_psychologiststudy_2_doorout"});

  // Both clk_doorsign_2 and get_spiralpiece_2_1 run this step. The first finds the other flag
  // missing and changes nothing; the second removes the gate and opens the exit.
  const Step open_the_way =
      When({"clk_doorsign_2", "get_spiralpiece_2_1"},
           {Delete("spr_psychologiststudy_2_doorout_close", "gzz_psychologiststudy_2_doorout"),
            Show("spr_psychologiststudy_2_doorout_open", "spr_psychologiststudy_2_doorout_lock_open"),
            OpenExit("grm_psychologiststudy_2_parking")});

  door.Add(Take{.flag = "get_book_2_1",
                .object = "spr_doorout_book_2_1",
                .item = "inv_book_2_1",
                .in_bar = {set_book_text()},
                .in_room = {Delete("gfx_doorout_book_2_1", "spr_doorout_book_shadow",
                                   "spr_psychologiststudy_2_doorout_book_2_1")}});

  // If the door is already open, this was the last thing to do here and the zone closes. Taken
  // earlier, the piece leaves the zone up for the sign.
  door.Add(Take{
      .flag = "get_spiralpiece_2_1",
      .object = "spr_doorout_spiralpiece_2_1",
      .item = "inv_spiralpiece_2_1",
      .in_bar = {set_spiralpiece_text()},
      .in_room = {Delete("gfx_doorout_spiralpiece_2_1", "spr_psychologiststudy_2_doorout_spiralpiece"), open_the_way},
      .after = {When("clk_doorsign_2", {CloseZone()})}});

  door.Add(Use{.flag = "use_doorsign_2",
               .item = "inv_doorsign_2",
               .place = "obj_doorout_use_doorsign_2",
               .refusal = {Caption("bbt_doorout_use_doorsign_2"), Sound("common/audio/level1/aud_xx_door1"),
                           Together({Play("anm_doorout_clk_key_xx"), Play("anm_doorout_clk_door_xx")})},
               // The sign answers the remark about the hollow, which would still call the door locked as it opens.
               .action = {Call([this] { ui().BBTGiveWay(); }),
                          Sound("common/audio/level2/aud_use_doorsign_2_psychologiststudy_2"), Show("anm_doorout_key"),
                          Play("anm_doorout_key")},
               .in_zone = {Delete("obj_doorout_use_doorsign_2"), InputOn("obj_doorout_clk_doorsign_2"),
                           Show("anm_doorout_key"), Frame("anm_doorout_key", 300)}});

  // Used by the live click and by the zone's stored state, so both clear the same three
  // animations. The click then plays the opening, while the state jumps to frame 30.
  const Step swing =
      InOrder({Hide("anm_doorout_key", "anm_doorout_clk_key_xx", "anm_doorout_clk_door_xx"), Show("anm_doorout_open")});
  // The zone closes even with the spiral piece still inside. The gate is then still there, because
  // open_the_way has not passed, and the caption points to what was left.
  door.Add(Click{.flag = "clk_doorsign_2",
                 .place = "obj_doorout_clk_doorsign_2",
                 .action = {Sound("common/audio/level2/aud_open_study_door"), swing, Play("anm_doorout_open"),
                            Together({FadeOut("spr_doorout_back1"), FadeIn("spr_doorout_back2")})},
                 .in_room = {open_the_way},
                 .in_zone = {Delete("obj_doorout_clk_doorsign_2"), swing, Frame("anm_doorout_open", 30),
                             Hide("spr_doorout_back1"), Show("spr_doorout_back2")},
                 .after = {CloseZone(), When(Not("get_spiralpiece_2_1"), {Caption("bbt_doorout_left_behind")})}});
}

}  // namespace level2
