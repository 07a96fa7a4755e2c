#include "playtest/script.h"

#include <fstream>
#include <sstream>

#include "playtest/auto/relaunch_check.h"
#include "playtest/commands.h"

namespace playtest {

namespace {

// A script that includes itself would otherwise run until the stack is full.
constexpr int MAX_OPEN_FILES = 16;

// A comment runs from a word that begins with "#" to the end of the line.
std::vector<std::string> WordsOf(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream stream(line);
  for (std::string word; stream >> word && !word.starts_with('#');) words.push_back(word);
  return words;
}

}  // namespace

void ScriptRunner::Run(std::istream& script, const std::string& name) {
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    ++number;
    const auto words = WordsOf(line);
    if (words.empty()) continue;
    try {
      RunCommand(*this, words.front(), std::span(words).subspan(1));
      player_.CheckFaults();
    } catch (const std::exception& error) {
      throw PlayError(Join(name, ":", number, ": ", line, "\n", error.what()));
    }
  }
}

void ScriptRunner::RunFile(const std::filesystem::path& file) {
  std::ifstream script(file);
  if (!script || std::filesystem::is_directory(file)) throw PlayError("cannot read " + file.string());
  if (open_files_ == MAX_OPEN_FILES) throw PlayError("the includes are nested too deeply");
  if (onlookers_.relaunch_check) onlookers_.relaunch_check->Begin(file);
  ScriptRunner nested = *this;
  ++nested.open_files_;
  nested.Run(script, file.string());
}

}  // namespace playtest
