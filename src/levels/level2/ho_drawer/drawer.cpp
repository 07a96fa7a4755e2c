/*
 * Runs a search in three stages: finding things, gathering the scraps under them, and laying out
 * the torn note. A found thing enables its scrap, a pressed scrap flies to the task panel, and
 * once the scraps are gathered the objects give way to draggable pieces. The last piece laid
 * brings up the address, which is the final find. Progress is counted afresh from saved fields, so
 * DrawPanel and OfferAddress must run after the field they depend on is saved.
 */
#include "levels/level2/ho_drawer/drawer.h"

#include "platform/item_transporter.h"
#include "shared/interface/interface.h"
#include "shared/touch.h"

namespace level2 {
namespace {

using namespace kit;

// Finding "ace", for example, enables spr_drawer_4, whose pickup is then saved as note_4.
struct Thing {
  const char* task;
  int scrap;  // the one that lies under it
};

constexpr Thing THINGS[] = {{"ace", 4},      {"crumpledpaper", 6}, {"diskette", 9}, {"eraser", 11},
                            {"feathers", 8}, {"letter", 12},       {"mirror", 10},  {"origami", 7},
                            {"pencils", 1},  {"staple", 3},        {"sticker", 2},  {"tube", 5}};
constexpr int SCRAPS = std::ssize(THINGS);
// Twelve scraps and the one already held make thirteen pieces to lay.
constexpr int PIECES = SCRAPS + 1;  // the player has one from the start

constexpr int LAST_FRAME = 350;
constexpr double CARRIED_DEPTH = 20;
constexpr double TAP_BLOCK_TIME = 2;

std::string Scrap(int scrap) { return Join("spr_drawer_", scrap); }
std::string Slot(int scrap) { return Scrap(scrap) + "_clone"; }
std::string ScrapField(int scrap) { return Join("note_", scrap); }

std::string Piece(int piece) { return Join("spr_drawer_note_", piece); }
std::string PlaceOf(int piece) { return Piece(piece) + "_clone"; }
// Kept apart from ScrapField: note_4 says that a scrap was gathered, note_mg_4 that a piece was
// laid.
std::string PieceField(int piece) { return Join("note_mg_", piece); }

// Serves both the end of the played clip and Restore, where the clip has not played and must jump
// to its last frame.
Step StickerGone() { return InOrder({Frame("anm_drawer_sticker", LAST_FRAME), Conceal("anm_drawer_sticker")}); }

}  // namespace

Drawer::Drawer(Level& level, Ending ending)
    : Search(level, {.name = "drawer",
                     .ending = ending,
                     .chapter = "level2",
                     .exit_room = "rm_psychologiststudy_2",
                     .gate = "gho_psychologiststudy_2_drawer",
                     .reward = "inv_address",
                     .music = false}) {}

void Drawer::Build() {
  AddThings();
  AddScraps();
  AddNote();
  // The scraps' tray stands above the words, so it is there from the start.
  Add(Hooks{.pre_open = {Call([this] {
              obj("obj_drawer_taskpanel").AttachTo(obj("obj_int_taskpanel_impl"));
              DrawPanel();
            })}});
  if (is_replay()) return;
  // The key tasks change only if the search was won, so leaving early keeps find_address open. The
  // wait comes first and holds the closing until the timer calls done.
  Add(Hooks{.close = {Await([this](Callback done) { port().TapDownTimer(TAP_BLOCK_TIME, std::move(done)); }),
                      When("win_drawer", {KeyTaskDone("find_address"), KeyTaskAdd("show_house")})}});
}

void Drawer::Restore() {
  if (IsFound("sticker")) Run({StickerGone()});
  for (int piece = 1; piece <= PIECES; ++piece) {
    if (Saved(PieceField(piece))) Run({Delete(Piece(piece)), Show(PlaceOf(piece))});
  }
  // Needed when the thirteen pieces were laid on an earlier visit, as no drop will follow to bring
  // up the address.
  OfferAddress();
}

// Numbers run from 1 to count inclusive, and field turns each into the name of a saved field.
int Drawer::CountSaved(std::string (*field)(int), int count) const {
  int saved = 0;
  for (int i = 1; i <= count; ++i) saved += Saved(field(i)) != 0;
  return saved;
}

void Drawer::DrawPanel() {
  const int gathered = CountSaved(ScrapField, SCRAPS);
  // The held piece counts from the start: no scraps gathered reads 1/13, and twelve read 13/13.
  obj("txt_drawer_taskpanel_task_counter").SetRawText(Join(PIECES - SCRAPS + gathered, "/", PIECES));
  // The words stay until the twelve things are found; then the panel asks for the remaining
  // scraps, or for the last task if none remain.
  if (finds() < SCRAPS) return;
  ShowOwnPanel();
  obj("txt_drawer_taskpanel_task_note").SetAlp(gathered < SCRAPS ? 1 : 0);
  obj("txt_drawer_taskpanel_last_task").SetAlp(gathered < SCRAPS ? 0 : 1);
}

// The things in the drawer.

void Drawer::AddThings() {
  for (const auto& [task, scrap] : THINGS) {
    Add(Task{.name = task, .state = {Enable(Scrap(scrap)), Show(Join("gfx_drawer_", scrap))}});
  }
  // It is a child of the sticker and loses its input with it, so the sticker is found once only.
  BindPress("obj_drawer_sticker_clk", {Call([this] { Press("sticker", "spr_drawer_sticker"); })});
  Add(ExtraStep{.field = "openCap",
                .object = "obj_drawer_pencilcase_clk",
                .action = {Sound("common/audio/level2/aud_open_casket"), Play("anm_drawer_pencilcase_close")},
                .state = {Frame("anm_drawer_pencilcase_close", LAST_FRAME), InputOff("obj_drawer_pencilcase_clk")}});
}

void Drawer::Press(const std::string& task, const std::string& object) {
  if (task != "sticker") return Find(task, object);
  // The strings are captured by copy because the step can run after the references passed to Press
  // have gone. The find is counted before the sticker's clip plays.
  RunLocked({Sound("common/audio/level2/aud_clk_sticker"), Call([=, this] { Find(task, object); }),
             Play("anm_drawer_sticker"), StickerGone()});
}

// The scraps.

void Drawer::AddScraps() {
  // Has no object to press: it follows the scrap fields, which the loop below adds one by one. Its
  // state turns on input for the pieces.
  ExtraStep assembly{.action = {Together({FadeIn("obj_drawer_mmg"), FadeOut("obj_drawer_objects")})},
                     .state = {Conceal("obj_drawer_objects"), Reveal("obj_drawer_mmg")}};
  for (int piece = 1; piece <= PIECES; ++piece) assembly.state.push_back(InputOn(Piece(piece)));

  for (int scrap = 1; scrap <= SCRAPS; ++scrap) {
    Add(ExtraStep{.field = ScrapField(scrap),
                  .object = Scrap(scrap),
                  .action = {InputOff(Scrap(scrap)), Sound("common/audio/level2/aud_paper_to_table"),
                             Await([this, scrap](Callback done) { FlyToPanel(scrap, std::move(done)); })},
                  .state = {Delete(Scrap(scrap)), Show(Slot(scrap))},
                  .after = {Call([this] { DrawPanel(); })}});
    assembly.follows.push_back(ScrapField(scrap));
  }
  Add(std::move(assembly));
}

// The source and its slot lie on different layers, so the flight goes by screen positions. The
// slot's fade ends at 1, no earlier than the other animations, which is why its callback deletes
// the clones. It must also call on_end, or the awaiting step would not finish.
void Drawer::FlyToPanel(int scrap, Callback on_end) {
  const Obj source = obj(Scrap(scrap)), slot = obj(Slot(scrap));
  const Obj flight = obj("anm_drawer_fx").Clone(Join("_", scrap), platform().transporter().layer());
  flight.SetVisible(true)
      .SetPlaying(true)
      .Animate(PropXy::Pos, {{0, source.ScreenPos()}, {0.8, slot.ScreenPos()}})
      .Animate(Prop::Alp, {{0, 1}, {0.8, 1}, {1, 0}});
  const Obj sparks = obj("pfx_int_taskpanel_collect").Clone(Join("_", scrap, "_fx"), ui().top());
  sparks.SetPos(source.PosIn(ui().top())).StartParticles(source);
  for (const Obj& fading : {source, sparks}) fading.Animate(Prop::Alp, {{0, 1}, {0.3, 1}, {0.9, 0}});
  slot.Animate(Prop::Alp, {{0, 0}, {0.3, 0}, {1, 1}}, [=, on_end = std::move(on_end)] {
    flight.Delete();
    sparks.Delete();
    on_end();
  });
}

// The note.

void Drawer::AddNote() {
  Task address{.name = "address", .marked = true};
  // The hints follow the order of play: twelve scraps, thirteen pairs of piece and place, then the
  // address.
  for (int scrap = 1; scrap <= SCRAPS; ++scrap) address.hint.push_back({Scrap(scrap)});
  for (int piece = 1; piece <= PIECES; ++piece) {
    address.hint.push_back({Piece(piece), PlaceOf(piece)});
    obj(Piece(piece))
        .SetDrag(true)
        .On(Trigger::DragStart, [](const Obj& carried) { carried.SetPosZ(CARRIED_DEPTH); })
        .On(Trigger::Drop, [this, piece] { DropPiece(piece); });
  }
  address.hint.push_back({"spr_drawer_address"});
  Add(std::move(address));
  BindPress("obj_drawer_address", {Call([this] { Find("address", "spr_drawer_address"); })});
}

void Drawer::DropPiece(int piece) {
  // The depth is put back inside the test, so a piece dropped off its place also comes down from
  // CARRIED_DEPTH and stays where it was let go.
  if (!obj(Piece(piece)).SetPosZ(0).Overlaps(obj(PlaceOf(piece)))) return;
  Run({Delete(Piece(piece)), Sound("common/audio/level2/aud_placing_piece_of_paper"), FadeIn(PlaceOf(piece))},
      [this, piece] {
        // Saved before the count in OfferAddress, which would otherwise see twelve after the
        // thirteenth piece.
        Save(PieceField(piece));
        OfferAddress();
      });
}

void Drawer::OfferAddress() {
  if (CountSaved(PieceField, PIECES) < PIECES) return;
  Run({Reveal("spr_drawer_address"), InputOn("obj_drawer_address"), Activate("gfx_drawer_address")});
}

}  // namespace level2
