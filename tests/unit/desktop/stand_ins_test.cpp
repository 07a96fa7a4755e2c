#include "desktop/stand_ins.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace desktop {
namespace {

using platform::Channel;
using platform::Sound;
using testing::ElementsAre;
using testing::IsEmpty;
using namespace std::chrono_literals;

// Renders a short steady level for every path but those that begin with "unknown", each only once the test lets it,
// but for those that begin with "quick". Paths that begin with "theme" are music. What a worker has begun to render is
// told before it waits.
class GatedSource : public StandInSource {
 public:
  struct Shared {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    std::vector<std::string> begun;
    std::vector<std::string> rendered;
    int pieces_alive = 0;
  };

  explicit GatedSource(std::shared_ptr<Shared> shared, std::string load_fault = "")
      : shared_(std::move(shared)), load_fault_(std::move(load_fault)) {}

  void LoadEffects() override {
    if (!load_fault_.empty()) throw std::runtime_error(load_fault_);
  }

  std::shared_ptr<const Clip> Render(const ClipCache::Key& sound) override {
    const std::string& path = sound.path;
    std::unique_lock lock(shared_->mutex);
    shared_->begun.push_back(path);
    shared_->opened.wait(lock, [&] { return shared_->open || path.starts_with("quick"); });
    shared_->rendered.push_back(path);
    if (path.starts_with("unknown")) return nullptr;
    return ToClip(std::vector<float>(64, 0.5f));
  }

  std::unique_ptr<MusicSource> OpenMusic(const std::string& path, bool) override {
    if (!path.starts_with("theme")) return nullptr;
    return std::make_unique<Piece>(shared_);
  }

  std::vector<ClipCache::Key> Likely() override {
    return {{"likely", Channel::Sfx}, {"likely too", Channel::Sfx}, {"likely as well", Channel::Sfx}};
  }

 private:
  struct Piece : MusicSource {
    explicit Piece(std::shared_ptr<Shared> shared) : shared(std::move(shared)) {
      const std::lock_guard lock(this->shared->mutex);
      ++this->shared->pieces_alive;
    }
    ~Piece() override {
      const std::lock_guard lock(shared->mutex);
      --shared->pieces_alive;
    }
    void Render(float* stereo, size_t frames) override { std::fill_n(stereo, 2 * frames, 0.0f); }
    bool ended() const override { return false; }
    std::shared_ptr<Shared> shared;
  };

  std::shared_ptr<Shared> shared_;
  std::string load_fault_;
};

struct Heard : StandInOutput {
  void PlayClip(const Sound& sound, std::shared_ptr<const Clip> clip) override {
    started.push_back(sound.path);
    EXPECT_EQ(clip->samples.size(), 64u);
    EXPECT_EQ(clip->samples[0], 16384);
    if (keep_clips) clips.push_back(std::move(clip));
  }
  void PlayMusic(const Sound& sound, std::unique_ptr<MusicSource> piece) override {
    started.push_back("music " + sound.path);
    if (keep_music) music.push_back(std::move(piece));
  }
  void MakeRoomForMusic() override {
    ++rooms_asked;
    rooms_asked_after.push_back(started.size());
  }

  std::vector<std::string> started;
  bool keep_clips = false;  // as voices hold what they play
  std::vector<std::shared_ptr<const Clip>> clips;
  bool keep_music = false;  // as a mix holds what it plays
  std::vector<std::unique_ptr<MusicSource>> music;
  int rooms_asked = 0;
  std::vector<size_t> rooms_asked_after;  // how many sounds had started by each ask
};

class StandInsTest : public testing::Test {
 protected:
  StandIns& Make(StandInOptions options = {}, std::string load_fault = "") {
    stand_ins_.emplace(std::make_unique<GatedSource>(shared_, std::move(load_fault)), options);
    return *stand_ins_;
  }

  void Open() {
    {
      const std::lock_guard lock(shared_->mutex);
      shared_->open = true;
    }
    shared_->opened.notify_all();
  }

  // Until the workers have nothing left to do and all that they made has been taken.
  void Settle() {
    for (auto deadline = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < deadline;) {
      stand_ins_->Update(heard_);
      if (stand_ins_->idle()) return;
      std::this_thread::sleep_for(1ms);
    }
    FAIL() << "the workers never finished";
  }

  // Until `done`, for ten seconds at most, with the game ticking meanwhile or not. Not ticking, the game's thread
  // still hands over what it asked for, as it does every frame: a hand-over that finds a worker holding the queue
  // leaves its jobs for the next one.
  bool Await(const std::function<bool()>& done, bool ticking = false) {
    for (auto deadline = std::chrono::steady_clock::now() + 10s; !done();) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      std::this_thread::sleep_for(1ms);
      if (ticking) {
        stand_ins_->Update(heard_);
      } else {
        stand_ins_->working();
      }
    }
    return true;
  }
  bool AwaitStarts(const std::function<bool()>& done) { return Await(done, true); }

  // Until the workers have begun to render each of `paths`.
  bool AwaitBegun(const std::vector<std::string>& paths) {
    return Await([&] {
      const std::vector<std::string> begun = Begun();
      return std::ranges::all_of(paths, [&](const std::string& path) { return std::ranges::count(begun, path) > 0; });
    });
  }

  std::vector<std::string> Begun() {
    const std::lock_guard lock(shared_->mutex);
    return shared_->begun;
  }
  std::vector<std::string> Rendered() {
    const std::lock_guard lock(shared_->mutex);
    return shared_->rendered;
  }
  int PiecesAlive() {
    const std::lock_guard lock(shared_->mutex);
    return shared_->pieces_alive;
  }

  void Play(std::string path, Channel channel = Channel::Sfx, bool loop = false) {
    stand_ins_->Play({.channel = channel, .path = std::move(path), .loop = loop}, heard_);
  }

  std::shared_ptr<GatedSource::Shared> shared_ = std::make_shared<GatedSource::Shared>();
  Heard heard_;
  std::optional<StandIns> stand_ins_;
};

TEST_F(StandInsTest, WhatIsStoppedBeforeItIsReadyNeverStarts) {
  Make();
  Play("wind", Channel::Env, true);
  Play("click");
  Play("theme", Channel::Soundtrack, true);
  stand_ins_->Stop("wind");
  stand_ins_->Stop("theme");
  Open();
  Settle();
  EXPECT_THAT(heard_.started, ElementsAre("click"));
  EXPECT_EQ(shared_->pieces_alive, 0);  // opened, perhaps, but freed unheard

  // Rendered all the same, the ambience is at hand the next time, and starts at once.
  Play("wind", Channel::Env, true);
  EXPECT_THAT(heard_.started, ElementsAre("click", "wind"));
}

TEST_F(StandInsTest, WhatWasAskedForBeforeAPauseWaitsForItsEnd) {
  Make();
  Play("wind", Channel::Env, true);
  Play("theme", Channel::Soundtrack, true);
  stand_ins_->SetPaused(true, heard_);
  Play("button");  // a sound of the pause's own
  Open();
  Settle();
  EXPECT_THAT(heard_.started, ElementsAre("button"));
  stand_ins_->SetPaused(false, heard_);
  EXPECT_THAT(heard_.started, ElementsAre("button", "wind", "music theme"));
}

TEST_F(StandInsTest, AClickIsRenderedBeforeTheAmbienceThatWasAskedForFirst) {
  Make({.effect_workers = 1});
  Play("rain", Channel::Env, true);  // which the worker takes at once, and waits on
  ASSERT_TRUE(AwaitBegun({"rain"}));
  Play("river", Channel::Env, true);
  Play("click");
  Play("voice", Channel::Voice);
  Open();
  Settle();
  EXPECT_THAT(Rendered(), ElementsAre("rain", "click", "voice", "river", "likely", "likely too", "likely as well"));
  EXPECT_TRUE(stand_ins_->cache().Contains({"likely", Channel::Sfx, false}));  // nobody asked, yet it is at hand
}

TEST_F(StandInsTest, WhatIsRenderedAheadTakesUpToHalfTheBudget) {
  constexpr size_t CLIP_BYTES = 64 * sizeof(int16_t);
  Make({.cache_bytes = 3 * CLIP_BYTES});
  Open();
  Settle();
  EXPECT_THAT(Rendered(), ElementsAre("likely", "likely too"));
}

TEST_F(StandInsTest, AClickNeverWaitsForALongSoundAndLongSoundsAreRenderedOneAtATime) {
  Make({.effect_workers = 2});
  Play("rain", Channel::Env, true);
  Play("river", Channel::Env, true);
  ASSERT_TRUE(AwaitBegun({"rain"}));
  Play("quick click");
  EXPECT_TRUE(AwaitStarts([this] { return !heard_.started.empty(); }));
  EXPECT_THAT(heard_.started, ElementsAre("quick click"));
  EXPECT_THAT(Rendered(), ElementsAre("quick click"));
  EXPECT_THAT(Begun(), ElementsAre("rain", "quick click"));  // and the ambience waits, one render behind the other
  Open();
  Settle();
  EXPECT_THAT(Rendered(), ElementsAre("quick click", "rain", "river", "likely", "likely too", "likely as well"));
}

TEST_F(StandInsTest, AClipThatIsLetGoOfLeavesACacheOverItsBudgetWhileTheWorkersAreBusy) {
  const size_t clip_bytes = 64 * sizeof(int16_t);
  Make({.cache_bytes = 2 * clip_bytes});
  Open();
  heard_.keep_clips = true;
  for (const char* path : {"quick one", "quick two", "quick three"}) Play(path);
  Settle();
  ASSERT_EQ(heard_.clips.size(), 3u);
  EXPECT_GE(stand_ins_->cache().bytes(), 3 * clip_bytes) << "what plays is kept beyond the budget";

  {
    const std::lock_guard lock(shared_->mutex);
    shared_->open = false;
  }
  // Both workers wait on their renders: the first on the long one, which the other never takes.
  Play("rain", Channel::Env);
  ASSERT_TRUE(AwaitBegun({"rain"}));
  Play("drizzle");
  ASSERT_TRUE(AwaitBegun({"drizzle"}));
  std::vector<std::shared_ptr<const Clip>> ended;
  ended.push_back(std::move(heard_.clips.front()));
  stand_ins_->LetGo(std::move(ended));
  EXPECT_LE(stand_ins_->cache().bytes(), stand_ins_->cache().budget());
  Open();
  Settle();
}

TEST_F(StandInsTest, NoMoreMusicIsAliveThanTheMixHoldsAndTheNextAsksForRoomUntilOneIsFreed) {
  Make();
  Open();
  heard_.keep_music = true;
  const size_t most = MusicMix::MOST_PIECES;
  for (size_t i = 0; i <= most; ++i) Play("theme " + std::to_string(i), Channel::Soundtrack);
  ASSERT_TRUE(AwaitStarts([&] { return heard_.music.size() == most; }));
  // The last piece asks again and again, and is not opened meanwhile.
  const int asked = heard_.rooms_asked;
  ASSERT_TRUE(AwaitStarts([&] { return heard_.rooms_asked >= asked + 2; }));
  EXPECT_EQ(heard_.music.size(), most);
  EXPECT_EQ(PiecesAlive(), static_cast<int>(most));
  heard_.music.erase(heard_.music.begin());  // as the mix ends one to make room
  EXPECT_TRUE(AwaitStarts([&] { return heard_.started.size() == most + 1; }));
  EXPECT_EQ(heard_.started.back(), "music theme " + std::to_string(most));
  EXPECT_EQ(PiecesAlive(), static_cast<int>(most));
}

// Room that a waiting piece asked for before an earlier one was freed must not be made once that piece is in the
// mix: the mix would then end a piece that is heard, with nothing waiting for its place.
TEST_F(StandInsTest, RoomAskedForByAPieceThatHasSinceOpenedIsNeverMadeAfterItStarts) {
  Make();
  Open();
  heard_.keep_music = true;
  const size_t most = MusicMix::MOST_PIECES;
  for (size_t i = 0; i <= most; ++i) Play("theme " + std::to_string(i), Channel::Soundtrack);
  ASSERT_TRUE(AwaitStarts([&] { return heard_.music.size() == most; }));
  // The last piece waits, asking for room while the mix stays full; nothing ticks from here until it is delivered.
  ASSERT_TRUE(Await([&] { return stand_ins_->room_wanted(); }));
  heard_.music.erase(heard_.music.begin());                    // freed, as the mix ends one
  ASSERT_TRUE(Await([&] { return !stand_ins_->working(); }));  // opened and delivered
  ASSERT_EQ(PiecesAlive(), static_cast<int>(most));
  const size_t asked = heard_.rooms_asked_after.size();
  ASSERT_TRUE(AwaitStarts([&] { return heard_.started.size() == most + 1; }));
  Settle();
  ASSERT_GT(heard_.rooms_asked_after.size(), asked);  // the room asked for before it opened
  EXPECT_THAT(heard_.rooms_asked_after, testing::Each(testing::Le(most)));
}

TEST_F(StandInsTest, OnTheSoundtrackWhatIsNoMusicPlaysAsAClipAndWhatNothingServesIsSilent) {
  Make();
  Open();
  Play("sample", Channel::Soundtrack, true);
  Play("unknown");
  Play("theme", Channel::Soundtrack);
  Settle();
  EXPECT_THAT(heard_.started, testing::UnorderedElementsAre("sample", "music theme"));
  Play("sample", Channel::Soundtrack, true);
  EXPECT_EQ(heard_.started.back(), "sample");
  EXPECT_THAT(stand_ins_->TakeFaults(), IsEmpty());
}

TEST_F(StandInsTest, AFailedLoadIsReportedAndLeavesEffectsSilent) {
  Make({}, "rm_hill.xml:3: no recipe has the kind \"thud\"");
  Open();
  Play("click");
  Settle();
  EXPECT_THAT(heard_.started, IsEmpty());
  EXPECT_THAT(Rendered(), IsEmpty());
  EXPECT_THAT(stand_ins_->TakeFaults(), ElementsAre("rm_hill.xml:3: no recipe has the kind \"thud\""));
}

// Idle means that nothing is left to take: a worker that delivers and ends its job while idle() looks must not be
// taken for one that had nothing to deliver. Seldom seen once, so the load is repeated.
TEST_F(StandInsTest, IdleIsNeverSaidWhileAWorkerHasJustDelivered) {
  for (int run = 0; run < 300; ++run) {
    Make({}, "a fault");
    // Until the fault is surely delivered, idle() is asked again and again, and it must not say yes: nobody took it.
    for (const auto until = std::chrono::steady_clock::now() + 2ms; std::chrono::steady_clock::now() < until;) {
      ASSERT_FALSE(stand_ins_->idle()) << "run " << run;
    }
    Settle();
    ASSERT_THAT(stand_ins_->TakeFaults(), ElementsAre("a fault")) << "run " << run;
  }
}

}  // namespace
}  // namespace desktop
