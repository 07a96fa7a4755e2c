/*
 * Translates rows into hints, press and drop handlers, and event subscriptions. A take or click is
 * stored in the stage as a deed under its flag, so a press and Perform run the same script; a use
 * is handed to the item logic instead and decides at the drop. Finishing a flag is what links the
 * live part to the end states: the scripts for bar, room and zone are subscribed to that flag,
 * while a row's action and `after` belong to live play alone. The handlers keep pointers to their
 * place and stage, so both have to outlive them.
 */
#include "levels/kit/place.h"

#include "levels/common/collectibles.h"
#include "levels/common/hints.h"
#include "levels/common/items.h"
#include "levels/common/notes.h"
#include "levels/kit/scene_steps.h"
#include "levels/kit/story_steps.h"
#include "shared/event_queue.h"
#include "shared/modes.h"
#include "shared/room_switcher.h"

namespace kit {
namespace {

using common_impl::HintRecord, common_impl::HintType, platform::Cursor;

// Returns a reference to one of its arguments, so the result must be copied if it is to outlast
// them.
const std::string& Or(const std::string& given, const std::string& otherwise) {
  return given.empty() ? otherwise : given;
}

// What a use or a click does live. The bar changes at once; the other end states follow from the flag.
template <class Row>
Script Course(const Row& row) {
  return {InOrder(row.in_bar), Locked(row.action), Finish(row.flag), InOrder(row.after)};
}

// The flying picture is of its source's kind, so that a creature keeps moving on its way to the bar.
Step FlyToBar(const std::string& item, const std::string& source) {
  return AddItem(item, source, source.starts_with("vid_") ? Kind::Video : Kind::Sprite);
}

}  // namespace

Condition Stage::IsShown() const {
  return [this] { return room().shown() == name(); };
}

Step Stage::Perform(std::string_view flag) {
  // The deed is looked up when the step runs, so a script may name a row that is added later. A
  // flag without a deed makes at() throw; uses do not define one.
  return Call([this, flag = std::string(flag)] { Run(deeds_.at(flag)); });
}

void Stage::Reset(std::string_view win_flag) {
  // A flag without registered buttons is ignored.
  if (const auto found = buttons_.find(win_flag); found != buttons_.end()) found->second.reset();
}

void Stage::Skip(std::string_view win_flag) {
  if (const auto found = buttons_.find(win_flag); found != buttons_.end()) found->second.skip();
}

Place::Place(Stage& stage, HintRecord way, std::string room, std::string zone)
    : stage_(stage), way_(std::move(way)), room_(std::move(room)), zone_(std::move(zone)) {}

void Place::Add(Take row) {
  HintRecord hint = way_;
  hint.type = HintType::Get;
  hint.get_obj = Or(row.hint_at, row.object);
  stage_.hints().Add(row.flag, hint);

  // The row is used up piece by piece: its states move into the subscriptions here, and `after`
  // goes into the deed below.
  SubscribeStates({.flag = row.flag,
                   .in_bar = {FlyToBar(row.item, Or(row.flies_from, row.object)), InOrder(std::move(row.in_bar))},
                   .in_room = std::move(row.in_room),
                   .in_zone = std::move(row.in_zone)});
  // A press with unmet needs, or on something already taken, does nothing at all. A click differs
  // in that it can answer with too_early.
  stage_.DefineDeed(row.flag, {When({row.needs, Not(row.flag)}, {Sound("common/audio/aud_get_inv_sfx"),
                                                                 Finish(row.flag), InOrder(std::move(row.after))})});
  BindPress(row.object, {stage_.Perform(row.flag)});
}

void Place::Add(Use row) {
  HintRecord hint = way_;
  hint.type = HintType::Use;
  hint.inv_obj = row.item;
  hint.use_place = row.place;
  stage_.hints().Add(row.flag, hint);

  const bool from_bar = row.item.starts_with("inv_");
  // An item that comes back leaves the bar only during the action and returns as the first thing
  // in `after`. Neither script is subscribed, so the end states contain no removal of it. A plain
  // bar item is instead removed through in_bar, which is subscribed.
  if (!row.returns_from.empty()) {
    row.action.insert(row.action.begin(), RemoveItem(row.item));
    row.after.insert(row.after.begin(), {Show(row.returns_from), AddItem(row.item, row.returns_from, Kind::Video)});
  } else if (from_bar && !row.keeps_item) {
    row.in_bar.insert(row.in_bar.begin(), RemoveItem(row.item));
  }
  SubscribeStates({row.flag, row.in_bar, row.in_room, row.in_zone});

  // Captures a copy of the row, so the changes to its scripts have to be made above. The result is
  // true when the drop had an effect: the use ran, a too_early script answered, or the way into
  // this place was opened.
  stage_.items().AddUse(row.item, [this, row] {
    if (stage_.Holds(row.flag)) return false;
    const Obj item = stage_.obj(row.item);
    // A drop beside the target may still open this place, provided that gate_needs hold.
    if (!DropFits(item, stage_.obj(row.place))) return stage_.Holds(row.gate_needs) && OpenByDrop(item);
    if (stage_.notes().IsNoteOpen(stage_.name())) return false;
    const bool ready = stage_.Holds(row.needs);
    stage_.Run(ready ? Course(row) : row.too_early);
    return ready || !row.too_early.empty();
  });
  // An item lying in the scene is made draggable here, and its drop is passed on to the same use
  // handler.
  if (!from_bar) {
    stage_.obj(row.item).SetDrag(true).On(Trigger::Drop, [this, item = row.item] { stage_.items().UseItem(item); });
  }
  if (!row.refusal.empty()) Add(Refusal{{row.place}, row.refusal});
}

void Place::Add(const Click& row) {
  AddClickHint(row.flag, Or(row.hint_at, row.place));
  SubscribeStates({row.flag, row.in_bar, row.in_room, row.in_zone});
  // The flag is tested before the needs, so a finished click stays silent instead of playing
  // too_early.
  stage_.DefineDeed(row.flag, {When(Not(row.flag), {When(row.needs, Course(row), {Locked(row.too_early)})})});
  BindPress(row.place, {stage_.Perform(row.flag)});
}

void Place::Add(const Refusal& row) {
  for (const std::string& object : row.objects) BindPress(object, {Locked(row.action)});
}

void Place::Add(const Note& row) {
  using common_impl::NoteEvent;
  const auto scale = [this, note = stage_.obj(row.object).name()](NoteEvent event) {
    return Call([=, this] { stage_.notes().NoteScale(event, note); });
  };
  BindPress(row.object, {scale(NoteEvent::Open), row.caption.empty() ? InOrder({}) : Caption(row.caption)});
  BindHover(row.object, Cursor::Loupe);
  // The enlarged note is a separate object: "spr_note" is closed by a press on "spr_note_big".
  BindPress(row.object + "_big", {scale(NoteEvent::Close)});
  BindHover(row.object + "_big", Cursor::Hand);

  // The back key, the map or a hint can take the player away with the note still open.
  const Condition left_open = [this] { return stage_.notes().IsNoteOpen(stage_.name()); };
  const Step forget = Call([this] { stage_.notes().SetNoteClosed(stage_.name()); });
  Script fold = {forget, Conceal(row.object + "_big"), Show(row.object)};
  // The shadow is optional and is looked for once, when the row is added.
  if (stage_.obj(row.object + "_shadow").Exists()) fold.push_back(Show(row.object + "_shadow"));
  OnLeft({When(left_open, fold)});
}

void Place::Add(const Fragment& row) {
  const Step dissolve = Await([this, object = row.object](Callback done) {
    stage_.collectibles().PlayEffectHO(stage_.obj(object), std::move(done));
  });
  const Step record = Call([this, name = row.name] { stage_.collectibles().GetCollectDone(name); });
  // The order matters: Raise sets off the subscriber that deletes the object, so the effect that
  // plays on it has to be over by then. The fragment is recorded first, so that scripts run by the
  // event already find it taken.
  BindPress(row.object, {dissolve, record, Raise(row.name), InOrder(row.after)});
  BindHover(row.object, Cursor::Hand);
  Subscribe(row.name, {Delete(row.object), InOrder(row.in_room)}, room_);
}

// A search or puzzle that has only been started is queued at a load too, hence the test.
void Place::Add(Consequence row) {
  for (Script* script : {&row.in_bar, &row.in_room, &row.in_zone}) *script = {When(row.flag, *script)};
  SubscribeStates(row);
}

// Bar scripts are subscribed as INSTANT whatever the place, while the other two wait for the zone
// and room given to the constructor.
void Place::SubscribeStates(const Consequence& states) const {
  Subscribe(states.flag, states.in_bar, common::INSTANT);
  Subscribe(states.flag, states.in_zone, zone_);
  Subscribe(states.flag, states.in_room, room_);
}

void Place::Subscribe(std::string_view event, Script script, std::string_view where) const {
  if (script.empty()) return;
  stage_.events().AddSubscriber(
      event, [this, script = std::move(script)] { stage_.Run(script); }, where);
}

void Place::BindPress(std::string_view object, Script script) const {
  stage_.obj(object).OnPress([this, script = std::move(script)] { stage_.Run(script); });
}

void Place::BindHover(std::string_view object, Cursor cursor) const {
  stage_.obj(object).OnHover([this, cursor] { stage_.modes().SetCursor(cursor); },
                             [this] { stage_.modes().SetCursor(Cursor::Default); });
}

void Place::AddClickHint(std::string_view flag, std::string_view object) const {
  // Works on a copy, as way_ is the shared start of each hint made by this place.
  HintRecord hint = way_;
  hint.type = HintType::Click;
  hint.use_place = object;
  stage_.hints().Add(flag, hint);
}

}  // namespace kit
