/*
 * Draws the strategy guide's book and passes its button presses to the base, which chooses the
 * page. Init wires the buttons, picture slots and contents lines; LayOutPage then fills the slots
 * for a page, and ImageShow enlarges whatever picture a slot holds at that moment. ShowAnim and
 * HideAnim are a pair: outside the menu the first fades the other widgets out and remembers in
 * took_bar_ whether it took the inventory bar, which the second reads.
 */
#include "interface/strategy_guide_look.h"

#include <algorithm>

#include "platform/cursor_manager.h"
#include "shared/audio.h"
#include "shared/interface/interface.h"
#include "shared/interface/strategy_guide.h"
#include "shared/menu_level.h"

namespace {

constexpr double BOOK_FADE_TIME = 0.6;
constexpr double PAGE_FADE_TIME = 0.2;
constexpr double MENU_AMBIENCE_FADE = 0.5;
constexpr int PICTURE_SLOTS = 6;
constexpr int CONTENTS_LINES = 9;
constexpr Vec2 PICTURE_SIZE{160, 96};
// The same proportions as PICTURE_SIZE, five times as large, so a picture is fitted by the same
// side in both.
constexpr Vec2 ENLARGED_SIZE{800, 480};

// Up to three pictures stand in the right column; more fill both columns row by row, an odd last one on the right.
Vec2 PicturePos(int index, int count) {
  // With 5 pictures, index 2 stands on the left in row 1, while index 4 has no partner and goes to
  // the right in row 2, at y = -145 + 220 = 75.
  const bool two_columns = count > 3;
  const bool left = two_columns && index % 2 == 0 && index + 1 < count;
  const int row = two_columns ? index / 2 : index;
  return {left ? -75.0 : 105.0, -145.0 + 110 * row};
}

// The text gets narrower as the pictures take more room. The step at 3 must match the one in
// PicturePos, where the second column begins.
double TextWidth(int picture_count) { return picture_count == 0 ? 650 : picture_count <= 3 ? 500 : 400; }

// The smaller ratio keeps the proportions and fits both sides: 320 by 240 in a space of 160 by 96
// gives min(0.5, 0.4) = 0.4, so 128 by 96. A picture smaller than the space is enlarged. One
// without a size is left at its former scale, which avoids a division by zero.
void ShowFitted(const Obj& sprite, std::string_view res, Vec2 space) {
  const Vec2 size = sprite.SetRes(res).size();
  if (size.x > 0 && size.y > 0) sprite.SetScale(std::min(space.x / size.x, space.y / size.y));
}

}  // namespace

StrategyGuideLookImpl::StrategyGuideLookImpl(StrategyGuide& base) : StrategyGuideLook(base), base_(base) {}

void StrategyGuideLookImpl::Init() {
  const auto bind = [this](const std::string& button, const char* sound, Callback action) {
    const std::string stem = "int_strategy_guide_button_" + button;
    BindButton(obj("btn_" + stem), obj(Join("spr_", stem, "_focus")), sound, std::move(action));
  };
  bind("close", "common/audio/aud_bonus_click", [this] { base_.Hide(); });
  // The empty name makes this press silent in BindButton.
  bind("toc", "", [this] { base_.TurnTo(StrategyGuide::CONTENTS); });
  bind("next", "common/audio/aud_bonus_page", [this] { base_.ButtonNextMouseDown(); });
  bind("prev", "common/audio/aud_bonus_page", [this] { base_.ButtonPrevMouseDown(); });

  for (int slot = 1; slot <= PICTURE_SLOTS; ++slot) {
    const std::string stem = Join("int_strategy_guide_page_image_", slot);
    BindButton(obj("obj_" + stem), obj(Join("grd_", stem, "_focus")), "common/audio/aud_bonus_click",
               [this, slot] { ImageShow(slot); });
  }
  // The contents lines get only their hover here, no press action.
  for (int line = 1; line <= CONTENTS_LINES; ++line) {
    ui().BindButtonHover(obj(Join("obj_int_strategy_guide_toc_chapter_", line)));
  }
  obj("wnd_int_strategy_guide_image")
      .OnPress([this] { ui().WindowHide("wnd_int_strategy_guide_image"); })
      .OnHover([this] { platform().cursors().Set(platform::Cursor::Down); },
               [this] { platform().cursors().Set(platform::Cursor::Default); });
}

// The handler owns its copies of the sound and the action, since it runs long after the caller's
// arguments are gone.
void StrategyGuideLookImpl::BindButton(const Obj& button, const Obj& glow, std::string sound, Callback action) {
  button.OnPress([this, sound = std::move(sound), action = std::move(action)] {
    if (!sound.empty()) audio().PlaySfx(sound);
    action();
  });
  ui().BindButtonHover(button, glow);
}

void StrategyGuideLookImpl::ShowAnim(Callback on_end) {
  using enum InterfaceWidget;
  root().SetAlp(0).FadeTo(1, BOOK_FADE_TIME, std::move(on_end));
  // In the menu only the ambience changes; the widgets and took_bar_ are left alone.
  if (menu().is_inmenunow()) return audio().EnvPlay({"common/audio/aud_strategy_guide_env"}, MENU_AMBIENCE_FADE);

  audio().PlayAudio(AudioCategory::Env, "common/audio/aud_achievements_env", true, BOOK_FADE_TIME);
  // A search or a conversation that has taken the bar away gives it back itself.
  const auto* bar = ui().Find<Widget>(Inventory);
  // The bar counts as taken only if it exists and still accepts input. It must be read before the
  // next line switches that input off.
  took_bar_ = bar && bar->root().input();
  if (took_bar_) SetWidgetShown(Inventory, false);
  for (const auto id : {BtnHint, BtnReset, BtnInfo, TaskPanel, BtnMenu, BtnSkip, BtnGuide, Dialog}) {
    SetWidgetShown(id, false);
  }
}

void StrategyGuideLookImpl::HideAnim(Callback on_end) {
  using enum InterfaceWidget;
  root().FadeTo(0, BOOK_FADE_TIME, std::move(on_end));
  if (menu().is_inmenunow()) {
    audio().StopAudio(AudioCategory::Env, "common/audio/aud_strategy_guide_env", BOOK_FADE_TIME);
    return audio().EnvPlay({"common/audio/aud_menu_env"}, MENU_AMBIENCE_FADE);
  }

  audio().StopAudio(AudioCategory::Env, "common/audio/aud_achievements_env", BOOK_FADE_TIME);
  for (const auto id : {BtnSkip, BtnGuide, BtnReset, BtnInfo, BtnMenu, Dialog}) SetWidgetShown(id, true);
  if (!interface_hide) return;
  if (took_bar_) SetWidgetShown(Inventory, true);
  for (const auto id : {BtnHint, TaskPanel, BtnMap}) SetWidgetShown(id, true);
}

// Input changes along with the visibility rather than after the fade, so a widget on its way out
// does not go on taking presses for 0.6 seconds.
void StrategyGuideLookImpl::SetWidgetShown(InterfaceWidget id, bool shown) {
  ui().WidgetSetVisible(id, shown, true, BOOK_FADE_TIME);
  ui().WidgetSetInput(id, shown);
}

void StrategyGuideLookImpl::PageShowAnim(const Obj& sheet, Callback on_end) {
  sheet.FadeTo(1, PAGE_FADE_TIME, std::move(on_end), Ease::Out);
}

void StrategyGuideLookImpl::PageHideAnim(const Obj& sheet, Callback on_end) {
  sheet.FadeTo(0, PAGE_FADE_TIME, std::move(on_end), Ease::In);
}

void StrategyGuideLookImpl::LayOutPage(const std::string& text, const std::vector<std::string>& images) {
  // Pictures beyond the sixth are dropped, and the text width and positions follow the reduced
  // count: 8 images are laid out as 6.
  const int count = std::min(static_cast<int>(images.size()), PICTURE_SLOTS);
  obj("txt_int_strategy_guide_page").SetWrapWidth(TextWidth(count)).SetRawText(text);
  // Goes through all the slots, not just the filled ones, so that pictures left from a fuller page
  // are switched off. With 2 images, slots 3 to 6 go dark.
  for (int i = 0; i < PICTURE_SLOTS; ++i) {
    const Obj frame = obj(Join("obj_int_strategy_guide_page_image_", i + 1)).SetLive(i < count);
    if (i >= count) continue;
    frame.SetPos(PicturePos(i, count));
    ShowFitted(obj(Join("spr_int_strategy_guide_page_image_", i + 1)), images[i], PICTURE_SIZE);
  }
}

// Slots count from 1, as in the object names. The resource is read back from the small sprite, so
// no list of the page's images has to be kept, and the window opens from where that sprite stands
// on screen.
void StrategyGuideLookImpl::ImageShow(int slot) {
  const Obj picture = obj(Join("spr_int_strategy_guide_page_image_", slot));
  ShowFitted(obj("spr_int_strategy_guide_image"), picture.res(), ENLARGED_SIZE);
  ui().WindowShow({.window_name = "wnd_int_strategy_guide_image", .pos_beg = picture.ScreenPos()});
}
