/*
 * Gives the level's loader the named actions through which scene files reach navigation, items,
 * searches, captions and notes. Each action works in two stages: Define hands the words of a
 * binding to a bind function, which checks them and returns a handler, and the handler acts later,
 * when its event fires. Handlers keep their own copies of the words but only a reference to the
 * level, which must therefore outlive them.
 */
#include "levels/common/scene_actions.h"

#include <stdexcept>

#include "levels/common/captions.h"
#include "levels/common/gates.h"
#include "levels/common/items.h"
#include "levels/common/notes.h"
#include "levels/common/searches.h"
#include "platform/fields.h"
#include "platform/module_loader.h"
#include "shared/interface/interface.h"
#include "shared/level.h"
#include "shared/modes.h"
#include "shared/navigation.h"

namespace common_impl {
namespace {

using platform::Cursor;

// The arguments of one binding, taken in order. One that does not fit stops the load.
class Arguments {
 public:
  explicit Arguments(std::span<const std::string> all) : left_(all) {}

  bool empty() const { return left_.empty(); }

  // Takes the next word off the front. `what` completes the error text, as in "needs a task".
  std::string Word(std::string_view what) {
    if (empty()) throw std::invalid_argument(Join("needs ", what));
    std::string word = left_.front();
    left_ = left_.subspan(1);
    return word;
  }

  // Returns the name with its prefix still on. For "rm_", the word "ho_hall" fails with "needs a
  // name that begins with rm_, not ho_hall".
  std::string Name(std::string_view prefix) {
    const std::string what = Join("a name that begins with ", prefix);
    std::string name = Word(what);
    if (!name.starts_with(prefix)) throw std::invalid_argument(Join("needs ", what, ", not ", name));
    return name;
  }

  // Turns a word into a value of Enum; a word that names none of its values throws, so a misspelt
  // cursor is caught while binding and not at the first click.
  template <class Enum>
  Enum Choice(std::string_view what) {
    const std::string word = Word(what);
    if (const auto value = platform::EnumFromName<Enum>(word)) return *value;
    throw std::invalid_argument(Join("needs ", what, ", not ", word));
  }

 private:
  // A view that shrinks from the front with each Word(). It owns nothing, which is why words are
  // handed out as copies.
  std::span<const std::string> left_;
};

// Wraps `bind` for the loader. The wrapper owns the function, because it runs for every binding of
// the action, long after Define has returned.
void Define(Level& level, std::string_view action, std::function<Handler(Arguments&)> bind) {
  level.platform().loader().DefineAction(action, [bind = std::move(bind)](std::span<const std::string> words) {
    Arguments arguments(words);
    Handler handler = bind(arguments);
    // Only after `bind` has taken its words is the rest known to be surplus: "GotoRm" with two
    // words uses the first and fails here on the second.
    if (!arguments.empty()) throw std::invalid_argument("has too many arguments");
    return handler;
  });
}

void DefineGateActions(Level& level) {
  for (const auto& [action, prefix] : {std::pair{"GotoRm", "rm_"}, {"GotoHo", "ho_"}, {"GotoMg", "mg_"}}) {
    // The prefix is copied because the loop variable is gone by the time the loader calls this.
    // The copied pointer refers to a string literal, so it stays valid.
    Define(level, action, [&level, prefix = prefix](Arguments& arguments) {
      // The capture is evaluated while binding, so a bad name throws there; the handler only uses
      // the stored result.
      return [&level, location = arguments.Name(prefix)] { level.navigation().GotoRoom(location); };
    });
  }
  Define(level, "GotoZz", [&level](Arguments& arguments) {
    const std::string zone = arguments.Name("zz_");
    // The frame kind is optional and read second, after the zone, since words are consumed in
    // order.
    const FrameKind frame = arguments.empty() ? FrameKind::Over : arguments.Choice<FrameKind>("a frame kind");
    return [&level, zone, frame] { level.navigation().GotoSubRoom(zone, {.frame = frame}); };
  });
  Define(level, "GateMouseEnter", [&level](Arguments& arguments) {
    const Cursor cursor = arguments.Choice<Cursor>("a cursor");
    const std::string popup = arguments.empty() ? "" : arguments.Word("a popup name");
    return
        [&level, cursor, popup](const Obj& gate) { LogicServices(level).gates().GateMouseEnter(cursor, popup, gate); };
  });
  // Takes no words, so Define rejects a binding that has some.
  Define(level, "GateMouseLeave", [&level](Arguments&) {
    return [&level](const Obj& gate) { LogicServices(level).gates().GateMouseLeave(gate); };
  });
}

void DefineItemActions(Level& level) {
  Define(level, "UseItem", [&level](Arguments& arguments) {
    return [&level, item = arguments.Name("inv_")] { LogicServices(level).items().UseItem(item); };
  });
  Define(level, "ShowDeployInv", [&level](Arguments& arguments) {
    return [&level, item = arguments.Name("inv_")] { LogicServices(level).items().ShowDeployInv(item); };
  });
  Define(level, "HoTaskFind", [&level](Arguments& arguments) {
    return [&level, task = arguments.Word("a task")](const Obj& object) {
      // Input goes off before the find is recorded: HoTaskFind appends an entry per call without
      // looking for duplicates, so a second click must not get through.
      LogicServices(level).searches().HoTaskFind(object.SetInput(false).name(), task);
    };
  });
  Define(level, "HoItemFind", [&level](Arguments&) {
    // Unlike a clicked task, the item keeps its input, because HoItemFind may refuse the drop and
    // the player must be able to try again.
    return [&level](const Obj& item) { LogicServices(level).searches().HoItemFind(item.name()); };
  });
}

void DefineFeedbackActions(Level& level) {
  Define(level, "SetCursor", [&level](Arguments& arguments) {
    return [&level, cursor = arguments.Choice<Cursor>("a cursor")] { level.modes().SetCursor(cursor); };
  });
  Define(level, "ShowBbt", [&level](Arguments& arguments) {
    return [&level, caption = arguments.Word("a text id")] { LogicServices(level).captions().ShowBbt(caption); };
  });
  Define(level, "PopupShow", [&level](Arguments& arguments) {
    return [&level, text_id = arguments.Word("a text id")] { level.ui().PopupShow(text_id); };
  });
  Define(level, "PopupHide", [&level](Arguments&) { return [&level] { level.ui().PopupHide(); }; });
  Define(level, "NoteScale", [&level](Arguments& arguments) {
    // Read in a statement of its own so that the event clearly comes before the picture in the
    // binding.
    const NoteEvent event = arguments.Choice<NoteEvent>("open or close");
    return [&level, event, small = arguments.Word("the small picture")] {
      LogicServices(level).notes().NoteScale(event, small);
    };
  });
}

}  // namespace

void DefineSceneActions(Level& level) {
  DefineGateActions(level);
  DefineItemActions(level);
  DefineFeedbackActions(level);
}

}  // namespace common_impl
