#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "levels/common/module.h"
#include "shared/interface/conversation.h"

// A picture that takes the place of the box in mid-conversation: "obj_<room>_<conversation>_mmg[_<number>]".
struct ConversationStep {
  Vec2 pos;
  Callback on_shown;
  std::optional<int> number;
  bool sound = true;
  std::string puzzle;     // played on the picture, if any
  bool fade_out = false;  // the picture is there at once, and only the box fades
};

namespace common_impl {

// Leads through a conversation of the shown room, phrase by phrase.
class Conversations : public Module {
 public:
  using Module::Module;

  // Listens to the character dialog's continue and skip presses.
  void Init();

  void DialogCharacterStart(Conversation conversation);
  // The next phrase, or the end after the last. An answer counts as a phrase but keeps the text, voice and video.
  void DialogCharacterContinueClick(bool answer = false);
  void DialogCharacterSkipClick();
  void DialogCharacterHide();
  bool running() const { return talk_.has_value(); }

  // The rest acts on the running conversation.

  // The next press on the box runs `step` and not the next phrase. The step ends with DialogCharacterContinueClick,
  // which gives the box its usual press back.
  void InterceptContinue(Callback step);
  // Highlights a speaker. The previous one, if named, shrinks to `scale`.
  void DialogCharacterChangeCharacters(std::string_view previous, std::string_view speaker, double scale = 1);
  void DialogCharacterStopAllVid();
  void DialogCharacterMmgShow(ConversationStep step = {});
  // The box comes back with the next phrase.
  void DialogCharacterMmgHide(Callback on_hidden = {});

 private:
  struct Talk : Conversation {
    std::string room;  // without its prefix
    int phrase = 0;
    int spoken = 0;  // the phrase whose text, voice and video are up
    Obj step;        // the picture that has taken the box's place
  };

  void DialogCharacterShow(bool answer);
  // One of the running conversation's own names: "<prefix>_<room>_<conversation>[_<part>]".
  std::string Name(std::string_view prefix, std::string_view part = {}) const;

  std::optional<Talk> talk_;
};

// Where the recording of a conversation's or a call's line is, in the chapter being played.
std::string VoicePath(const CoreModule& module, std::string_view name, int line);

}  // namespace common_impl
