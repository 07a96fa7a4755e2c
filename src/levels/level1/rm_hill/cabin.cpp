/*
 * Builds the cabin close-up, which holds a two-page note, a disk, a compartment that opens with
 * the car key, and three controls that merely answer a press. Using the key closes the cabin and
 * leads to the search of the compartment, after which the cabin opens again if the disk is still
 * there. The disk and the search can be finished in either order, and whichever comes second
 * removes the cabin's gate. The note's scripts and the key's place share cabin_note_open_.
 */
#include "levels/level1/rm_hill/hill.h"

namespace level1 {

using namespace kit;

namespace {

// Where the cabin's note lies, and where it is held up to be read.
constexpr Vec2 NOTE_LYING{-150, 140};
constexpr Vec2 NOTE_HELD{0, -10};

// Where the hint marks the disk: while the note is held up, on the note, which has to be put down first.
constexpr Vec2 DISK_HINT_ON_NOTE{-41, 53};
constexpr Vec2 DISK_HINT{75, 122};

// Relies on a naming rule: spr_cabin_note fades together with spr_cabin_note_shadow, so a page
// passed here needs a shadow named after it.
Step PutAway(const std::string& page) { return Together({FadeOut(page), FadeOut(page + "_shadow")}); }

// The move and the growth from nothing to full size share the same duration and easing, so they
// end together.
Step Grow(const std::string& page, Vec2 from, Vec2 to) {
  return Together({Show(page), Move(page, from, to, FADE, Ease::InOut),
                   Animate(page, PropXy::Scale, {{0, {0, 0}}, {FADE, {1, 1}, Ease::InOut}})});
}

// A control that twitches: its idle animation gives way to that of the press.
Step Twitch(std::string_view idle, std::string_view pressed) {
  // The idle animation is back at its first frame before the pressed one is hidden, so the control
  // does not vanish at the end.
  return InOrder({Hide(idle), Show(pressed), Play(pressed), Show(idle), Frame(idle, 0), Hide(pressed)});
}

}  // namespace

void Hill::AddCabin() {
  Zone& cabin = AddZone({.name = "zz_cabin", .gate = "gzz_hill_cabin"});

  // Once the search inside is done, the open compartment is drawn as emptied, with nothing left in it to look for.
  cabin.Add(Hooks{.pre_open = {When("win_glovecompartment", {Show("spr_cabin_compartment_searched")})},
                  .open = {When("get_carkey", {TutorialShow("tutorial_page_14")})},
                  .close = {When("get_carkey", {TutorialSetShown("tutorial_page_14")})}});
  AddCabinNote(cabin);

  // Tutorial page 8 needs both the disk and the toolbox, so each of the two checks for the other;
  // the toolbox's half is in the trunk. The gate is split in the same way between this Take and
  // the win of the search below.
  cabin.Add(Take{.flag = "get_disk",
                 .object = "spr_cabin_disk",
                 .item = "inv_disk",
                 .hint_at = "obj_cabin_disk_hint",
                 .in_bar = {Show("spr_toolbox_plus_light")},
                 .in_room = {Delete("gfx_cabin_disk"), When("win_glovecompartment", {Delete("gzz_hill_cabin")})},
                 .after = {When("get_toolbox", {TutorialShow("tutorial_page_8")})}});

  // The key is turned down while the note is held up. The lambda reads the member when it is
  // asked, so it sees the note as it is at that moment and not as it was when the zone was built.
  cabin.Add(Use{.flag = "use_carkey",
                .item = "inv_carkey",
                .place = "obj_cabin_use_carkey",
                .needs = [this] { return !cabin_note_open_; },
                .refusal = {Caption("bbt_cabin_use_carkey"), Sound("common/audio/level1/aud_xx_glove_box"),
                            Play("anm_cabin_glove_reel")},
                .action = {Sound("common/audio/level1/aud_use_carkey_hill"), Hide("anm_cabin_glove_reel"),
                           Play("anm_cabin_anm_key"), Show("anm_cabin_compartment"), Hide("anm_cabin_anm_key"),
                           Play("anm_cabin_compartment")},
                .in_room = {CloseGate("gzz_hill_cabin"), OpenGate("gho_hill_glovecompartment"),
                            Delete("anm_hill_door_1"), Show("anm_hill_door_2"), Loop("anm_hill_door_2")},
                .in_zone = {Delete("anm_cabin_glove_reel", "obj_cabin_use_carkey", "anm_cabin_anm_key"),
                            Show("anm_cabin_compartment"), Frame("anm_cabin_compartment", 400)},
                .after = {CloseZone(), TutorialShow("tutorial_page_5")}});

  // The key has closed the cabin's gate, so the win must settle it: without the disk the gate
  // opens again, with the disk nothing is left to return for.
  Add(Challenge{.flag = "win_glovecompartment",
                .location = "ho_glovecompartment",
                .gate = "gho_hill_glovecompartment",
                .in_room = {Delete("gho_hill_glovecompartment"),
                            When("get_disk", {Delete("gzz_hill_cabin")}, {OpenGate("gzz_hill_cabin")})}});

  cabin.Add(
      Refusal{{"obj_cabin_clk1"},
              {Caption("bbt_cabin_xx_1"), Sound("common/audio/level1/aud_xx_gear_lever"), Play("anm_cabin_click1")}});
  cabin.Add(Refusal{{"obj_cabin_clk2"},
                    {Caption("bbt_cabin_xx_2"), Sound("common/audio/level1/aud_xx_mech_plactic"),
                     Twitch("anm_cabin_back1", "anm_cabin_click2")}});
  cabin.Add(Refusal{{"obj_cabin_clk3"},
                    {Caption("bbt_cabin_xx_3"), Sound("common/audio/level1/aud_xx_cardboard_tin"),
                     Twitch("anm_cabin_back2", "anm_cabin_click3")}});
}

// Unlike other notes this one has two pages: a press picks it up, the next turns it over, the third puts it down.
void Hill::AddCabinNote(Zone& cabin) {
  // The flag changes as a step of the script, so it turns true after the page has come up and
  // false after it has gone down.
  const auto note_open = [this](bool open) { return Call([=, this] { cabin_note_open_ = open; }); };

  const Script pick_up = {Caption("bbt_cabin_note_1"),
                          Position("obj_cabin_disk_hint", DISK_HINT_ON_NOTE),
                          Sound("common/audio/aud_paper_open"),
                          Enable("spr_cabin_note_clk"),
                          Together({PutAway("spr_cabin_note"), Grow("spr_cabin_note_clk", NOTE_LYING, NOTE_HELD)}),
                          note_open(true)};
  // The note stays up from the first page to the second, so cabin_note_open_ is left alone here.
  const Script turn_over = {
      Caption("bbt_cabin_note"), Sound("common/audio/aud_paper_open"), Enable("spr_cabin_note_big"),
      Together({PutAway("spr_cabin_note_clk"), FadeIn("spr_cabin_note_big")}), Disable("spr_cabin_note_clk")};
  // Grow takes the same two points in reverse, so the note travels back from (0, -10) to (-150,
  // 140).
  const Script put_down = {Position("obj_cabin_disk_hint", DISK_HINT), Sound("common/audio/aud_paper_close"),
                           Together({PutAway("spr_cabin_note_big"), Grow("spr_cabin_note", NOTE_HELD, NOTE_LYING)}),
                           Disable("spr_cabin_note_big"), note_open(false)};
  // Each page has a press script of its own, so the page on show decides what comes next and no
  // counter is needed.
  cabin.BindPress("spr_cabin_note", {Locked(pick_up)});
  cabin.BindPress("spr_cabin_note_clk", {Locked(turn_over)});
  cabin.BindPress("spr_cabin_note_big", {Locked(put_down)});
  cabin.BindHover("spr_cabin_note", platform::Cursor::Loupe);
  cabin.BindHover("spr_cabin_note_clk", platform::Cursor::Loupe);

  // Closing the zone with a page held up skips put_down, so the same end state is set here without
  // animation. If the flag stayed true, the key would be refused on the next visit although the
  // note lies down.
  cabin.Add(Hooks{.close = {Conceal("spr_cabin_note_clk", "spr_cabin_note_big"), Show("spr_cabin_note"),
                            Position("obj_cabin_disk_hint", DISK_HINT), note_open(false)}});
}

}  // namespace level1
