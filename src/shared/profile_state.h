#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/fields.h"

// Everything that is saved for one player. A load replaces it whole: fetch from it at each use and keep no reference.

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

enum class GameMode { Casual, Advanced, Hardcore, Custom };
constexpr auto EnumNames(GameMode) { return std::array{"casual", "advanced", "hardcore", "custom"}; }

// The main story, the bonus chapter and the mystery room.
enum class ProgressType { Std, Ext, Scr };
constexpr auto EnumNames(ProgressType) { return std::array{"std", "ext", "scr"}; }

// One find of a search: an object of a task, or a placed item and its target.
struct FoundEntry {
  std::string task;
  std::string item;
  std::string object;

  friend bool operator==(const FoundEntry&, const FoundEntry&) = default;

  void Fields(auto& field) {
    field("task", task);
    field("item", item);
    field("object", object);
  }
};

// Its position is relative to the target, or to the tutorial box when there is none.
struct TutorialArrow {
  double pos_x = 0;
  double pos_y = 0;
  double ang = 0;
  std::string target;

  friend bool operator==(const TutorialArrow&, const TutorialArrow&) = default;

  void Fields(auto& field) {
    field("pos_x", pos_x);
    field("pos_y", pos_y);
    field("ang", ang);
    field("target", target);
  }
};

struct TutorialPage {
  bool shown = false;
  bool noskip = false;  // shows even after the player has declined the tutorial
  double posx = 0;
  double posy = 0;
  std::vector<TutorialArrow> arrows;

  friend bool operator==(const TutorialPage&, const TutorialPage&) = default;

  void Fields(auto& field) {
    field("shown", shown);
    field("noskip", noskip);
    field("posx", posx);
    field("posy", posy);
    field("arrows", arrows);
  }
};

enum class TutorialAnswer { Normal, Declined, SkipAll };
constexpr auto EnumNames(TutorialAnswer) { return std::array{"normal", "declined", "skipall"}; }

struct TutorialState {
  TutorialAnswer no = TutorialAnswer::Normal;
  std::string currentpage = "tutorial_page_1";
  ByName<TutorialPage> pages;

  friend bool operator==(const TutorialState&, const TutorialState&) = default;

  void Fields(auto& field) {
    field("no", no);
    field("currentpage", currentpage);
    field("pages", pages);
  }
};

// The clock of a timed replay, in seconds.
struct ReplayClock {
  double set_time = 0;
  double time = 0;
  double extra = 0;

  friend bool operator==(const ReplayClock&, const ReplayClock&) = default;

  void Fields(auto& field) {
    field("default", set_time);
    field("time", time);
    field("extra", extra);
  }
};

// The record of one progress flag. The fields after `start` matter to searches and puzzles only.
struct ProgressEntry {
  bool done = false;
  bool start = false;
  std::vector<FoundEntry> found;
  ByName<bool> unmark;  // tasks hidden behind an extra step, and whether that step is done
  bool hint_clk = false;
  bool skip_clk = false;
  bool gotozz = false;  // the owning room reopens the puzzle's zone once
  double time_passing = 0;
  std::optional<double> skiptimer;     // share of the skip recharge still to run
  std::optional<TutorialState> state;  // of "see_tutorial" only
  std::optional<ReplayClock> timer;    // of a replay that shows the timer gauge
  bool visor = false;                  // of a room's "opn_": the visor has been used there
  platform::Value own;                 // the location's own fields, through Load and Store

  friend bool operator==(const ProgressEntry&, const ProgressEntry&) = default;

  // Nothing when none are stored, they have the wrong shape, or the struct's Valid() refuses them.
  template <class Saved>
  std::optional<Saved> Load() const {
    Saved saved{};
    if (own.empty() || !platform::FromValue(own, saved)) return std::nullopt;
    if constexpr (requires { saved.Valid(); }) {
      if (!saved.Valid()) return std::nullopt;
    }
    return saved;
  }

  template <class Saved>
  void Store(const Saved& saved) {
    own = platform::ToValue(saved);
  }

  void Fields(auto& field) {
    field("done", done);
    field("start", start);
    field("found", found);
    field("unmark", unmark);
    field("hint_clk", hint_clk);
    field("skip_clk", skip_clk);
    field("gotozz", gotozz);
    field("time_passing", time_passing);
    field("skiptimer", skiptimer);
    field("state", state);
    field("timer", timer);
    field("visor", visor);
    field("own", own);
  }
};

struct Diary {
  int last_page = 0;
  int current = 0;

  friend bool operator==(const Diary&, const Diary&) = default;

  void Fields(auto& field) {
    field("last_page", last_page);
    field("current", current);
  }
};

struct ProgressCommon {
  bool gamestart = false;
  bool gamewin = false;
  std::string chapter;
  std::string currentroom;  // the room to resume in; empty for the chapter's start room
  double hinttimer = 0;     // share of the hint recharge still to run
  Diary diary;
  // The item bar from left to right, as play last left it. Rebuilding the bar from the flags takes them in the order
  // of the story, which need not be the order in which they were taken. A save from before it was kept has none.
  std::optional<std::vector<std::string>> inventory;

  friend bool operator==(const ProgressCommon&, const ProgressCommon&) = default;

  void Fields(auto& field) {
    field("gamestart", gamestart);
    field("gamewin", gamewin);
    field("chapter", chapter);
    field("currentroom", currentroom);
    field("hinttimer", hinttimer);
    field("diary", diary);
    field("inventory", inventory);
  }
};

// The freezing gauge of the main story.
struct MaskRecord {
  bool game = false;  // set up for the current chapter
  bool gamemode_mask = false;
  bool clk_switch = false;  // the player has switched it off at least once
  bool mask_off = false;
  int index = 0;                   // the gauge's step, 1 (coldest) to 5
  int number = 0;                  // the freezing step, 1 to 4
  std::vector<std::string> found;  // warm cloths taken
  std::vector<std::string> down;   // items that have lowered the gauge

  friend bool operator==(const MaskRecord&, const MaskRecord&) = default;

  void Fields(auto& field) {
    field("game", game);
    field("gamemode_mask", gamemode_mask);
    field("clk_switch", clk_switch);
    field("mask_off", mask_off);
    field("index", index);
    field("number", number);
    field("found", found);
    field("down", down);
  }
};

struct ProgressSlot {
  ProgressCommon common;
  ByName<ProgressEntry> flags;
  MaskRecord mask;

  friend bool operator==(const ProgressSlot&, const ProgressSlot&) = default;

  void Fields(auto& field) {
    field("common", common);
    field("flags", flags);
    field("mask", mask);
  }
};

struct ProgressSlots {
  std::array<ProgressSlot, 3> slots;

  friend bool operator==(const ProgressSlots&, const ProgressSlots&) = default;

  ProgressSlot& operator[](ProgressType type) { return slots[static_cast<size_t>(type)]; }
  const ProgressSlot& operator[](ProgressType type) const { return slots[static_cast<size_t>(type)]; }

  void Fields(auto& field) {
    for (size_t i = 0; i < slots.size(); ++i) field(EnumNames(ProgressType{})[i], slots[i]);
  }
};

// The switches of the custom difficulty, and its two recharge times in seconds.
struct CustomMode {
  bool skip = true;
  bool hint = true;
  bool cursor = true;
  bool plus_inv = true;
  bool sparkle_area = true;
  bool tutorial = true;
  bool tasks = true;
  bool text = true;
  bool sparkle_ho = true;
  double hint_value = 60;
  double skip_value = 60;

  friend bool operator==(const CustomMode&, const CustomMode&) = default;

  void Fields(auto& field) {
    field("skip", skip);
    field("hint", hint);
    field("cursor", cursor);
    field("plus_inv", plus_inv);
    field("sparkle_area", sparkle_area);
    field("tutorial", tutorial);
    field("tasks", tasks);
    field("text", text);
    field("sparkle_ho", sparkle_ho);
    field("hint_value", hint_value);
    field("skip_value", skip_value);
  }
};

struct Project {
  std::string name;
  std::string version;

  friend bool operator==(const Project&, const Project&) = default;

  void Fields(auto& field) {
    field("name", name);
    field("version", version);
  }
};

struct AchievementRecord {
  ByName<int> count;
  ByName<bool> done;
  std::vector<std::string> win_secretroom_objects_name;  // the replays that have been counted

  friend bool operator==(const AchievementRecord&, const AchievementRecord&) = default;

  void Fields(auto& field) {
    field("count", count);
    field("done", done);
    field("win_secretroom_objects_name", win_secretroom_objects_name);
  }
};

// Room collectibles. A name is the chapter and the number: "1_3".
struct CollectRecord {
  std::vector<std::string> objects_name;
  ByName<bool> done;

  friend bool operator==(const CollectRecord&, const CollectRecord&) = default;

  void Fields(auto& field) {
    field("objects_name", objects_name);
    field("done", done);
  }
};

struct MorphRecord {
  int objects_count = 0;
  std::vector<std::string> objects_name;

  friend bool operator==(const MorphRecord&, const MorphRecord&) = default;

  void Fields(auto& field) {
    field("objects_count", objects_count);
    field("objects_name", objects_name);
  }
};

struct PhotoFragmentRecord {
  ByName<bool> done;
  int cookies = 1;

  friend bool operator==(const PhotoFragmentRecord&, const PhotoFragmentRecord&) = default;

  void Fields(auto& field) {
    field("done", done);
    field("cookies", cookies);
  }
};

struct PhoneRecord {
  std::vector<std::string> contacts;

  friend bool operator==(const PhoneRecord&, const PhoneRecord&) = default;

  void Fields(auto& field) { field("contacts", contacts); }
};

struct ProfileState {
  std::optional<Project> project;
  GameMode gamemode = GameMode::Casual;
  CustomMode gamemode_custom;
  bool inventory_autohide = false;
  ProgressType currentprogress = ProgressType::Std;
  ProgressSlots progress;

  // These four outlast a story reset.
  AchievementRecord achievements;
  CollectRecord collect;
  MorphRecord morph;
  PhotoFragmentRecord collectibles2;

  ByName<int> bbt;         // caption id to variant number
  ByName<int> wrongapply;  // caption id to the variant shown last
  std::string task_current = "none";
  int strategy_guide_page = -1;  // -1 is the table of contents
  bool bonusunlock = false;      // the unlock notices have been shown
  bool secretunlock = false;
  bool is_scr = false;  // the next menu start opens the extras
  PhoneRecord phone;
  bool cheater = false;  // the cheat panel colours its flags by kind

  friend bool operator==(const ProfileState&, const ProfileState&) = default;

  ProgressSlot& current_slot() { return progress[currentprogress]; }
  const ProgressSlot& current_slot() const { return progress[currentprogress]; }

  void Fields(auto& field) {
    field("project", project);
    field("gamemode", gamemode);
    field("gamemode_custom", gamemode_custom);
    field("inventory_autohide", inventory_autohide);
    field("currentprogress", currentprogress);
    field("progress", progress);
    field("achievements", achievements);
    field("collect", collect);
    field("morph", morph);
    field("collectibles2", collectibles2);
    field("bbt", bbt);
    field("wrongapply", wrongapply);
    field("task_current", task_current);
    field("strategy_guide_page", strategy_guide_page);
    field("bonusunlock", bonusunlock);
    field("secretunlock", secretunlock);
    field("is_scr", is_scr);
    field("phone", phone);
    field("cheater", cheater);
  }
};
