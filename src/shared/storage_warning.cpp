/*
 * Shows one warning line after a save has failed. The bus message just marks it due, ShowIfDue
 * puts it on screen, and the end of its animation marks it told, after which further failures
 * change nothing.
 */
#include "shared/storage_warning.h"

#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/scene_graph.h"

namespace common {

namespace {

constexpr double FADE_TIME = 0.4;
constexpr double READING_TIME = 8;

}  // namespace

StorageWarning::StorageWarning(platform::Platform& platform) : platform_(platform) {
  // Without its folder the game has said at the start that nothing is kept.
  failures_ = platform.bus().Subscribe<platform::StorageFailed>([this](const auto&) {
    if (state_ == State::NothingFailed && platform_.folders().ours()) state_ = State::Due;
  });
}

void StorageWarning::ShowIfDue() {
  if (state_ != State::Due) return;
  state_ = State::Showing;
  platform::SceneGraph& scene = platform_.scene();
  const platform::Obj line = scene["obj_common_storage_warning"].AttachTo(scene.interface_root());
  // The times count from the start: the line is fully visible from 0.4 to 8 seconds and gone at
  // 8.4.
  line.Animate(platform::Prop::Alp, {{0, 0}, {FADE_TIME, 1}, {READING_TIME, 1}, {READING_TIME + FADE_TIME, 0}},
               [this, line] {
                 line.Detach();
                 state_ = State::Told;
               });
}

void StorageWarning::LevelEnded() {
  // A line that has run to its end is Told by now and stays so.
  if (state_ == State::Showing) state_ = State::Due;
}

}  // namespace common
