#include "levels/common/typewriter.h"

#include "platform/platform.h"
#include "platform/string_table.h"
#include "platform/utf8.h"
#include "shared/audio.h"

namespace common_impl {
namespace {

constexpr std::string_view TYPING_SOUND = "common/audio/aud_global_task_print";
constexpr std::string_view SPAN_START = "[color=";
constexpr std::string_view SPAN_END = "[/color]";

// Where the step that begins at `from` ends: after one UTF-8 character, or after a whole coloured span.
size_t StepEnd(std::string_view text, size_t from) {
  if (text.substr(from).starts_with(SPAN_START)) {
    if (const size_t end = text.find(SPAN_END, from); end != std::string_view::npos) return end + SPAN_END.size();
  }
  return platform::NextCharacter(text, from);
}

}  // namespace

void Typewriter::PrintText(std::string_view text_object, std::string_view text_id, double seconds, Callback on_end,
                           bool no_sound) {
  const std::string name(text_object);
  ShowText(name);
  running_[name] = {std::string(text_id), seconds, std::move(on_end), platform().now()};
  scene().Create(Kind::Timer, "tmr_" + name, obj(name));
  if (!no_sound) audio().PlayAudio(AudioCategory::Sfx, TYPING_SOUND, true);
  Step(name, 0);
}

void Typewriter::ShowText(std::string_view text_object) {
  const auto found = running_.find(text_object);
  if (found == running_.end()) return;
  const Typing typing = std::move(found->second);
  running_.erase(found);
  obj(Join("tmr_", text_object)).Delete();
  audio().StopAudio(AudioCategory::Sfx, TYPING_SOUND);
  obj(text_object).SetText(typing.text_id);
  if (typing.on_end) typing.on_end();  // last, so that it may start the next text
}

// Steps may be shorter than a tick, so all that have come due are taken together.
void Typewriter::Step(const std::string& text_object, size_t shown_bytes) {
  Typing& typing = running_.at(text_object);
  const std::string& text = platform().strings().Get(typing.text_id);
  if (shown_bytes >= text.size()) return ShowText(text_object);

  const double step_time = typing.seconds / static_cast<double>(platform::CountCharacters(text));
  const double now = platform().now();
  size_t end = shown_bytes;
  do {
    end = StepEnd(text, end);
    typing.next_step_at += step_time;
  } while (end < text.size() && typing.next_step_at <= now);

  obj(text_object).SetRawText(text.substr(0, end));
  obj("tmr_" + text_object).StartTimer(typing.next_step_at - now, [this, text_object, end] { Step(text_object, end); });
}

}  // namespace common_impl
