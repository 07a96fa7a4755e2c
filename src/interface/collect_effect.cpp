/*
 * Lifts an object to the top layer, fades it there along with a particle clone, and calls back
 * from a scene delay instead of the object's own animation, so the callback does not depend on the
 * object lasting.
 */
#include "interface/collect_effect.h"

#include "platform/module_loader.h"
#include "platform/random.h"
#include "shared/audio.h"
#include "shared/interface/interface.h"

CollectEffect::CollectEffect(Level& level) : Module(level) {
  if (!scene().Exists("int_collect_effect")) platform().loader().LoadTree("assets/interface/int_collect_effect");
}

void CollectEffect::Play(const Obj& object, Callback on_end) {
  if (sound_clk_play) audio().PlaySfx(Join("common/audio/aud_hoclk", platform().random().Int(1, 3), "_sfx"));
  if (sound_play) audio().PlaySfx("common/audio/aud_hide_sfx");
  const Obj sparks = object.Exists() ? Dissolve(object) : Obj{};
  scene().Delay(TIME, [sparks, on_end = std::move(on_end)] {
    sparks.Delete();
    on_end();
  });
}

// Gives the sparks.
Obj CollectEffect::Dissolve(const Obj& object) {
  const Obj top = ui().top();
  // Read before AttachTo, because the new parent gives the same coordinates another meaning.
  const Vec2 pos = object.PosIn(top);
  object.SetAng(object.ScreenAng()).AttachTo(top).SetPos(pos).SetInput(false);
  const Obj sparks =
      obj("pfx_int_taskpanel_collect").Clone("_" + object.name(), top).SetPos(pos).StartParticles(object);
  // Both stay opaque for 0.5 s and reach zero at 1 s, when the delay in Play ends.
  for (const Obj& fading : {object, sparks}) fading.Animate(Prop::Alp, {{0, 1}, {TIME / 2, 1}, {TIME, 0}});
  return sparks;
}
