/*
 * Builds a Clip from the attributes and child elements of an animation or video. ReadClip settles
 * the frame count and rate first, because a video's pose times are multiplied by the rate and
 * sequences are checked against the count. It then hands each pose, sequence or cue to its helper
 * in file order, through an Attributes reader of its own that refuses whatever the helper did not
 * expect.
 */
#include "platform/scene_file/clip_reader.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// The new pose starts as a copy of the last one, so an attribute left out keeps its earlier value.
// A default pose goes in ahead of the first one written. Equal frames pass the order check.
void AddPose(Kind kind, Attributes& attributes, Clip& clip) {
  if (clip.poses.empty()) clip.poses.emplace_back();
  Pose pose = clip.poses.back();
  pose.frame = kind == Kind::Video ? attributes.Required(attributes.Number("time"), "time") * clip.fps
                                   : attributes.Required(attributes.Number("frame"), "frame");
  if (pose.frame < clip.poses.back().frame) attributes.Fail("poses must be in order");
  pose.offset = attributes.Point("at").value_or(pose.offset);
  pose.ang = attributes.Angle("ang").value_or(pose.ang);
  pose.scale = attributes.Size("scale").value_or(pose.scale);
  pose.alp = attributes.Number("alp").value_or(pose.alp);
  pose.sweep = attributes.Number("sweep").value_or(pose.sweep);
  if (const auto res = attributes.Text("res")) pose.res = *res;
  clip.poses.push_back(std::move(pose));
}

void AddSequence(Attributes& attributes, Clip& clip) {
  const Sequence& sequence = clip.sequences.emplace_back(Sequence{
      .name = std::string(attributes.Required(attributes.Text("name"), "name")),
      .first = attributes.Count("from").value_or(0),
      .last = attributes.Count("to").value_or(clip.frames),
  });
  // `from` may be greater than `to`, so the larger is held against the frame count.
  if (std::max(sequence.first, sequence.last) > clip.frames) attributes.Fail("the sequence goes past the last frame");
}

void AddCue(Attributes& attributes, Clip& clip) {
  clip.subtitles.push_back({
      .from = attributes.Required(attributes.Number("from"), "from"),
      .to = attributes.Required(attributes.Number("to"), "to"),
      .text_id = std::string(attributes.Required(attributes.Text("text"), "text")),
  });
}

}  // namespace

bool IsClipPart(std::string_view name) { return name == "pose" || name == "sequence" || name == "cue"; }

Clip ReadClip(Kind kind, Attributes& attributes, const Source& source) {
  Clip clip;
  if (kind == Kind::Video) {
    const double seconds = attributes.Positive("time").value_or(1);
    // Rounding up gives whole frames, and the rate is then adjusted so that they last exactly
    // `seconds`: from a rate of 30, 1.01 seconds give 31 frames at about 30.69.
    clip.frames = static_cast<int>(std::ceil(seconds * clip.fps));
    clip.fps = clip.frames / seconds;
  } else {
    clip.frames = static_cast<int>(std::ceil(attributes.Positive("frames").value_or(clip.frames)));
    clip.fps = attributes.Positive("fps").value_or(clip.fps);
  }
  for (const XmlElement& child : attributes.element().children) {
    if (!IsClipPart(child.name)) continue;
    Attributes part(child, source);
    if (child.name == "pose") AddPose(kind, part, clip);
    if (child.name == "sequence") AddSequence(part, clip);
    if (child.name == "cue") AddCue(part, clip);
    part.RejectUnknown();
    part.RejectChildren();
  }
  return clip;
}

}  // namespace platform
