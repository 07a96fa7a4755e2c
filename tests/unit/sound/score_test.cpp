/*
 * Feeds small scores, written as text, through ReadScore and Scores::Load, and checks what comes
 * out: the key, time and loudness of the notes, the settings of the parts, the loop point and the
 * wording of complaints. Most tests put a common head before a short body, then turn the resulting
 * stream of note starts and ends back into whole notes, so that the expected values can be listed
 * in playing order. The later tests write pages into temporary folders, which must be complete
 * before they are loaded, and check the paths by which pieces are found.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>

#include "platform/load_error.h"
#include "playtest/temp_dir.h"
#include "sound/score.h"

namespace sound {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::Pointwise;

// At 120 a quarter lasts half a second.
constexpr std::string_view HEAD = "tempo 120\npart p program 1\npart q program 33 octave 2\npart kit drums\n";

Score Read(std::string_view body, std::string_view head = HEAD) {
  return ReadScore(std::string(head) + std::string(body), "piece.score", "piece");
}

// Start and length are in seconds, as are the event times they are worked out from.
struct Sounded {
  double start = 0;
  double length = 0;
  int key = 0;
  int velocity = 0;
  int channel = 0;
};

// The notes of a score, each from its start to its end, in order of start and key.
std::vector<Sounded> Notes(const Score& score) {
  // Every event that is not a NoteOn is taken as an end, and closes the earliest open note of the
  // same key and channel. The channel has to match too, since two parts may hold the same key at
  // once.
  std::vector<Sounded> notes;
  std::vector<MusicEvent> open;
  for (auto& event : score.events) {
    if (event.kind == MusicEvent::Kind::NoteOn) {
      open.push_back(event);
      continue;
    }
    auto on = std::find_if(open.begin(), open.end(),
                           [&](auto& o) { return o.key == event.key && o.channel == event.channel; });
    // An EXPECT rather than an ASSERT, because gtest's fatal checks can only return from functions
    // without a result. The next line therefore has to skip the event itself, or `on` would be
    // read past the end of the list.
    EXPECT_NE(on, open.end()) << "an end of a note that was not started";
    if (on == open.end()) continue;
    notes.push_back({on->time, event.time - on->time, on->key, on->velocity, on->channel});
    open.erase(on);
  }
  EXPECT_TRUE(open.empty()) << "notes that never end";
  // Notes of a chord start together and so come out from the lowest up, in whatever order their
  // events were. Notes of equal start and key in different channels have no settled order among
  // themselves, so expectations pick a channel where that matters.
  std::sort(notes.begin(), notes.end(),
            [](auto& a, auto& b) { return std::tie(a.start, a.key) < std::tie(b.start, b.key); });
  return notes;
}

// Channel 0 belongs to the first part of the head, p, and channel 1 to q. Drums are on channel 9.
std::vector<int> Keys(const Score& score, int channel = 0) {
  std::vector<int> keys;
  for (auto& note : Notes(score))
    if (note.channel == channel) keys.push_back(note.key);
  return keys;
}

// Takes in every channel, so it suits scores in which one part alone has notes.
std::vector<double> Starts(const Score& score) {
  std::vector<double> starts;
  for (auto& note : Notes(score)) starts.push_back(note.start);
  return starts;
}

// Plain c is key 60. A written accidental replaces the key's own and is not added to it: in F
// sharp major e' is already sharp at 77, and e# is 65, one above the natural e of 64. The natural
// sign works the same way, so that an' in B flat mixolydian gives 81 where a' gives 80.
TEST(Score, PitchesFollowTheKeyOctaveMarksAndAccidentals) {
  struct Case {
    std::string_view key;
    std::string_view notes;
    std::vector<int> keys;
  } cases[] = {
      {"c major", "c d e f g a b c'", {60, 62, 64, 65, 67, 69, 71, 72}},
      {"d minor", "d e f g a b c' d'", {62, 64, 65, 67, 69, 70, 72, 74}},
      {"d minor", "bn b# c#' cb g, e'' o3 c d", {71, 72, 73, 59, 55, 88, 48, 50}},
      {"f# major", "f g a b c' d' e' e#", {66, 68, 70, 71, 73, 75, 77, 65}},
      {"e dorian", "e f g a b c' d' c#'", {64, 66, 67, 69, 71, 73, 74, 73}},
      {"bb mixolydian", "b c' d' e' f' g' a' an'", {70, 72, 74, 75, 77, 79, 80, 81}},
  };
  for (auto& [key, notes, keys] : cases) {
    std::string body = "key " + std::string(key) + "\nsection A\np: " + std::string(notes) + " |\nform A\n";
    EXPECT_THAT(Keys(Read(body)), ElementsAreArray(keys)) << key << ": " << notes;
  }
}

// A note without a value takes the one before it, so d lasts an eighth like c8. A tie adds to the
// first note's length and starts no new one: a2~ and a4 make one note of 1 + 0.5 seconds, and the
// tied chord sounds for 0.5 + 2.
TEST(Score, ValuesDotsTripletsAndTiesSetWhenNotesStartAndEnd) {
  Score score = Read("section A\np: c8 d e4. f8 b4 | g8t g g g4 a2~ | a4 r2 [c e g]4~ | [c e g]1 |\nform A\n");
  auto notes = Notes(score);
  std::vector<double> starts, lengths;
  for (auto& note : notes) starts.push_back(note.start), lengths.push_back(note.length);
  // Three triplet eighths share a quarter's half second, so each lasts 0.5 / 3 = 1/6 of a second.
  const double third = 1.0 / 6;
  // Sixths have no exact binary form, so these sums are compared with a little slack.
  EXPECT_THAT(starts, Pointwise(DoubleNear(1e-9),
                                {0.0, 0.25, 0.5, 1.25, 1.5, 2.0, 2 + third, 2 + 2 * third, 2.5, 3.0, 5.5, 5.5, 5.5}));
  EXPECT_THAT(lengths,
              Pointwise(DoubleNear(1e-9), {0.25, 0.25, 0.75, 0.25, 0.5, third, third, third, 0.5, 1.5, 2.5, 2.5, 2.5}));
  EXPECT_DOUBLE_EQ(score.length, 8);
}

// A pattern is written as if over C with a major seventh: c stands for the root, e for the third,
// g for the fifth and b for the seventh. The root is set where it lies nearest to 60, so G goes
// down to 55 and F up to 65. Each chord here lasts half a bar, just the pattern's four eighths, so
// every %up covers two chords.
TEST(Score, PatternsTakeTheChordsToneForTone) {
  Score score = Read(
      "pattern up: c8 e g b\n"
      "section A\n"
      "chords: | Am G7 | C/E Bdim | C/G F/E |\n"
      "p: %up*3\n"
      "q: c1 | c1 | c1 |\n"
      "form A\n");
  EXPECT_THAT(Keys(score), ElementsAre(57, 60, 64, 69,    // Am, the root a little down, the seventh its octave
                                       55, 59, 62, 65,    // G7, with its own seventh
                                       64, 64, 67, 72,    // C over E: the lowest root gives way to the bass
                                       59, 62, 65, 71,    // Bdim, with its flat fifth
                                       55, 64, 67, 72,    // the nearer G is below
                                       64, 69, 72, 77));  // and the nearer E too
  // An added ninth or sixth takes the seventh's place.
  Score added = Read("pattern up: c8 e g b\nsection A\nchords: | Dadd9 Emadd9 | F6 Gm6 |\np: %up*2\nform A\n");
  // The ninth lies 14 semitones above the root, 62 to 76 for D, and the sixth lies 9 above it, 65
  // to 74 for F.
  EXPECT_THAT(Keys(added), ElementsAre(62, 66, 69, 76, 64, 67, 71, 78, 65, 69, 72, 74, 55, 58, 62, 64));
}

TEST(Score, ASecondChordsLineGoesOnFromTheFirst) {
  Score score = Read(
      "pattern held: c1\n"
      "section A\n"
      "chords: | F | G |\n"
      "chords: | _ A | Bb |\n"
      "p: %held*4\n"
      "form A\n");
  EXPECT_THAT(Keys(score), ElementsAre(65, 55, 55, 57, 58)) << "G is held into the next line's first bar";
  // The held G sounds again at 4, because the pattern is a bar long and starts over there. That
  // note is then cut after one second, where A comes in halfway through the bar.
  EXPECT_THAT(Starts(score), ElementsAre(0, 2, 4, 5, 6));
  EXPECT_DOUBLE_EQ(score.length, 8);
}

// A bar is shared evenly among its entries, so F and its `_` take a beat each and the two `-` are
// silent beats. Em lasts four beats and the short pattern two, so it plays twice.
TEST(Score, APatternRestartsAtEachChordRepeatsWhileItLastsAndIsCutWhereItEnds) {
  Score score = Read(
      "pattern long: c4. g4. c'4\n"
      "pattern short: c4 g\n"
      "section A\n"
      "chords: | F _ - - | Dm | Em |\n"
      "p: %long*2 | %short |\n"
      "form A\n");
  EXPECT_THAT(Keys(score), ElementsAre(65, 72, 62, 69, 74, 64, 71, 64, 71));
  EXPECT_THAT(Starts(score), ElementsAre(0, 0.75, 2, 2.75, 3.5, 4, 4.5, 5, 5.5));
  auto notes = Notes(score);
  EXPECT_DOUBLE_EQ(notes[1].length, 0.25) << "two beats of F cut its second note short, and rest after it";
  EXPECT_DOUBLE_EQ(notes[0].length, 0.75);
}

// A shift counts semitones and applies to each repeat: q's octave 2 puts c at 36, and -12 brings
// it to 24. The o5 stays in force after the phrase, so the e in brackets is 76. Both lines fill
// two bars before their one bar line, which is allowed as long as the bars are whole.
TEST(Score, PhrasesTransposeRepeatAndTakeTheOctaveWhereTheyArePlayed) {
  Score score = Read(
      "phrase turn: c8 d\n"
      "section A\n"
      "p: @turn @turn+2*2 o5 @turn (e4)*2 r2 |\n"
      "q: @turn-12*4 r1 |\n"
      "form A\n");
  EXPECT_THAT(Keys(score, 0), ElementsAre(60, 62, 62, 64, 62, 64, 72, 74, 76, 76));
  EXPECT_THAT(Keys(score, 1), ElementsAre(24, 26, 24, 26, 24, 26, 24, 26));
}

TEST(Score, DynamicsAndHairpinsShapeVelocities) {
  Score score = Read("section A\np: !p c4 !< d e f | !f g !> a b^ !pp c' |\nform A\n");
  std::vector<int> velocities;
  for (auto& note : Notes(score)) velocities.push_back(note.velocity);
  // The rise from 50 to 96 is spread over three beats and starts with the note after the mark: 50,
  // 65.3, 80.7, then 96 at !f. The fall from 96 to 35 takes two beats, so b would be about 65.5,
  // and its accent lifts it to 82.
  EXPECT_THAT(velocities, ElementsAre(50, 50, 65, 81, 96, 96, 82, 35));
}

TEST(Score, SectionsPlayInTheFormWithTheirOwnTempoMetreAndKey) {
  std::string head(HEAD);
  head += "loop B\n";
  Score score = Read(
      "section A\n"
      "p: c1 |\n"
      "section B\n"
      "tempo 60\nmetre 3/4\nkey g major\n"
      "p: f2. |\n"
      "section C\n"
      "tempo 120 -> 60\n"
      "p: c1 |\n"
      "form A B A*2 C\n"
      "",
      head);
  // The f is 66 only because section B is in G major. When A returns after it, tempo, metre and
  // key are the piece's own again, so each A lasts two seconds and B three.
  EXPECT_THAT(Keys(score), ElementsAre(60, 66, 60, 60, 60));
  EXPECT_THAT(Starts(score), ElementsAre(0, 2, 5, 7, 9));
  // Four quarters slowing steadily from 120 to 60 a minute take 4 ln 2 seconds.
  EXPECT_NEAR(score.length, 9 + 4 * std::log(2.0), 1e-9);
  EXPECT_DOUBLE_EQ(score.loop_start, 2);
  // At 2 seconds A's note ends and B's begins. The loop must go back to the second of these
  // events, or every round would first end a note that is not sounding.
  EXPECT_EQ(score.events[score.loop_event].time, 2);
  EXPECT_EQ(score.events[score.loop_event].kind, MusicEvent::Kind::NoteOn)
      << "what ends at the loop point stays behind";
  // The key of the piece as a whole, which B's own key leaves alone.
  EXPECT_EQ(score.key, "c major");
}

TEST(Score, DrumsAndPartsTakeTheirChannelsAndSettings) {
  Score score = ReadScore(
      "part a program 41 volume 90 pan -100 reverb 10 chorus 20\n"
      "part b program 42 pan 100\n"
      "part c program 1\npart d program 1\npart e program 1\npart f program 1\npart g program 1\npart h program 1\n"
      "part i program 1\npart j program 1\npart kit drums\n"
      "section A\nkit: [kick hat]8 hat snare^ openhat? rim r ride4 |\nj: c1 |\nform A\n",
      "f.score", "f");
  // Fatal, since the checks below index up to the eleventh part.
  ASSERT_EQ(score.parts.size(), 11u);
  // Programs are written from 1 but kept from 0.
  EXPECT_EQ(score.parts[0].program, 40);
  // Pan runs from -100 to 100 on the page and from 1 to 127 in the part, which puts the middle at
  // 64.
  EXPECT_EQ(score.parts[0].pan, 1);
  EXPECT_EQ(score.parts[1].pan, 127);
  EXPECT_EQ(score.parts[0].volume, 90);
  EXPECT_EQ(score.parts[9].channel, 10) << "the tenth part steps over the drums' channel";
  EXPECT_EQ(score.parts[10].channel, 9);
  EXPECT_TRUE(score.parts[10].drums);
  // The kick and hat in brackets sound together and come out by key. The r is a rest and adds no
  // key.
  EXPECT_THAT(Keys(score, 9), ElementsAre(36, 42, 42, 38, 46, 37, 51));
}

TEST(Score, MistakesSayWhereAndWhat) {
  struct Case {
    std::string_view body;
    // Where the mistake is noticed: a phrase that goes unplayed is reported at its own line, but a
    // pattern without chords at the line that plays it.
    int line;
    std::string_view reason;
  } cases[] = {
      {"section A\np: c4 d e |\nform A\n", 6, "bar 1 of 'p' holds 3 beats; a bar of 4/4 holds 4"},
      {"section A\np: c1 | c2 d4. | e1 |\nform A\n", 6, "bar 2 of 'p' holds 3 1/2 beats"},
      {"section A\np: c1 | c1 |\nq: c1 |\nform A\n", 7, "'q' lasts 1 bar in section 'A', which lasts 2 bars"},
      {"section A\nchords: | C | F |\np: c1 | c2 |\nform A\n", 7, "holds 2 beats"},
      {"section A\nx: c1 |\nform A\n", 6, "'x' is not a part"},
      {"section A\np: c2~ d2 |\nform A\n", 6, "a tie joins notes of the same pitch"},
      {"section A\np: c2~ r2 |\nform A\n", 6, "not to a rest"},
      {"section A\np: c2 d1 e4 |\nform A\n", 6, "no whole number of 4/4 bars"},
      {"phrase a: c4 @a\nsection A\np: @a |\nform A\n", 5, "the phrase 'a' plays itself"},
      {"phrase a: c1\nsection A\np: c1 |\nform A\n", 5, "the phrase 'a' is never played"},
      {"pattern w: c4\nsection A\np: %w |\nform A\n", 7, "needs a chords line"},
      {"pattern w: c4\nsection A\np: c1 |\nform A\n", 5, "the pattern 'w' is never played"},
      {"section A\np: c1 |\ntempo 90\nform A\n", 7, "a section's tempo, metre and key come before its notes"},
      {"as common/audio/aud_x_mus\n", 5, "write 'as PATH', alone on the page"},
      {"section A\nkit: kick4 bongo |\nform A\n", 6, "'bongo' is not a drum"},
      {"section A\np: !< c1 |\nform A\n", 6, "needs a dynamic after it"},
      {"section A\np: !f !< c1 !p |\nform A\n", 6, "must reach a louder dynamic"},
      {"section A\np: c3 |\nform A\n", 6, "a note value is 1, 2, 4, 8, 16 or 32"},
      {"section A\np: h4 |\nform A\n", 6, "cannot read 'h4' as a note"},
      {"section A\nchords: | Cmaj9 |\np: c1 |\nform A\n", 6, "'Cmaj9' is not a chord"},
      {"section A\nchords: | C | | F |\nform A\n", 6, "an empty bar"},
      {"section A\np: c1 |\nform A B\n", 7, "'B', which is no section"},
      {"loop B\nsection A\np: c1 |\nsection B\np: c1 |\nform A\n", 5, "which the form never plays"},
      {"length 3\nsection A\np: c1 | c1 | c1 |\nform A\n", 5, "the form lasts 6.00 s, not 3: tempo 240.00 would fit"},
      {"section A\np: c1 |\n", 6, "the piece has no form"},
      {"p: c1 |\n", 5, "notes belong in a section"},
      {"part z program 0\n", 5, "a program must be from 1 to 128, not 0"},
      {"section A\np: (c4 d |\nform A\n", 6, "'(' is never closed"},
  };
  for (auto& [body, line, reason] : cases) {
    try {
      Read(body);
      // Does not end the test, so one page that is wrongly accepted still lets the other cases
      // run.
      ADD_FAILURE() << "read without a complaint:\n" << body;
    } catch (const platform::LoadError& error) {
      EXPECT_THAT(error.what(), HasSubstr("piece.score:" + std::to_string(line) + ": ")) << body;
      EXPECT_THAT(error.what(), HasSubstr(std::string(reason))) << body;
    }
  }
}

TEST(Scores, FindsEachPieceByThePathThatTheGamePlays) {
  playtest::TempDir folder;
  auto write = [&](const std::string& path, std::string_view body) {
    std::filesystem::create_directories((folder.path() / path).parent_path());
    // The stream is a temporary, so the file is flushed and closed when the statement ends, before
    // anything loads it.
    std::ofstream(folder.path() / path) << HEAD << body;
  };
  write("common/audio/aud_x_mus.score", "section A\np: c1 |\nform A\n");
  write("common/audio/mus_env/aud_track1_mus_env.score", "section A\np: d1 |\nform A\n");
  write("common/audio/notes.txt", "not a score");
  Scores scores = Scores::Load(folder.path());
  ASSERT_EQ(scores.all().size(), 2u);
  ASSERT_NE(scores.Find("common/audio/aud_x_mus"), nullptr);
  EXPECT_THAT(Keys(*scores.Find("common/audio/mus_env/aud_track1_mus_env")), ElementsAre(62));
  EXPECT_EQ(scores.Find("common/audio/aud_y_mus"), nullptr);
  EXPECT_EQ(scores.Find("common/audio/aud_x"), nullptr);
  // Compares pointers: both names must lead to the same Score, not to equal ones.
  EXPECT_EQ(scores.Find("assets/levels/common/audio/aud_x_mus"), scores.Find("common/audio/aud_x_mus"))
      << "as the mixer names it";
  EXPECT_TRUE(Scores::Load(folder.path() / "missing").all().empty());

  // Comes last, because one bad page makes the whole load throw, and this one stays in the folder.
  write("common/audio/aud_bad_mus.score", "section A\np: c2 |\nform A\n");
  EXPECT_THAT([&] { Scores::Load(folder.path()); },
              ::testing::ThrowsMessage<platform::LoadError>(HasSubstr("aud_bad_mus.score:6: bar 1")));
}

TEST(Scores, APageCanPlayAnotherPieceUnderItsOwnPath) {
  playtest::TempDir folder;
  // Adds no head, unlike the helper of the test above, since a page with an `as` line may hold
  // nothing else but comments and blank lines.
  auto write = [&](const std::string& path, std::string_view text) {
    std::filesystem::create_directories((folder.path() / path).parent_path());
    std::ofstream(folder.path() / path) << text;
  };
  write("common/audio/aud_x_mus.score", std::string(HEAD) + "section A\np: c1 |\nform A\n");
  write("menu/track_1.score", "# the jukebox's first piece\n\nas common/audio/aud_x_mus\n");
  Scores scores = Scores::Load(folder.path());
  const Score* track = scores.Find("menu/track_1");
  ASSERT_NE(track, nullptr);
  EXPECT_THAT(Keys(*track), ElementsAre(60));
  EXPECT_EQ(track->path, "menu/track_1");
  EXPECT_EQ(track->same_as, "common/audio/aud_x_mus");

  struct Case {
    std::string_view text;
    std::string_view reason;
  } cases[] = {
      {"as common/audio/aud_y_mus\n", "track_2.score:1: 'common/audio/aud_y_mus' is no piece"},
      {"as menu/track_1\n", "track_2.score:1: 'menu/track_1' plays another piece itself"},
      {"as menu/track_1\ntempo 90\n", "track_2.score:2: a page that plays another piece holds nothing else"},
  };
  for (auto& [text, reason] : cases) {
    // Opening the file again empties it, so each case replaces the last one's page.
    write("menu/track_2.score", text);
    EXPECT_THAT([&] { Scores::Load(folder.path()); },
                ::testing::ThrowsMessage<platform::LoadError>(HasSubstr(std::string(reason))))
        << text;
  }
}

TEST(Scores, AnEarlierAssetFolderWinsOverALaterOne) {
  playtest::TempDir first, second;
  // A list of asset folders is searched below sounds/music in each, whereas the single folder of
  // the other tests is searched directly. The paths given to Find start after that point in both.
  auto write = [](const playtest::TempDir& assets, const std::string& name, std::string_view notes) {
    auto file = assets.path() / "sounds/music/common/audio" / (name + ".score");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << HEAD << "section A\np: " << notes << " |\nform A\n";
  };
  write(first, "aud_x_mus", "c1");
  write(second, "aud_x_mus", "d1");
  write(second, "aud_y_mus", "e1");
  // The folder in the middle does not exist and must be passed over without stopping the search.
  Scores scores = Scores::Load(std::vector{first.path(), second.path() / "none", second.path()});
  // Two and not three: the piece found in both folders counts once, and its 60 below shows that it
  // is the first folder's c, not the second's d.
  ASSERT_EQ(scores.all().size(), 2u);
  EXPECT_THAT(Keys(*scores.Find("common/audio/aud_x_mus")), ElementsAre(60));
  EXPECT_THAT(Keys(*scores.Find("common/audio/aud_y_mus")), ElementsAre(64));
}

}  // namespace
}  // namespace sound
