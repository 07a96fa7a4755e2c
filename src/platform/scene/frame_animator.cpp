// Plays frame animations, and videos, which are frame animations with subtitles.
#include <algorithm>
#include <cmath>

#include "platform/message_bus.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/scene/scene_core.h"

namespace platform {
namespace {

// The position is the node's own frame, so setting that jumps without ending the playback.
class Playback : public Motion {
 public:
  Playback() : Motion(DRIVES_CLIP, {}) {}  // loops
  // Runs from the stretch's first frame to its last, backwards when the last is the lower: 10 to 4
  // gives direction -1, and at 12 frames a second that takes half a second.
  Playback(const Sequence& stretch, Callback on_end)
      : Motion(DRIVES_CLIP, std::move(on_end)),
        last_(stretch.last),
        direction_(stretch.last < stretch.first ? -1 : 1) {}

  bool loops() const { return !last_; }

  bool Step(double seconds) override {
    const Clip& clip = *node->clip;
    node->frame += direction_ * seconds * clip.fps;
    // TimeLeft reads last_, which a loop does not have, so loops() has to be asked first. At the
    // end the frame is set to last_ exactly, which removes the overshoot of the final step.
    const bool at_end = !loops() && TimeLeft() < TIME_SLACK;
    if (at_end) node->frame = *last_;
    // The remainder is kept, so a loop loses no time at the seam: in a clip of 12 frames, 12.5
    // becomes 0.5.
    if (loops() && node->frame >= clip.frames) node->frame = std::fmod(node->frame, clip.frames);
    if (!clip.subtitles.empty()) Cue(at_end ? "" : SubtitleAt(clip, node->frame / clip.fps));
    return at_end;
  }

  std::optional<double> TimeToCallback() const override { return on_end ? std::optional(TimeLeft()) : std::nullopt; }

  void Leave() override { Cue(""); }

 private:
  static std::string_view SubtitleAt(const Clip& clip, double time) {
    for (const SubtitleSpan& span : clip.subtitles) {
      if (time >= span.from && time < span.to) return span.text_id;
    }
    return "";
  }

  double TimeLeft() const { return (*last_ - node->frame) * direction_ / node->clip->fps; }

  void Cue(std::string_view text_id) {
    if (text_id == subtitle_) return;
    // A hiding cue names the subtitle that goes, so it has to be built before subtitle_ changes.
    // Going straight from one subtitle to another sends only the cue that shows the new one.
    const SubtitleCue cue{.show = !text_id.empty(), .text_id = text_id.empty() ? subtitle_ : std::string(text_id)};
    SceneCore& scene = SceneOf(*node);
    // The lambda holds its own copy of the cue and nothing of this Playback, which may be gone
    // when it runs.
    scene.Defer([&scene, cue] { scene.platform().bus().Send(cue); });
    subtitle_ = text_id;
  }

  std::optional<int> last_;
  int direction_ = 1;
  std::string subtitle_;
};

// Whatever is played has to end, so an object that is no animation gets the default length.
const Clip& ClipOf(Node& node) {
  // Playback reads node->clip without a check, so LoopClip and PlaySequence both come through here
  // before they start one.
  if (!node.clip) node.clip = std::make_shared<Clip>();
  return *node.clip;
}

}  // namespace

bool IsClipLooping(const Node& node) {
  // The cast holds only while whatever runs as DRIVES_CLIP is a Playback.
  const auto* playback = static_cast<const Playback*>(Motions::Find(node, DRIVES_CLIP));
  return playback && playback->loops();
}

void LoopClip(Node& node) {
  ClipOf(node);
  SceneOf(node).motions().Start(node, std::make_unique<Playback>());
}

const Obj& Obj::Play(Callback on_end) const { return PlaySequence("", std::move(on_end)); }

const Obj& Obj::PlaySequence(std::string_view sequence, Callback on_end) const {
  Node* node = ResolveAwaited(on_end);
  if (!node) return *this;
  const Clip& clip = ClipOf(*node);
  const auto found = std::ranges::find(clip.sequences, sequence, &Sequence::name);
  const Sequence stretch = found == clip.sequences.end() ? Sequence{.last = clip.frames} : *found;
  node->frame = stretch.first;
  SceneOf(*node).motions().Start(*node, std::make_unique<Playback>(stretch, std::move(on_end)));
  return *this;
}

// Steps add up fractions, so a frame that rounding left a hair under 3 still reads as 3.
int Obj::frame() const { return static_cast<int>(Read().frame + TIME_SLACK); }
const Obj& Obj::SetFrame(int frame) const { return Set(Prop::Frame, frame); }

bool Obj::playing() const {
  const Node* node = Resolve();
  if (!node) return false;
  const Motion* motion = Motions::Find(*node, DRIVES_CLIP | DRIVES_TIMER);
  return motion ? !motion->paused : IsEmitting(*node);
}

const Obj& Obj::SetPlaying(bool on) const {
  Node* node = Resolve();
  if (!node || !on) return Stop();
  if (node->kind == Kind::Timer) {
    ResumeTimer(*node);
  } else if (node->kind == Kind::Particles) {
    if (!IsEmitting(*node)) EmitParticles(*node, {});
  } else if (!IsClipLooping(*node)) {
    // A playback that runs once does not count as looping, so a loop is started instead; a loop
    // that is merely paused is kept, and SetPaused below lets it go on.
    LoopClip(*node);
  }
  return SetPaused(false);
}

const Obj& Obj::SetPaused(bool paused) const {
  const Node* node = Resolve();
  Motion* motion = node ? Motions::Find(*node, DRIVES_CLIP | DRIVES_TIMER | DRIVES_PARTICLES) : nullptr;
  if (motion) motion->paused = paused;
  return *this;
}

const Obj& Obj::Stop() const {
  if (Node* node = Resolve()) {
    Motions::Stop(*node, DRIVES_CLIP | DRIVES_TIMER);
    StopEmitting(*node);
  }
  return *this;
}

}  // namespace platform
