// A cut-scene is a card: a painted moment with a line or two written under it, which takes presses only on its skip
// button. Each one has to stay long enough for a newcomer to take in the picture and then read its text calmly.
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "levels/levels.h"
#include "platform/node.h"
#include "platform/string_table.h"
#include "platform/utf8.h"
#include "support/game_test.h"

namespace {

constexpr double SECONDS_TO_TAKE_IN_THE_PICTURE = 2;
constexpr double CHARACTERS_A_SECOND = 12;
constexpr size_t A_LINE_OF_THE_STORY = 40;  // characters; fewer are a word on a label or a prop in the picture

// Something to read on a film, and the stretch of it in which the text can be read.
struct Reading {
  std::string film;
  std::string text_id;
  double from = 0;
  double to = 0;
};

// The text ids written on the pictures of the object and of all that it holds.
void CollectWriting(const Obj& object, std::vector<std::string>& text_ids) {
  if (const platform::Picture* picture = object.node()->picture) {
    for (const platform::Layer& layer : picture->layers) {
      if (layer.shape == platform::Layer::Shape::Label && layer.text_is_id) text_ids.push_back(layer.text);
    }
  }
  for (const Obj& child : object.children()) CollectWriting(child, text_ids);
}

// What each film, or frame animation played as one, gives to read: the text written on it for the whole film, after a
// moment to take the picture in, and each subtitle for its span.
void CollectReading(const Obj& object, std::vector<Reading>& readings) {
  const Kind kind = object.kind();
  if (kind == Kind::Video || kind == Kind::FrameAnimation) {
    const platform::Clip& clip = *object.node()->clip;
    std::vector<std::string> text_ids;
    CollectWriting(object, text_ids);
    for (const std::string& id : text_ids) {
      readings.push_back({object.name(), id, SECONDS_TO_TAKE_IN_THE_PICTURE, clip.frames / clip.fps});
    }
    for (const platform::SubtitleSpan& cue : clip.subtitles) {
      EXPECT_LE(cue.to * clip.fps, clip.frames) << object.name() << ": " << cue.text_id << " outlasts its film";
      readings.push_back({object.name(), cue.text_id, cue.from, cue.to});
    }
    if (!text_ids.empty()) return;
  }
  for (const Obj& child : object.children()) CollectReading(child, readings);
}

class CutSceneCardTest : public GameTest {
 protected:
  CutSceneCardTest() : GameTest(GameLevels()) {}

  // Every line of the story on the films of the level that is loaded: in its locations, and in a tree of its own.
  std::vector<Reading> Lines(std::string_view own_tree = {}) {
    std::vector<Reading> readings;
    CollectReading(platform().scene().root(), readings);
    CollectReading(obj("room_hub"), readings);
    if (!own_tree.empty()) CollectReading(obj(own_tree), readings);
    std::erase_if(readings, [this](const Reading& reading) {
      return platform::CountCharacters(platform().strings().Get(reading.text_id)) < A_LINE_OF_THE_STORY;
    });
    return readings;
  }
};

TEST_F(CutSceneCardTest, EveryCardAndSubtitleStaysLongEnoughToBeReadCalmly) {
  Launch();
  std::vector<Reading> lines = Lines("obj_intro_video");
  for (const char* chapter : {"level1", "level2", "level3", "levelext"}) {
    Jump(chapter);
    std::ranges::move(Lines(), std::back_inserter(lines));
  }
  EXPECT_GT(lines.size(), 36u);
  for (const Reading& line : lines) {
    const std::string& text = platform().strings().Get(line.text_id);
    const double seconds = static_cast<double>(platform::CountCharacters(text)) / CHARACTERS_A_SECOND;
    EXPECT_GE(line.to - line.from, seconds) << line.film << ": " << text;
  }
}

}  // namespace
