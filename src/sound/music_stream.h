#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "sound/pcm.h"

namespace sound {

struct Score;

// A General MIDI sound font, read once and shared by every stream: its instruments are held once in the process,
// and their samples are read for the instruments that the streams' pieces use, once however many streams use them.
// Streams are made and destroyed on one thread at a time, as choosing an instrument reads or frees its samples.
class SoundFont {
 public:
  // Reads the font: slow (tens of milliseconds), so call it on a worker thread. Throws std::runtime_error when the
  // file is missing or is no sound font. Every stream must be gone before the font.
  static std::shared_ptr<const SoundFont> Load(const std::filesystem::path& file);
  ~SoundFont();
  SoundFont(const SoundFont&) = delete;
  SoundFont& operator=(const SoundFont&) = delete;

  const std::filesystem::path& file() const { return file_; }

 private:
  friend class MusicStream;
  struct Holder;

  SoundFont(std::filesystem::path file, std::unique_ptr<Holder> holder);

  std::filesystem::path file_;
  std::unique_ptr<Holder> holder_;
};

// Where the game finds its font; empty when it is not installed.
std::filesystem::path FindSoundFont();

// Plays one piece through a synthesizer of its own, on the shared font, block by block. Two may play at once; neither
// knows of the other.
class MusicStream {
 public:
  // Starts a synthesizer and reads the samples of the piece's instruments that no other stream holds: slow, so build
  // it on a worker thread, hand it to the audio thread to render, and destroy it off the audio thread too, as that
  // frees the synthesizer. Throws std::runtime_error when it cannot start.
  MusicStream(const Score& score, const SoundFont& font, int sample_rate, bool loop);
  ~MusicStream();
  MusicStream(const MusicStream&) = delete;
  MusicStream& operator=(const MusicStream&) = delete;

  // Fills `frames` frames of interleaved stereo, at the piece's level. Looping, the piece goes on from its loop point
  // without a gap, its ringing notes carried over; otherwise the form is followed by what still rings, then silence.
  // Neither allocates nor reads files.
  void Render(float* stereo, size_t frames);
  // True once a piece that does not loop has ended and rung out.
  bool ended() const { return ended_; }
  // Frames rendered so far.
  int64_t position() const { return now_; }

 private:
  // What the synthesizer is told, at a frame counted from the start of the first pass.
  struct Event {
    int64_t frame = 0;
    uint8_t kind = 0;
    uint8_t channel = 0;
    uint8_t key = 0;
    uint8_t velocity = 0;
  };

  void Send(const Event& event);
  void Synthesize(float* stereo, size_t frames);

  struct Synth;
  std::unique_ptr<Synth> synth_;
  std::vector<Event> events_;
  size_t loop_event_ = 0;
  int64_t loop_frame_ = 0;  // the loop point, in the first pass
  int64_t end_frame_ = 0;   // where the form ends, in the first pass
  int rate_ = 0;
  bool loop_ = false;
  float gain_ = 1;

  int64_t now_ = 0;
  int64_t offset_ = 0;  // added to the frames of events in the current pass
  size_t next_ = 0;
  int64_t quiet_ = 0;  // frames of silence in a row after the end
  int64_t tail_ = 0;   // frames rendered after the end
  bool ended_ = false;
};

// The whole piece, once through and rung out, as interleaved stereo at the rate given.
std::vector<float> RenderWhole(const Score& score, const SoundFont& font, int sample_rate);
// The piece once through and rung out at SAMPLE_RATE; a piece that loops on past its end for some seconds instead,
// so that the loop can be heard.
Pcm RenderScore(const Score& score, const SoundFont& font);

}  // namespace sound
