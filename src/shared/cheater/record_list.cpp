#include "shared/cheater/record_list.h"

#include <algorithm>

#include "platform/cursor_manager.h"

namespace {

using platform::Cursor;

constexpr int LINE_MAX_COUNT = 35;
constexpr int COLUMN_MAX_COUNT = 5;
constexpr double RECORD_WIDTH = 160;
constexpr double RECORD_HEIGHT = 20;
constexpr double RANGE_RED = 0.7;
// The share of a record's width that its name may fill: the name starts two units in, and keeps as much off the end.
constexpr double TEXT_SHARE = 156.0 / RECORD_WIDTH;

// A name too long for its column is set smaller, so that it neither runs under the next column nor off the panel.
void FitName(const Obj& text, const Obj& back, double font_size) {
  text.SetFontSize(font_size);
  const auto name = text.ScreenBounds();
  const auto room = back.ScreenBounds();
  if (!name || !room || name->w <= room->w * TEXT_SHARE) return;
  text.SetFontSize(font_size * room->w * TEXT_SHARE / name->w);
}

}  // namespace

void RecordList::Init() {
  Arrow("left").OnPress([this] { ShowPage(page_ - 1); });
  Arrow("right").OnPress([this] { ShowPage(page_ + 1); });
  for (const char* side : {"left", "right"}) {
    Arrow(side).OnHover([this] { platform().cursors().Set(Cursor::Left); },
                        [this] { platform().cursors().Set(Cursor::Default); });
  }
}

void RecordList::Show(std::vector<Record> records) {
  records_ = std::move(records);
  ShowPage(0);
}

void RecordList::ShowPage(int page) {
  page_ = page;
  const Obj hub = obj(Join("cheater_", type_, "_names")).SetPosX(-RECORD_WIDTH * page);
  for (const Obj& column : hub.children()) {
    for (const Obj& part : column.Detach().children()) part.Detach();
  }
  const int count = static_cast<int>(records_.size());
  const int end = std::min(count, (page + COLUMN_MAX_COUNT) * LINE_MAX_COUNT);
  for (int index = page * LINE_MAX_COUNT; index < end; ++index) CreateRecord(index);
  Arrow("left").SetLive(page > 0);
  Arrow("right").SetLive(end < count);
}

// Objects are made when they are first needed, and used again by number.
void RecordList::CreateRecord(int index) {
  const int column_index = index / LINE_MAX_COUNT;
  const Obj column = obj(Join("cheater_", type_, "_column_", column_index + 1));
  if (!column.Exists()) scene().Create(Kind::Group, column.name()).SetPosX(RECORD_WIDTH * column_index);
  if (index % LINE_MAX_COUNT == 0) column.AttachTo(obj(Join("cheater_", type_, "_names")));

  const Obj back = Part("spr", index), text = Part("txt", index);
  if (!back.Exists()) {
    obj("spr_cheater").Clone(Join("_", type_, "_", index + 1));
    obj("txt_cheater").Clone(Join("_", type_, "_", index + 1));
  }
  const Record& record = records_[index];
  const double y = RECORD_HEIGHT * (index % LINE_MAX_COUNT);
  back.AttachTo(column).SetPosY(y).SetColor(record.color).OnPress(record.on_press);
  back.OnHover([this, index] { Tint(index, true); }, [this, index] { Tint(index, false); });
  text.AttachTo(column).SetPosY(y).SetRawText(record.text);
  FitName(text, back, obj("txt_cheater").font_size());
}

void RecordList::Tint(int index, bool hovered) {
  platform().cursors().Set(hovered ? Cursor::Hand : Cursor::Default);
  if (hover_ == Hover::Single) {
    Part("spr", index).Set(Prop::ColorR, hovered ? 0 : 1);
    return;
  }
  const double red = hovered ? RANGE_RED : 1;
  for (int i = page_ * LINE_MAX_COUNT; i <= index; ++i) Part("spr", i).Set(Prop::ColorR, red);
  obj(Join("spr_cheater_", type_, "_arrow_left")).Set(Prop::ColorR, red);
}
