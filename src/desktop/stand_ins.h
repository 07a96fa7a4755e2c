#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <queue>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "desktop/clip_cache.h"
#include "desktop/music_mix.h"
#include "platform/audio_mixer.h"

namespace desktop {

// What stands in for the sounds that have no file. It is made on the game's thread and from then on called only by
// the workers of StandIns: the effects from one or more at a time, the music from one.
class StandInSource {
 public:
  virtual ~StandInSource() = default;
  // The first call on the effect workers and on the music worker.
  virtual void LoadEffects() {}
  virtual void LoadMusic() {}
  // The whole sound as stereo samples at the mixing rate; nothing when nothing stands in for it on that channel.
  virtual std::optional<std::vector<float>> Render(const ClipCache::Key& sound) = 0;
  // Null when no piece of music has the path.
  virtual std::unique_ptr<MusicSource> OpenMusic(const std::string& path, bool loop) = 0;
  // Sounds that are worth rendering before anyone asks, once the effects have loaded.
  virtual std::vector<ClipCache::Key> Likely() { return {}; }
};

// Where StandIns starts what it has made ready, on the game's thread.
class StandInOutput {
 public:
  virtual ~StandInOutput() = default;
  virtual void PlayClip(const platform::Sound& sound, std::shared_ptr<const Clip> clip) = 0;
  virtual void PlayMusic(const platform::Sound& sound, std::unique_ptr<MusicSource> music) = 0;
};

struct StandInOptions {
  size_t cache_bytes = size_t{16} << 20;
  // The first renders anything, one sound at a time, and the others only effects, which are short: so a click
  // never waits for a room's ambience, and no more than one long sound is held twice over while it is converted.
  int effect_workers = 2;
};

// Threads that do the work of one kind, the most urgent first, each job once its lane has loaded.
class WorkLane {
 public:
  // `load` runs first, on the first thread; the others wait for it. The first thread takes any job, and the others
  // only those of a priority up to `others_take`.
  WorkLane(int threads, std::function<void()> load, int others_take = 0);
  ~WorkLane();  // lets the jobs that have begun finish, and drops the rest

  // Lower priorities go first; equal ones in the order posted.
  void Post(int priority, std::function<void()> job);
  // The same for the game's thread alone, which never waits for a worker: while one holds the queue, the job is
  // handed over at the next offer or flush.
  void Offer(int priority, std::function<void()> job);
  void Flush();
  // Whether nothing is offered, queued or being done. On the game's thread.
  bool idle();

 private:
  struct Job {
    int priority;
    uint64_t order;
    std::function<void()> work;
    bool operator<(const Job& other) const {  // for a queue whose top is the first to do
      return priority != other.priority ? priority > other.priority : order > other.order;
    }
  };

  void Serve(bool first, int most_priority);

  std::function<void()> load_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::priority_queue<Job> jobs_;
  std::vector<std::pair<int, std::function<void()>>> offered_;  // by the game's thread, not yet queued
  uint64_t posted_ = 0;
  int busy_ = 0;
  bool loaded_ = false;
  bool ending_ = false;
  std::vector<std::thread> threads_;
};

// Plays stand-ins: effects, ambience and voices are rendered whole on workers and kept within a budget, music is opened
// on a worker to be streamed, and each starts once it is ready unless a stop came first. All but the workers runs on
// the game's thread, and the workers touch nothing of the game.
class StandIns {
 public:
  explicit StandIns(std::unique_ptr<StandInSource> source, StandInOptions options = {});
  ~StandIns();

  // Starts the sound at once when it is at hand, and otherwise when it is ready.
  void Play(const platform::Sound& sound, StandInOutput& output);
  // What is not ready yet of that path never starts.
  void Stop(std::string_view path);
  // What was asked for before a pause and becomes ready during it waits for the pause to end.
  void SetPaused(bool paused, StandInOutput& output);
  // Starts what has become ready since.
  void Update(StandInOutput& output);
  // Music that has stopped, freed on a worker.
  void Dispose(std::vector<std::unique_ptr<MusicSource>> music);
  // Takes the clips that the output has stopped playing, and frees them and whatever else the cache can drop on a
  // worker: freeing a large block holds up the threads that are mapping memory meanwhile.
  void LetGo(std::vector<std::shared_ptr<const Clip>> clips);
  std::vector<std::string> TakeFaults() { return std::exchange(faults_, {}); }

  // Whether every job has been done and its result taken by Update.
  bool idle();
  const ClipCache& cache() const { return cache_; }

 private:
  struct Pending {
    uint64_t id;
    platform::Sound sound;
    bool held_by_pause;  // asked for while nothing was paused
    bool as_music;       // waits for a piece of music rather than a clip
    std::shared_ptr<std::atomic<bool>> wanted;
    std::shared_ptr<const Clip> clip;
    std::unique_ptr<MusicSource> music;
    bool ready = false;
  };
  struct Result {
    uint64_t id = 0;  // of the play that opened music; 0 for a clip
    ClipCache::Key key;
    std::shared_ptr<const Clip> clip;
    std::unique_ptr<MusicSource> music;
    std::vector<ClipCache::Key> likely;
    std::string fault;
  };

  void Ask(const ClipCache::Key& key, int priority);
  std::function<void()> Opening(uint64_t id, const platform::Sound& sound, std::shared_ptr<std::atomic<bool>> wanted);
  void Deliver(Result result);
  void TakeResult(Result& result);
  void StartReady(StandInOutput& output);
  void RunSafely(const std::function<void()>& work);

  std::unique_ptr<StandInSource> source_;
  ClipCache cache_;
  std::vector<Pending> pending_;
  std::set<ClipCache::Key> asked_;   // rendering, or queued for it
  std::set<std::string> not_music_;  // soundtrack paths that are played as clips
  uint64_t plays_ = 0;
  size_t music_opening_ = 0;
  bool paused_ = false;
  std::vector<std::string> faults_;

  std::mutex results_mutex_;
  std::vector<Result> results_;
  std::shared_ptr<std::atomic<int>> pieces_ = std::make_shared<std::atomic<int>>(0);  // opened and not yet freed
  std::atomic<bool> effects_failed_ = false;
  std::atomic<bool> music_failed_ = false;

  // Last, so that the workers end before anything that they use.
  WorkLane effects_;
  WorkLane music_;
};

}  // namespace desktop
