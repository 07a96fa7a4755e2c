/*
 * Runs a search through four folders in turn, with progress worked out from the number of finds
 * plus the saved "open_folder". A press leads to ClkFolder(), which opens the folder, saves its
 * number and lets its objects take input. After a find, AfterFind() rewrites the count, and when
 * the folder is complete it also closes it and offers the next. Restore() rebuilds the same
 * picture from the finds and the saved number, so the two routes must agree.
 */
#include "levels/levelext/ho_evidence_4/evidence.h"

#include "platform/random.h"

namespace levelext {
namespace {

using namespace kit;

constexpr int FOLDERS = 4;
constexpr int OBJECTS = 5;  // in each folder

struct Slide {
  Vec2 from;
  Vec2 to;
};
// A closed folder is pulled out a little before it opens.
constexpr Slide DELTA[FOLDERS] = {
    {{871, 263}, {894, 240}}, {{412, 558}, {399, 556}}, {{381, 263}, {360, 181}}, {{706, 447}, {700, 446}}};

constexpr double CARD_AWAY = 200;
constexpr double CARD_TIME = 0.5;
constexpr double COUNT_FADE = 0.2;
// A found object's picture on the task panel stays faintly visible instead of vanishing.
constexpr double FOUND_ALPHA = 0.2;
constexpr double ENDING_LOCK = 2;

std::string TaskName(int folder, int object) { return Join("photo_", folder, "_object_", object); }
std::string Opened(int folder) { return Join("obj_evidence_4_photo_", folder); }
std::string Closed(int folder) { return Join("spr_evidence_4_photo_", folder, "_mini"); }
std::string PressArea(int folder) { return Join("obj_evidence_4_photo_", folder, "_clk"); }
std::string Card(int folder) { return Join("obj_evidence_4_taskpanel_task_", folder); }
std::string Count(int folder) { return Join("txt_evidence_4_taskpanel_task_", folder, "_count"); }

// Scale and shadow share the same values, so 0 to 1 opens a folder and 1 to 0 closes it.
Step Zoom(int folder, double from, double to) {
  return Together({Animate(Opened(folder), PropXy::Scale, {{0, {from, from}}, {FADE, {to, to}}}),
                   Animate("spr_evidence_4_back_shadow", Prop::Alp, {{0, from}, {FADE, to}})});
}

Step SlideCard(int folder, double from, double to) {
  return Animate(Card(folder), Prop::PosY, {{0, from}, {CARD_TIME, to}});
}

}  // namespace

Evidence::Evidence(Level& level, Ending ending)
    : Search(level, {.name = "evidence_4",
                     .ending = ending,
                     .chapter = "levelext",
                     .exit_room = "rm_psychologiststudy_4",
                     .gate = "gho_psychologiststudy_4_evidence_4",
                     .next_room = "rm_psychologiststudy_4",
                     .display = TaskDisplay::OwnPanel,
                     .ambience = "common/audio/levelext/aud_evidence_4_env"}) {}

void Evidence::Build() {
  for (int folder = 1; folder <= FOLDERS; ++folder) {
    BindPress(PressArea(folder), {Call([this, folder] { ClkFolder(folder); })});
    for (int object = 1; object <= OBJECTS; ++object) {
      const std::string task = TaskName(folder, object);
      Add(Task{.name = task, .state = {Set("spr_evidence_4_taskpanel_" + task, Prop::Alp, FOUND_ALPHA)}});
    }
  }
  Run({Pulse("spr_evidence_4_light_add", Prop::Alp, {{0, 1}, {0.6, 0.5}, {1.6, 1}})});
}

// With 0 to 4 finds this is 1, with 5 it is 2, and with all 20 it is 5, one past the last folder.
// The sum holds only while the folders are completed in order.
int Evidence::Current() const { return finds() / OBJECTS + 1; }

std::vector<std::string> Evidence::Missing(int folder) const {
  std::vector<std::string> objects;
  for (int object = 1; object <= OBJECTS; ++object) {
    if (!IsFound(TaskName(folder, object))) objects.push_back("spr_evidence_4_" + TaskName(folder, object));
  }
  return objects;
}

void Evidence::Restore() {
  const int folder = Current();
  // With 12 finds the current folder is 3, so closed folders 1 and 2 go.
  for (int done = 1; done < folder; ++done) obj(Closed(done)).Delete();
  OfferFolder();
  // After the last find Current() is 5 and the saved folder 4, so this return also keeps DELTA
  // from being read past its end.
  if (!IsOpen()) return;
  obj(Closed(folder)).SetPos(DELTA[folder - 1].to);
  obj(Opened(folder)).SetScale(1);
  obj(Card(folder)).SetPosY(0);
  obj("spr_evidence_4_back_shadow").SetAlp(1);
  SetObjects(folder);
}

void Evidence::OfferFolder() {
  const bool any_left = Current() <= FOLDERS;
  obj("txt_evidence_4_folder").SetParam(0, Join(Current())).SetAlp(any_left ? 1 : 0);
  if (any_left) obj(PressArea(Current())).SetInput(true);
}

void Evidence::ClkFolder(int folder) {
  const Step rustle = Sound("common/audio/aud_paper_open");
  const Slide& slide = DELTA[folder - 1];
  RunLocked({rustle, Move(Closed(folder), slide.from, slide.to), rustle, Zoom(folder, 0, 1), Call([this, folder] {
               // Saved only after the zoom; until then IsOpen() is false and a restore shows the
               // folder closed.
               Save("open_folder", folder);
               SetObjects(folder);
             }),
             SlideCard(folder, CARD_AWAY, 0)});
}

void Evidence::SetObjects(int folder) {
  obj(PressArea(folder)).SetInput(false);
  for (const std::string& object : Missing(folder)) obj(object).SetInput(true);
  ShowCount(folder);
}

void Evidence::ShowCount(int folder) { obj(Count(folder)).SetRawText(Join(std::ssize(Missing(folder)))); }

// A quick second find takes over the count's fade, and with it the writing of the number.
void Evidence::AfterFind(const std::string&) {
  // The saved number is used because Current() has moved on once a folder's last find is counted:
  // at 10 finds it gives 3, while the count to rewrite and the folder to close are still 2.
  const int folder = Saved("open_folder");
  const Step recount = InOrder({FadeOut(Count(folder), COUNT_FADE), Call([this, folder] { ShowCount(folder); }),
                                FadeIn(Count(folder), COUNT_FADE)});
  IsOpen() ? Run({recount}) : RunLocked({recount, ChangeFolder(folder)});
}

Step Evidence::ChangeFolder(int folder) {
  return InOrder({Meanwhile({SlideCard(folder, 0, CARD_AWAY)}), Sound("common/audio/aud_paper_close"),
                  Call([this] { OfferFolder(); }), Together({Zoom(folder, 1, 0), FadeOut(Closed(folder))})});
}

bool Evidence::HoHintShow() {
  if (IsWon()) {
    ShowHint({});
  } else if (IsOpen()) {
    // An open folder is the current one and so has at least one object missing, which keeps the
    // range for the random index from being empty.
    const std::vector<std::string> objects = Missing(Current());
    ShowHint({objects[platform().random().Int(0, static_cast<int>(objects.size()) - 1)]});
  } else {
    ShowHint({PressArea(Current())});
  }
  return true;
}

bool Evidence::EndStory() {
  Run({LockFor(ENDING_LOCK)});
  return Search::EndStory();
}

}  // namespace levelext
