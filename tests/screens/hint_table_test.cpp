// The hint table is read like the rest of the scene: a faulty entry refuses the file with one
// error naming the file, the node and the entry; and the due step is never one that is done
// or not yet reachable.

#include <gtest/gtest.h>

#include <string>

#include "app/game_setup.h"
#include "core/global.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "platform/headless/headless_platform.h"
#include "screens/HintTable.h"
#include "tests/support/case_names.h"
#include "tests/support/temp_folder.h"

namespace corvina::screens_test {
namespace {

std::string scene_with_steps(const std::string& steps) {
  return R"({"format": 1, "root": {"name": "Canvas", "children": [{"name": "hints",
    "behaviours": [{"type": "HintTable", "fields": {"steps": [)" +
         steps + "]}}]}]}}";
}

std::string step(const std::string& name, const std::string& due, const std::string& done,
                 const std::string& full = "do it") {
  return R"({"name": ")" + name + R"(", "due": ")" + due + R"(", "done": ")" + done +
         R"(", "nudge": "look", "pointer": "there", "full": ")" + full + R"("})";
}

class HintTableTest : public ::testing::Test {
 protected:
  ~HintTableTest() override { Global::reset_world_state(); }
  std::unique_ptr<Scene> load(const std::string& steps) {
    return load_scene_text(scene_with_steps(steps), "hints_fixture.json", platform_,
                           game_behaviours());
  }
  test_support::TempFolder folder_{"corvina-hint-table"};
  HeadlessPlatform platform_{PlatformKind::desktop, folder_.path(), 1};
};

struct BadTableCase {
  const char* name;
  std::string steps;
  std::string message;
};
using test_support::PrintTo;

class BadHintTables : public HintTableTest, public ::testing::WithParamInterface<BadTableCase> {};

TEST_P(BadHintTables, AreRefusedNamingTheFileAndTheEntry) {
  try {
    load(GetParam().steps);
    FAIL() << "the table was read";
  } catch (const LoadError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("hints_fixture.json"), std::string::npos) << message;
    EXPECT_NE(message.find("field 'steps"), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BadHintTables,
    ::testing::Values(
        BadTableCase{"UnknownArray", step("a", "hits 3", "hit 1"), "[0].due"},
        BadTableCase{"FlagPastTheArrays", step("a", "", "hit 105"), "'hit 105' is not a flag"},
        BadTableCase{"FlagZero", step("a", "door 0", "hit 1"), "'door 0' is not a flag"},
        BadTableCase{"TrailingComma", step("a", "hit 1,", "hit 2"), "[0].due"},
        BadTableCase{"NoDoneCondition", step("a", "", "hit 1") + "," + step("b", "hit 1", ""),
                     "[1] 'b': a step needs a 'done' condition"},
        BadTableCase{"NameTwice", step("a", "", "hit 1") + "," + step("a", "", "hit 2"),
                     "[1] 'a': the name is taken by [0]"},
        BadTableCase{"TextMissing", step("a", "", "hit 1", ""), "needs all three texts"},
        BadTableCase{"UnknownField", R"({"name": "a", "done": "hit 1", "hint": "x"})", "[0].hint"}),
    test_support::CaseName());

TEST_F(HintTableTest, TheDueStepIsTheFirstReachableOneNotYetDone) {
  auto scene = load(step("key", "", "obj 1") + "," + step("chest", "obj 1", "hit 1") + "," +
                    step("door", "item 6", "door 1") + "," +
                    step("clock", "obj 10, obj 11", "hit 10, hit 11"));
  const HintTable& table = *scene->root().find("hints")->behaviour<HintTable>();
  auto due = [&] { return table.due_step() ? table.due_step()->name : std::string("none"); };
  EXPECT_EQ(due(), "key");
  Global::obj_arr.set(1);
  EXPECT_EQ(due(), "chest");
  Global::hit_arr.set(1);
  EXPECT_EQ(due(), "none") << "the door and the clock are not reachable yet";
  Global::obj_arr.set(10);
  EXPECT_EQ(due(), "none") << "the clock needs both gears";
  Global::obj_arr.set(11);
  EXPECT_EQ(due(), "clock");
  Global::inv_arr.add(6);
  EXPECT_EQ(due(), "door") << "an earlier step that became reachable comes first";
  Global::door_arr.set(1);
  Global::hit_arr.set(10);
  EXPECT_EQ(due(), "clock") << "half a board is not done";
  Global::hit_arr.set(11);
  EXPECT_EQ(due(), "none");
}

}  // namespace
}  // namespace corvina::screens_test
