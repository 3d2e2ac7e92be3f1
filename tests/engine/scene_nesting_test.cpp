// The loader's limits on the shape of a scene: include cycles and nesting too deep are load
// errors naming the files and the node, never a crash, however deep the file goes.

#include <gtest/gtest.h>

#include "engine/scene_loader.h"
#include "engine_fixture.h"
#include "tests/support/case_names.h"

namespace corvina::testing {
namespace {

using test_support::PrintTo;

// A root "C" with a chain of children "a" below it, `levels` node levels in all (the root is
// the first); the deepest node's children list holds `innermost`.
std::string chain_scene(int levels, const std::string& innermost = "") {
  std::string text = R"({"root": {"name": "C", "children": [)";
  text.reserve(text.size() + static_cast<size_t>(levels) * 40 + innermost.size());
  for (int i = 1; i < levels; ++i) text += R"({"name": "a", "children": [)";
  text += innermost;
  for (int i = 1; i < levels; ++i) text += "]}";
  return text + "]}}";
}

// "C/a/a/…/a", the path of the node at that level of a chain scene.
std::string chain_path(int level) {
  std::string path = "C";
  for (int i = 1; i < level; ++i) path += "/a";
  return path;
}

class SceneNestingTest : public ::testing::Test, public EngineTest {};

TEST_F(SceneNestingTest, TheDeepestNestingAllowedLoads) {
  auto scene = load_scene_text(chain_scene(256), fixtures() / "deep.json", platform(), registry());
  const std::string below_root = chain_path(256).substr(2);
  Node* deepest = scene->root().find(below_root);
  ASSERT_NE(deepest, nullptr);
  EXPECT_EQ(deepest->child_count(), 0);
}

struct TooDeep {
  const char* name;
  int levels;
};

class SceneTooDeepTest : public SceneNestingTest, public ::testing::WithParamInterface<TooDeep> {};

// However deep the file goes, the message names the first node past the limit.
TEST_P(SceneTooDeepTest, IsRefusedNamingTheFirstNodeBeyondTheLimit) {
  EXPECT_EQ(refusal(chain_scene(GetParam().levels)), (fixtures() / "bad.json").string() +
                                                         ": node '" + chain_path(257) +
                                                         "': nodes nest deeper than 256 levels");
}

INSTANTIATE_TEST_SUITE_P(Levels, SceneTooDeepTest,
                         ::testing::Values(TooDeep{"OneLevelTooMany", 257},
                                           TooDeep{"JustReadableAsJson", 263},
                                           TooDeep{"TooDeepToReadAsJson", 300},
                                           TooDeep{"AHundredThousandLevels", 100000}),
                         test_support::CaseName());

TEST_F(SceneNestingTest, LevelsCountAcrossIncludes) {
  const std::string include = R"({"include": "parts/extra.json"})";
  EXPECT_EQ(refusal(chain_scene(255, include)), "(loaded)");
  EXPECT_EQ(refusal(chain_scene(256, include)), (fixtures() / "parts/extra.json").string() +
                                                    ": node '" + chain_path(256) +
                                                    "/extra1': nodes nest deeper than 256 levels");
}

struct Cycle {
  const char* name;
  const char* children;
  std::string message;
};

class SceneIncludeCycleTest : public SceneNestingTest,
                              public ::testing::WithParamInterface<Cycle> {};

TEST_P(SceneIncludeCycleTest, IsRefusedNamingTheFilesOfTheCycle) {
  const Cycle& c = GetParam();
  EXPECT_EQ(refusal(std::string(R"({"root": {"name": "C", "children": [)") + c.children + "]}}"),
            c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SceneIncludeCycleTest,
    ::testing::Values(
        Cycle{"AFileThatIncludesItself", R"({"include": "parts/self.json"})",
              EngineTest::fixtures().string() +
                  "/parts/self.json: node 'C/loop', field 'include': include cycle: "
                  "parts/self.json -> parts/self.json"},
        Cycle{"TwoFilesThatIncludeEachOther", R"({"name": "x"}, {"include": "parts/cycle_a.json"})",
              EngineTest::fixtures().string() +
                  "/parts/cycle_b.json: node 'C/a/b2', field 'include': include cycle: "
                  "parts/cycle_a.json -> parts/cycle_b.json -> parts/cycle_a.json"}),
    test_support::CaseName());

TEST_F(SceneNestingTest, TheSceneFileIncludingItselfIsRefused) {
  try {
    load_scene(fixtures() / "includes_itself.json", platform(), registry());
    FAIL() << "loaded";
  } catch (const LoadError& e) {
    EXPECT_EQ(std::string(e.what()),
              (fixtures() / "includes_itself.json").string() +
                  ": node 'C', field 'include': include cycle: includes_itself.json -> "
                  "includes_itself.json");
  }
}

TEST_F(SceneNestingTest, AFileIncludedTwiceIsNoCycle) {
  auto scene = load_scene_text(
      R"({"root": {"name": "C", "children": [{"include": "parts/extra.json"}, {"name": "b", "children": [{"include": "parts/extra.json"}]}]}})",
      fixtures() / "twice.json", platform(), registry());
  EXPECT_NE(scene->root().find("extra2"), nullptr);
  EXPECT_NE(scene->root().find("b/extra2"), nullptr);
  EXPECT_EQ(scene->root().child_count(), 3);
}

// Each include of a file gets its own behaviours, fields and click listeners, the second as
// the first.
TEST_F(SceneNestingTest, EachIncludeOfAFileGetsItsBehavioursAndListeners) {
  auto scene = load_scene_text(
      R"({"root": {"name": "C", "behaviours": [{"type": "Recorder"}], "children": [
          {"include": "parts/recorder.json"},
          {"name": "b", "children": [{"include": "parts/recorder.json"}]}]}})",
      fixtures() / "twice.json", platform(), registry());
  for (const char* path : {"knob", "b/knob"}) {
    SCOPED_TRACE(path);
    Node* knob = scene->root().find(path);
    ASSERT_NE(knob, nullptr);
    ASSERT_EQ(knob->behaviours().size(), 1u);
    EXPECT_EQ(static_cast<const Recorder&>(*knob->behaviours()[0]).label, "K");
    ASSERT_NE(knob->button(), nullptr);
    EXPECT_EQ(knob->button()->on_click.size(), 1u);
  }
  const auto& root_recorder = static_cast<const Recorder&>(*scene->root().behaviours()[0]);
  scene->root().find("knob")->button()->click();
  scene->root().find("b/knob")->button()->click();
  EXPECT_EQ(root_recorder.fired, 2);
}

}  // namespace
}  // namespace corvina::testing
