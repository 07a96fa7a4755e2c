/*
 * Builds the steps with which scripts reach sound, locks, captions, the inventory, progress,
 * navigation, films and conversations. Building one only copies its arguments; the services are
 * looked up through the module when the step starts, so a step can sit in a table and be started
 * more than once. Many are instant and let the script go straight on. Key tasks, films and
 * conversations hand over the script's done instead, and hold it up until that is called. The
 * larger steps are put together from smaller ones with InOrder, Together and When.
 */
#include "levels/kit/story_steps.h"

#include <algorithm>
#include <utility>

#include "levels/common/captions.h"
#include "levels/common/map_marks.h"
#include "levels/common/tutorial.h"
#include "levels/kit/scene_steps.h"
#include "shared/audio.h"
#include "shared/event_queue.h"
#include "shared/exit_lights.h"
#include "shared/interface/interface.h"
#include "shared/locks.h"
#include "shared/navigation.h"
#include "shared/progress.h"

namespace kit {
namespace {

constexpr double AMBIENCE_CROSSFADE = 0.5;
constexpr double SKIP_BUTTON_DELAY = 3;
constexpr double NEXT_TICK = 0.001;

// An instant step that keeps its own copy of a name.
Step With(std::string_view name, std::function<void(const CoreModule&, const std::string&)> act) {
  // The view may point at text that is gone by the time the step starts, hence the string in the
  // capture.
  return Instant([name = std::string(name), act = std::move(act)](const CoreModule& module) { act(module, name); });
}

Step PlayAudio(AudioCategory category, std::string_view path, bool loop = false, double fade = 0) {
  // The path itself is not captured here: With keeps it and passes it back in as the sound.
  return With(path, [=](const CoreModule& m, auto& sound) { m.audio().PlayAudio(category, sound, loop, fade); });
}

Step StopAudio(AudioCategory category, std::string_view path, double fade) {
  return With(path, [=](const CoreModule& m, auto& sound) { m.audio().StopAudio(category, sound, fade); });
}

Step SetWidgetsVisible(bool visible, bool fade) {
  return Instant([=](const CoreModule& m) {
    using enum InterfaceWidget;
    for (const auto widget : {Inventory, BtnHint, BtnMap, BtnGuide, BtnMenu}) {
      m.ui().WidgetSetVisible(widget, visible, fade);
    }
  });
}

}  // namespace

// The unlocking step is reached only when the inner script ends, so that script must not contain a
// step that never calls done. The inner script is one step of its own, whatever its length.
Step Locked(Script script) { return InOrder({Lock(), InOrder(std::move(script)), Unlock()}); }

Step Lock() {
  return Instant([](const CoreModule& m) { m.locks().Lock(true); });
}

Step Unlock() {
  return Instant([](const CoreModule& m) { m.locks().Lock(false); });
}

Step LockFor(double seconds) {
  // Goes through the interface and not through locks(), and takes a duration in place of a
  // matching Unlock.
  return Instant([seconds](const CoreModule& m) { m.ui().Lock(true, seconds); });
}

Step Sound(std::string_view path) { return PlayAudio(AudioCategory::Sfx, path); }
Step LoopSound(std::string_view path) { return PlayAudio(AudioCategory::Sfx, path, true); }
Step StopSound(std::string_view path, double fade) { return StopAudio(AudioCategory::Sfx, path, fade); }
Step Voice(std::string_view path) { return PlayAudio(AudioCategory::Voc, path); }
Step Ambience(std::string_view path, double fade) { return PlayAudio(AudioCategory::Env, path, true, fade); }
Step StopAmbience(std::string_view path, double fade) { return StopAudio(AudioCategory::Env, path, fade); }

Step StopVoices() {
  return Instant([](const CoreModule& m) { m.audio().StopAllVoc(); });
}

Step RoomAmbience(std::string_view path) {
  return With(path, [](const CoreModule& m, auto& sound) { m.audio().EnvPlay({sound}, AMBIENCE_CROSSFADE); });
}

Step Music(std::string_view path) {
  return With(path, [](const CoreModule& m, auto& track) { m.audio().PlayMusEnv(track); });
}

Step StopMusic() {
  return Instant([](const CoreModule& m) { m.audio().StopAllMus(); });
}

Step Caption(std::string_view text_id, int variants) {
  return With(text_id,
              [variants](const CoreModule& m, auto& id) { LogicServices(m.level()).captions().ShowBbt(id, variants); });
}

Step TutorialShow(std::string_view page) {
  return With(page, [](const CoreModule& m, auto& id) { LogicServices(m.level()).tutorial().TutorialShow(id); });
}

Step TutorialSetShown(std::string_view page) {
  return With(page, [](const CoreModule& m, auto& id) { LogicServices(m.level()).tutorial().TutorialSetShown(id); });
}

Step KeyTaskAdd(std::string_view task) {
  // The interface gets the script's own done, so the steps after this one wait until it calls
  // back.
  return Step(
      [task = std::string(task)](const CoreModule& m, Callback done) { m.ui().KeyTaskAdd(task, std::move(done)); });
}

Step KeyTaskDone(std::string_view task) {
  return Step([task = std::string(task)](const CoreModule& m, Callback done) {
    m.ui().KeyTaskDone(task, true, std::move(done));
  });
}

Step AddItem(std::string_view item, std::string_view flies_from, Kind picture) {
  return With(item, [source = std::string(flies_from), picture](const CoreModule& m, auto& name) {
    m.ui().InventoryItemAdd(name, source, {}, picture);
  });
}

Step RemoveItem(std::string_view item) {
  return With(item, [](const CoreModule& m, auto& name) { m.ui().InventoryItemRemove(name); });
}

Step NoDrag(std::string_view item) {
  return With(item, [](const CoreModule& m, auto& name) { m.obj(name).SetDrag(false); });
}

Step CountPieces(std::string_view text, std::vector<std::string> flags, std::string_view complete_mark) {
  // Read before the flags are moved into the lambda below, which leaves the vector unusable for
  // counting.
  const size_t all = flags.size();
  // Counts afresh at each start. With two of five flags done the text reads "2/5".
  const auto taken = [flags = std::move(flags)](const CoreModule& m) {
    return std::ranges::count_if(flags, [&m](auto& flag) { return m.progress().IsEventDone(flag); });
  };
  const Step count =
      With(text, [taken, all](const CoreModule& m, auto& name) { m.obj(name).SetRawText(Join(taken(m), "/", all)); });
  if (complete_mark.empty()) return count;
  // Counts again when it is tested, after the text has been set. An empty list of flags gives
  // "0/0" and counts as complete.
  const Condition complete = [taken, all](const CoreModule& m) { return static_cast<size_t>(taken(m)) == all; };
  return InOrder({count, When(complete, {Show(complete_mark)})});
}

Step MarkDone(std::string_view flag) {
  return With(flag, [](const CoreModule& m, auto& name) { m.progress().SetEventDone(name); });
}

Step Raise(std::string_view event) {
  return With(event, [](const CoreModule& m, auto& name) { m.events().CallEventHandler(name); });
}

// The flag is marked before its event is raised, so a handler that looks at the progress already
// sees it as done.
Step Finish(std::string_view flag) { return InOrder({MarkDone(flag), Raise(flag)}); }

Step GotoRoom(std::string_view room) {
  return With(room, [](const CoreModule& m, auto& name) { m.navigation().GotoRoom(name); });
}

Step CloseZone() {
  return Instant([](const CoreModule& m) { m.navigation().CloseSubRoom(); });
}

// The timer stands still while its room is inactive, so this step ends only when the room is
// running again. The short lock, 0.3 s, keeps input out meanwhile and for a moment afterwards.
Step BackInRoom(std::string_view timer) { return InOrder({LockFor(FADE), Wait(timer, NEXT_TICK)}); }

Step LeadInto(std::string_view location, std::string_view timer, const std::string& win_flag) {
  // The flag is tested twice, because it can be set during the wait for the room. If it is already
  // set at the start, there is no wait either; if it is set by the time the wait ends, the player
  // stays in the room.
  return When(Not(win_flag), {BackInRoom(timer), When(Not(win_flag), {GotoRoom(location)})});
}

Step OpenExit(std::string_view gate) {
  return With(gate, [](const CoreModule& m, auto& name) {
    m.obj(name).SetLive(true);
    // The light goes by the gate's name with a suffix: "gate_a" switches "gate_a_focus". CloseExit
    // builds the same name to put it out.
    m.exit_lights().GrmEventLightOn(name + "_focus");
  });
}

Step CloseExit(std::string_view gate) {
  return With(gate, [](const CoreModule& m, auto& name) {
    m.obj(name).SetEnabled(false);
    m.exit_lights().GrmEventLightOff(name + "_focus");
  });
}

Step LockMapRooms(std::vector<std::string> rooms, bool locked) {
  return Instant([rooms = std::move(rooms), locked](const CoreModule& m) {
    for (const std::string& room : rooms) LogicServices(m.level()).map_marks().LockMapRoom(room, locked);
  });
}

Step HideWidgets() { return SetWidgetsVisible(false, false); }
Step ShowWidgets(bool fade) { return SetWidgetsVisible(true, fade); }

Step CutScene(Film film) {
  return Step([film = std::move(film)](const CoreModule& m, Callback done) {
    const Obj video = m.obj(film.video);
    // Shared by the two ways a film can end, the skip button and the video's own end. The first
    // call finds the flag false and sets it; a second one finds it true and returns. Otherwise
    // done would be called twice and the rest of the script would run twice. The flag is set
    // before the video stops, so an end reported from within that call is ignored too.
    const auto end = [&m, film, video, done = std::move(done), over = std::make_shared<bool>()](bool skipped) {
      if (std::exchange(*over, true)) return;
      video.Stop();
      m.ui().DialogVideoHide();
      // Only a skip cuts the sound and voice off, with a fade. When the video ends by itself, they
      // may play out.
      if (skipped && !film.sound.empty()) m.audio().StopAudio(AudioCategory::Sfx, film.sound, SOUND_FADE);
      if (skipped && !film.voice.empty()) m.audio().StopAudio(AudioCategory::Voc, film.voice, SOUND_FADE);
      done();
    };
    if (film.stops_music) m.audio().StopAllMus();
    if (!film.sound.empty()) m.audio().PlayAudio(AudioCategory::Sfx, film.sound);
    if (!film.voice.empty()) m.audio().PlayAudio(AudioCategory::Voc, film.voice);
    video.SetShown(true).SetAlp(1);
    // Only a real video passes its name on; a film of another kind, such as a frame animation,
    // passes an empty one. The skip callback is in place before the video starts to play.
    m.ui().DialogVideoShow(
        video.kind() == Kind::Video ? film.video : "", true, [end] { end(true); }, SKIP_BUTTON_DELAY);
    video.Play([end] { end(false); });
  });
}

Step SubtitledScene(Film film, std::string subtitle, std::string_view timer, double seconds) {
  const Step show =
      Instant([subtitle = std::move(subtitle)](const CoreModule& m) { m.ui().DialogVideoSubtitleShow(subtitle); });
  const Step hide = Instant([](const CoreModule& m) { m.ui().DialogVideoSubtitleHide(); });
  // Meanwhile counts as over at once, so Together waits for the film alone and the subtitle's
  // timer cannot hold the scene up. With a subtitle of 4 s, a film that plays to its end at 10 s
  // has lost it by then. If the film is skipped at 3 s, the second hide removes the subtitle right
  // away, and the timer's own hide comes later without effect on the script.
  return InOrder({HideWidgets(), Together({CutScene(std::move(film)), Meanwhile({show, Wait(timer, seconds), hide})}),
                  hide, ShowWidgets(false)});
}

Step Talk(Conversation conversation) {
  return Step([conversation = std::move(conversation)](const CoreModule& m, Callback done) {
    // The captured conversation is const and stays as it is, so each start of the step gets its
    // own copy with its own ending.
    auto talk = conversation;
    talk.on_end = std::move(done);
    LogicServices(m.level()).conversations().DialogCharacterStart(std::move(talk));
  });
}

Step TalkLow(Conversation conversation, double text_y, bool lowers_button) {
  // Moves the strip and the text together, each to its own height, and is used both before and
  // after the talk.
  const auto place_box = [](double strip, double text) {
    return InOrder(
        {Set("spr_int_dialog_character_bot", Prop::PosY, strip), Set("txt_int_dialog_character", Prop::PosY, text)});
  };
  // An empty script is over at once, so it fills the place in the list when the button is to stay
  // where it is.
  const Step lower_button = lowers_button ? Set("obj_int_dialog_character_continue", Prop::PosY, 754) : InOrder({});
  // Talk holds the script up until the conversation ends, and only then do the strip and text go
  // to 692 and 697. These heights are fixed and do not depend on text_y.
  return InOrder({place_box(732, text_y), lower_button, Talk(std::move(conversation)), place_box(692, 697)});
}

}  // namespace kit
