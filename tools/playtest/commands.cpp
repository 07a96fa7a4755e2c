/*
 * Finds the row of a table that fits a script command's name and number of words, and runs its
 * function on the runner's player. Rows may share a name, and the number of words then decides
 * between them. Words stay text until a row's function turns them into numbers or points. A word
 * that should be a number but is not, a command that no row fits and an expectation that does not
 * hold all end in a PlayError. Once a row has run without throwing, the relaunch check gets its
 * turn.
 */
#include "playtest/commands.h"
#include "shared/chapter_loader.h"
#include "shared/room_switcher.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <ostream>

#include "playtest/auto/autoplay.h"
#include "playtest/auto/relaunch_check.h"
#include "playtest/new_game.h"
#include "playtest/query.h"
#include "playtest/script.h"
#include "playtest/solvers/solver.h"

namespace playtest {

namespace {

using Words = std::span<const std::string>;

// Printed numbers are rounded, so that is as close as a script can come.
constexpr double TOLERANCE = 0.001;

// Takes the word only as a whole: from_chars stops at the "p" of "12px", short of the end, so that
// gives nothing, as an empty word does. It does read "inf" and "nan", which isfinite then turns
// away.
std::optional<double> AsNumber(const std::string& word) {
  double number = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, number);
  return stop == end && error == std::errc() && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

// For arguments that have to be numbers. Expect asks AsNumber itself, because plain text is a
// valid answer there.
double Number(const std::string& word) {
  if (const auto number = AsNumber(word)) return *number;
  throw PlayError("expected a number, not \"" + word + "\"");
}

// Reads two words without counting them; the row's Takes has done that before its function runs.
Vec2 Point(Words words) { return {Number(words[0]), Number(words[1])}; }

std::string Sentence(Words words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

// Goto closes every sub-room even when the room is already up, so it is called only for a change
// of room.
void BeIn(Player& player, std::string_view room) {
  if (player.level().room().shown() != room) player.Goto(room);
}

// A chapter's start room may have no way out once its part of the story is over.
void JumpToFlag(ScriptRunner& runner, Words words) {
  Player& player = runner.player();
  // The level is asked for its table only after the jump, which may have replaced it.
  player.Jump(words[0], words[1]);
  const auto& rows = player.level().chapter().progress_names_room();
  const std::string room = std::ranges::find(rows, words[1], &ProgressRule::flag)->room;
  // Where the row's room is not a location of this level, the player stays where the jump ended.
  if (player.level().FindLocation(room)) BeIn(player, room);
}

// Writes the line in the form that Expect reads, so a printed line with "expect" before it is a
// check.
void Print(ScriptRunner& runner, Words words) {
  const std::string answer = Query(runner.player(), words);
  runner.out() << Sentence(words) << " = " << answer << std::endl;
}

// Splits at the first word that is "=" alone, so the sign needs spaces around it: "expect a b = c
// d" queries "a b" and compares the answer with "c d". Nothing after the sign expects an empty
// answer.
void Expect(ScriptRunner& runner, Words words) {
  const auto equals = std::ranges::find(words, "=");
  if (equals == words.end()) throw PlayError("usage: expect WHAT = VALUE");
  const std::string expected = Sentence({equals + 1, words.end()});
  const std::string found = Query(runner.player(), {words.begin(), equals});
  const auto expected_number = AsNumber(expected), found_number = AsNumber(found);
  // The tolerance counts only when both sides are numbers, so 0.333 meets 0.3333; otherwise the
  // texts must be equal to the letter.
  if (expected_number && found_number ? std::abs(*expected_number - *found_number) <= TOLERANCE : found == expected) {
    return;
  }
  throw PlayError(Join("expected \"", expected, "\", but found \"", found, "\""));
}

// Play is a template argument because a row holds a plain function pointer, which could not carry
// it along.
template <auto Play>
void PlayUntil(ScriptRunner& runner, Words words) {
  Play(runner.player(), runner.onlookers(), words.empty() ? "" : words[0]);
}

// With --relaunch, an action is left to finish and then checked.
void AfterCommand(ScriptRunner& runner, std::string_view name) {
  // Commands that are not listed, such as goto and wait, are not compared. The self-playing ones
  // are handed the onlookers directly instead.
  constexpr std::string_view ACTIONS[] = {"click", "drag", "key", "solve", "dismiss", "settle"};
  RelaunchCheck* check = runner.onlookers().relaunch_check;
  // Without a check the game is not settled either, so a plain run keeps the script's own timing.
  if (!check || std::ranges::count(ACTIONS, name) == 0) return;
  runner.player().Settle();
  check->Compare();
}

struct Command {
  std::string_view name;
  std::string_view arguments;  // one word each; with "..." the last stands for one or more
  void (*run)(ScriptRunner& runner, Words words);

  // Counts the names by the spaces between them: "X Y" has one and takes exactly two words,
  // "TEXT..." has none and takes one or more.
  bool Takes(size_t count) const {
    const size_t named = arguments.empty() ? 0 : std::ranges::count(arguments, ' ') + 1;
    return arguments.ends_with("...") ? count >= named : count == named;
  }
};

// Rows of one name must differ in the number of words they take, since the first that fits wins:
// drag goes to an object with two words and by an offset with three. A relative include path
// starts at the project root, not at the including script.
constexpr Command COMMANDS[] = {
    {"launch", "", [](ScriptRunner& runner, Words) { runner.player().Launch(); }},
    {"new", "", [](ScriptRunner& runner, Words) { StartNewGame(runner.player()); }},
    {"relaunch", "", [](ScriptRunner& runner, Words) { runner.player().Relaunch(); }},
    {"jump", "CHAPTER", [](ScriptRunner& runner, Words words) { runner.player().Jump(words[0]); }},
    {"jump", "CHAPTER FLAG", JumpToFlag},
    {"goto", "ROOM", [](ScriptRunner& runner, Words words) { BeIn(runner.player(), words[0]); }},
    {"click", "NAME", [](ScriptRunner& runner, Words words) { runner.player().Click(words[0]); }},
    {"click", "X Y", [](ScriptRunner& runner, Words words) { runner.player().Click(Point(words)); }},
    {"hover", "NAME", [](ScriptRunner& runner, Words words) { runner.player().Hover(words[0]); }},
    {"hover", "X Y", [](ScriptRunner& runner, Words words) { runner.player().Hover(Point(words)); }},
    {"drag", "NAME TARGET", [](ScriptRunner& runner, Words words) { runner.player().Drag(words[0], words[1]); }},
    {"drag", "NAME DX DY",
     [](ScriptRunner& runner, Words words) { runner.player().Drag(words[0], Point(words.subspan(1))); }},
    {"key", "NAME", [](ScriptRunner& runner, Words words) { runner.player().Key(words[0]); }},
    {"type", "TEXT...", [](ScriptRunner& runner, Words words) { runner.player().Type(Sentence(words)); }},
    {"wait", "SECONDS", [](ScriptRunner& runner, Words words) { runner.player().Wait(Number(words[0])); }},
    {"settle", "", [](ScriptRunner& runner, Words) { runner.player().Settle(); }},
    {"solve", "", [](ScriptRunner& runner, Words) { Solve(runner.player()); }},
    {"dismiss", "", [](ScriptRunner& runner, Words) { Pilot(runner.player(), {}, Temper::Steady).Calm(); }},
    {"follow-hints", "", PlayUntil<FollowHints>},
    {"follow-hints", "FLAG", PlayUntil<FollowHints>},
    {"roam", "", PlayUntil<Roam>},
    {"roam", "FLAG", PlayUntil<Roam>},
    {"mash", "SECONDS",
     [](ScriptRunner& runner, Words words) { Mash(runner.player(), runner.onlookers(), Number(words[0])); }},
    {"print", "WHAT...", Print},
    {"expect", "WHAT=VALUE...", Expect},
    {"shot", "FILE", [](ScriptRunner& runner, Words words) { runner.player().Shot(words[0]); }},
    {"include", "FILE", [](ScriptRunner& runner, Words words) { runner.RunFile(ProjectRoot() / words[0]); }},
};

}  // namespace

void RunCommand(ScriptRunner& runner, const std::string& name, Words arguments) {
  std::string usage;
  for (const Command& command : COMMANDS) {
    if (command.name != name) continue;
    if (command.Takes(arguments.size())) {
      command.run(runner, arguments);
      return AfterCommand(runner, name);
    }
    // Gathers each row that has the name but not the count: "click" with three words gives "usage:
    // click NAME, or click X Y". If the text is still empty after the loop, no row had the name.
    usage += Join(usage.empty() ? "usage: " : ", or ", name, " ", command.arguments);
  }
  throw PlayError(usage.empty() ? "there is no command \"" + name + "\"" : usage);
}

}  // namespace playtest
