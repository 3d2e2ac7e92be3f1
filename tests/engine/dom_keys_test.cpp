// The web page's keys: what each browser key name means to the game, the same keys the desktop
// maps from SDL.

#include "platform/dom_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_names.h"

namespace corvina {
namespace {

struct DomCase {
  const char* name;
  const char* key;
  bool shift;
  DomKeyAction action;
  Key want;
};
using test_support::PrintTo;

const DomCase kPressed[] = {
    {"Escape", "Escape", false, DomKeyAction::press, Key::back},
    {"Enter", "Enter", false, DomKeyAction::press, Key::confirm},
    {"Tab", "Tab", false, DomKeyAction::press, Key::next},
    {"ShiftTab", "Tab", true, DomKeyAction::press, Key::previous},
    {"ArrowLeft", "ArrowLeft", false, DomKeyAction::press, Key::left},
    {"ArrowRight", "ArrowRight", false, DomKeyAction::press, Key::right},
    {"ArrowUp", "ArrowUp", false, DomKeyAction::press, Key::up},
    {"ArrowDown", "ArrowDown", false, DomKeyAction::press, Key::down},
    {"Digit1", "1", false, DomKeyAction::press, Key::item1},
    {"Digit5", "5", false, DomKeyAction::press, Key::item5},
    {"Digit9", "9", false, DomKeyAction::press, Key::item9},
    {"Space", " ", false, DomKeyAction::hold, Key::highlight},
};

class DomKeyDown : public ::testing::TestWithParam<DomCase> {};

TEST_P(DomKeyDown, MapsToTheEngineKey) {
  const DomCase& c = GetParam();
  Key got = Key::back;
  EXPECT_EQ(dom_key(c.key, c.shift, true, got), c.action);
  EXPECT_EQ(got, c.want);
}

INSTANTIATE_TEST_SUITE_P(Keys, DomKeyDown, ::testing::ValuesIn(kPressed), test_support::CaseName{});

TEST(DomKeys, OtherKeysAndKeysComingUpAreNotTheGames) {
  Key got = Key::confirm;
  for (const char* key : {"0", "a", "F5", "Shift", "12", ""})
    EXPECT_EQ(dom_key(key, false, true, got), DomKeyAction::none) << key;
  for (const char* key : {"Enter", "Tab", "1", "ArrowLeft"})
    EXPECT_EQ(dom_key(key, false, false, got), DomKeyAction::none) << key;
  EXPECT_EQ(dom_key(" ", false, false, got), DomKeyAction::release);
}

TEST(DomKeys, PushedKeysReachTheInput) {
  Input input;
  EXPECT_TRUE(push_dom_key(input, " ", false, true));
  EXPECT_TRUE(input.key_held(Key::highlight));
  EXPECT_TRUE(push_dom_key(input, " ", false, false));
  EXPECT_FALSE(input.key_held(Key::highlight));
  EXPECT_TRUE(push_dom_key(input, "Tab", true, true));
  EXPECT_FALSE(push_dom_key(input, "q", false, true));
}

TEST(InputKeys, EveryNumberKeyHasItsNumber) {
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(item_key_number(item_key(n)), n);
  for (Key k : {Key::back, Key::confirm, Key::next, Key::right}) EXPECT_EQ(item_key_number(k), 0);
}

}  // namespace
}  // namespace corvina
