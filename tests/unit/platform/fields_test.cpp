/*
 * Converts a sample struct to a Value and back, then feeds it incomplete and malformed records.
 * Board lists its members once in Fields, and ToValue and FromValue both go through that list, so
 * a member missing there would be neither stored nor restored.
 */
#include "platform/fields.h"

#include <gtest/gtest.h>

#include <array>

namespace platform {
namespace {

enum class Side { Left, Right };
// The names stand in the order of the enumerators.
constexpr auto EnumNames(Side) { return std::array{"left", "right"}; }

struct Board {
  int turn = 3;
  Side side = Side::Left;
  Vec2 pos;
  std::optional<double> share;
  std::vector<bool> lit;
  std::array<int, 2> pair{};
  std::map<std::string, std::string> names;

  friend bool operator==(const Board&, const Board&) = default;
  void Fields(auto& field) {
    field("turn", turn);
    field("side", side);
    field("pos", pos);
    field("share", share);
    field("lit", lit);
    field("pair", pair);
    field("names", names);
  }
};

TEST(Fields, AStructComesBackAsItWas) {
  // Each member differs from its default, so one that is skipped shows in the comparison.
  const Board board{-7, Side::Right, {1.5, 2}, 0.25, {true, false}, {4, 5}, {{"a", "b"}}};
  Board loaded;
  ASSERT_TRUE(FromValue(ToValue(board), loaded));
  EXPECT_EQ(loaded, board);
}

TEST(Fields, AbsentFieldsKeepTheirDefaultsAndUnknownOnesAreIgnored) {
  Board loaded;
  ASSERT_TRUE(FromValue({Value::Record{{"from_a_later_version", {true}}}}, loaded));
  EXPECT_EQ(loaded, Board{});
}

TEST(Fields, AFieldOfTheWrongShapeIsRefused) {
  const Value one{1.0};
  // A number for an int must be whole and within its range: 1.5, 1e30 and NaN all fail.
  const std::pair<const char*, Value> cases[] = {
      {"turn", {1.5}},
      {"turn", {1e30}},
      {"turn", {std::nan("")}},
      {"turn", {true}},
      {"side", {std::string("up")}},
      {"pos", {Value::List{one}}},
      {"share", {std::string("half")}},
      {"lit", {Value::List{one}}},
      {"pair", {Value::List{one, one, one}}},
      {"names", {Value::Record{{"a", one}}}},
  };
  for (const auto& [field, value] : cases) {
    Board loaded;
    EXPECT_FALSE(FromValue({Value::Record{{field, value}}}, loaded)) << field;
  }
}

}  // namespace
}  // namespace platform
