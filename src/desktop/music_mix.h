#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace desktop {

// A piece of music that is worked out as it plays, a block at a time.
class MusicSource {
 public:
  virtual ~MusicSource() = default;
  // Interleaved stereo in -1..1. Once the piece is over, silence.
  virtual void Render(float* stereo, size_t frames) = 0;
  virtual bool ended() const = 0;
};

// The pieces that sound together, each fading in and out on its own, under one volume. A piece that has faded out or
// ended leaves the mix, to be freed by whoever takes it.
class MusicMix {
 public:
  // Each piece has a synthesizer of its own, so a change of music faster than the fades, as a player who hurries
  // through the menus makes, ends the piece that has faded furthest.
  static constexpr size_t MOST_PIECES = 3;

  explicit MusicMix(int sample_rate) : sample_rate_(sample_rate) {}

  void Start(std::string path, std::unique_ptr<MusicSource> source, double fade_in);
  // When the mix is full, ends the piece that a start would end, so that the next one can be made once it is freed.
  void MakeRoom();
  // Fades every piece of that path out from where its volume is now.
  void Stop(std::string_view path, double fade_out);
  void StopAll();
  // What plays now holds still; a piece started during the pause is heard, as a chunk would be.
  void SetPaused(bool paused);
  void SetVolume(double volume);

  void Mix(float* stereo, size_t frames);
  std::vector<std::unique_ptr<MusicSource>> TakeFinished() { return std::exchange(finished_, {}); }
  bool empty() const { return pieces_.empty(); }
  // Whether a piece is fading out, and will soon leave.
  bool fading() const;

 private:
  struct Piece {
    std::string path;
    std::unique_ptr<MusicSource> source;
    double gain = 0;
    double step = 0;  // of the gain in a frame, towards 1 while fading in and towards 0 while fading out
    bool stopping = false;
    bool paused = false;
  };

  double StepOver(double seconds, double distance) const;
  // The quietest of the first `among` pieces on their way out, or else the oldest.
  void EndOne(size_t among);

  int sample_rate_;
  std::vector<Piece> pieces_;
  std::vector<std::unique_ptr<MusicSource>> finished_;
  std::vector<float> block_;
  double volume_ = 1;
  double target_volume_ = 1;
};

// A mix that the audio thread plays, told what to do from other threads, which never wait for a block to be mixed.
class MusicPlayer {
 public:
  explicit MusicPlayer(int sample_rate) : mix_(sample_rate) {}

  // Any thread. They take effect in order, before the next block.
  void Start(std::string path, std::unique_ptr<MusicSource> source, double fade_in);
  void Stop(std::string_view path, double fade_out);
  void MakeRoom();
  void SetPaused(bool paused);
  void SetVolume(double volume);
  // What has left the mix, to be freed away from the audio thread.
  std::vector<std::unique_ptr<MusicSource>> TakeFinished();
  // Whether every command has been carried out, no piece is on its way out and what left has been taken.
  bool settled();

  // The audio thread, or any thread while no audio thread plays the mix.
  void Fill(int16_t* stereo, size_t frames);
  // Ends every piece at once. Only while no audio thread plays the mix.
  void Clear();

 private:
  struct Command {
    enum class Kind { Start, Stop, MakeRoom, Pause, Volume } kind;
    std::string path;
    std::unique_ptr<MusicSource> source;
    double value = 0;  // a fade, a volume, or 1 for a pause
  };

  void Post(Command command);
  void RunCommands();
  void KeepFinished();

  std::mutex queue_mutex_;
  std::vector<Command> commands_;
  std::vector<std::unique_ptr<MusicSource>> finished_;

  std::mutex mix_mutex_;
  MusicMix mix_;
  std::vector<Command> running_;
  std::vector<float> block_;
  std::atomic<bool> fading_ = false;
};

}  // namespace desktop
