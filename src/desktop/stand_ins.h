#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "desktop/clip_cache.h"
#include "desktop/music_mix.h"
#include "desktop/work_lane.h"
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
  // The whole sound as the device plays it; null when nothing stands in for it on that channel.
  virtual std::shared_ptr<const Clip> Render(const ClipCache::Key& sound) = 0;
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
  // Music is wanted while as many pieces are alive as the mix holds: the mix ends the one that it would end to take
  // a new piece, so that the new one's synthesizer is made once that one's is freed rather than beside it.
  virtual void MakeRoomForMusic() = 0;
};

struct StandInOptions {
  size_t cache_bytes = size_t{16} << 20;
  // The first renders anything, one sound at a time, and the others only effects, which are short: so a click
  // never waits for a room's ambience, and no more than one long sound is held twice over while it is converted.
  int effect_workers = 2;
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
  // Whether a worker has a job at hand or waiting; what the jobs made may still wait for Update.
  bool working();
  // Whether music that waits to be opened has asked for room since Update last made it.
  bool room_wanted() const { return room_wanted_; }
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
  void AskLikely();
  void HandOver();
  std::function<void()> Opening(uint64_t id, const platform::Sound& sound, std::shared_ptr<std::atomic<bool>> wanted);
  void Deliver(Result result);
  void TakeResult(Result& result);
  void StartReady(StandInOutput& output);
  void MakeRoomIfWanted(StandInOutput& output);
  void RunSafely(const std::function<void()>& work);

  std::unique_ptr<StandInSource> source_;
  ClipCache cache_;
  std::vector<Pending> pending_;
  std::set<ClipCache::Key> asked_;     // rendering, or queued for it
  std::set<std::string> not_music_;    // soundtrack paths that are played as clips
  std::deque<ClipCache::Key> likely_;  // still to be rendered ahead
  std::optional<ClipCache::Key> likely_asked_;
  size_t likely_bytes_ = 0;
  uint64_t plays_ = 0;
  bool paused_ = false;
  std::vector<std::string> faults_;

  std::mutex results_mutex_;
  std::vector<Result> results_;
  std::shared_ptr<std::atomic<int>> pieces_ = std::make_shared<std::atomic<int>>(0);  // opened and not yet freed
  std::atomic<bool> room_wanted_ = false;  // by music that waits to be opened
  std::atomic<bool> effects_failed_ = false;
  std::atomic<bool> music_failed_ = false;

  // Last, so that the workers end before anything that they use.
  WorkLane effects_;
  WorkLane music_;
};

}  // namespace desktop
