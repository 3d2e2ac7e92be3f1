// The game loads its scene title first: the first frame has only what the title needs, and
// the rest, built when the second frame begins, leaves the same scene as a whole load. A part
// of the scene refused then ends the game as a refused scene does, on each way to run it.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "app/headless_main.h"
#include "corvina_paths.h"
#include "engine/scene_loader.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/case_names.h"
#include "tests/support/command_output.h"
#include "tests/support/temp_folder.h"

namespace corvina::app_test {
namespace {

namespace fs = std::filesystem;

// One line a node: its path, whether it is on (itself, in the tree) and its behaviours.
std::vector<std::string> describe(Node& root) {
  // Lines are in pre-order, a parent before its children. When two scenes are compared line by
  // line, the first difference is therefore at the topmost node that differs, not at something
  // below it.
  std::vector<std::string> lines;
  // A std::function rather than a plain lambda, because the walk calls itself for each child; the
  // capture by reference lets it see its own name and append to the one list.
  std::function<void(Node&)> walk = [&](Node& n) {
    // The two words can differ: a node that is itself on under a parent switched off reads " on
    // hidden". Comparing both catches a wrong switch on the node and one above it.
    std::string line = n.path() + (n.active_self() ? " on" : " off") +
                       (n.active_in_hierarchy() ? " shown" : " hidden");
    // Type names are appended in the order the node holds its behaviours, so the same behaviours
    // in another order also count as a difference.
    for (const auto& b : n.behaviours()) line += " " + b->type().name;
    lines.push_back(line);
    for (const auto& c : n.children()) walk(*c);
  };
  walk(root);
  return lines;
}

int node_count(Node& root) {
  // Starts at one for the node itself, so a leaf counts 1 and a root with two leaves counts 3.
  int count = 1;
  for (const auto& c : root.children()) count += node_count(*c);
  return count;
}

struct KindCase {
  const char* name;
  PlatformKind kind;
};
using test_support::PrintTo;

class TitleFirst : public ::testing::TestWithParam<KindCase> {
 protected:
  test_support::TempFolder folder_{"corvina-title-first"};

  // Runs exactly one frame. With after_first_frame the returned scene therefore still lacks the
  // later parts, and the caller's next step is what builds them.
  std::unique_ptr<Scene> start(HeadlessPlatform& platform, LaterParts when) {
    auto scene = load_scene(default_scene_path(), platform, game_behaviours(), when);
    scene->begin();
    scene->step(1 / 60.0f);
    return scene;
  }
};

TEST_P(TitleFirst, TheSecondFrameHasTheSceneAWholeLoadHas) {
  // Each scene gets its own data folder, so nothing one run writes can change the other. The
  // remaining arguments are equal, which leaves the loading mode as the only difference.
  HeadlessPlatform whole_platform(GetParam().kind, folder_.path() / "whole", 1);
  HeadlessPlatform first_platform(GetParam().kind, folder_.path() / "first", 1);
  auto whole = start(whole_platform, LaterParts::with_the_rest);
  auto title_first = start(first_platform, LaterParts::after_first_frame);
  // Counted before either scene takes its second step, while the title-first scene is still
  // partial.
  const int all = node_count(whole->root());
  // The title's part must be under a quarter of the whole: of 400 nodes it may have 99 but not
  // 100. Multiplying avoids the rounding of an integer division.
  EXPECT_LT(node_count(title_first->root()) * 4, all) << "the first frame builds the title's part";
  whole->step(1 / 60.0f);
  title_first->step(1 / 60.0f);
  const std::vector<std::string> got = describe(title_first->root()),
                                 want = describe(whole->root());
  // An EXPECT, so a wrong count does not end the test before the loop below names the first line
  // that differs. The loop stops at the shorter list, which keeps both indexes in range.
  EXPECT_EQ(got.size(), want.size());
  for (size_t i = 0; i < std::min(got.size(), want.size()); ++i)
    ASSERT_EQ(got[i], want[i]) << "the first difference";
}

INSTANTIATE_TEST_SUITE_P(Platforms, TitleFirst,
                         ::testing::Values(KindCase{"Desktop", PlatformKind::desktop},
                                           KindCase{"Web", PlatformKind::web},
                                           KindCase{"Android", PlatformKind::android}),
                         test_support::CaseName());

// One way to run the game: environment holds assignments for env and may be empty, in which case
// env just runs the binary.
struct RunCase {
  const char* name;
  const char* environment;
  const char* options;  // @ stands for the test's folder
};

class LaterPartRefused : public ::testing::TestWithParam<RunCase> {
 protected:
  test_support::TempFolder folder_{"corvina-title-first"};
};

TEST_P(LaterPartRefused, EndsTheGameAsARefusedScene) {
  const fs::path dir = folder_.path();
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the game is started.
  std::ofstream(dir / "scene.json")
      << R"({"root": {"name": "Canvas", "children": [{"name": "title"},
            {"include": "rooms.json", "later": true}]}})";
  std::ofstream(dir / "rooms.json")
      << R"({"name": "Bg1", "behaviours": [{"type": "NoSuchBehaviour"}]})";
  // Three frames take the script past the second one, where the later part is built and refused.
  std::ofstream(dir / "three.script") << "frames 3\n";
  std::string options = GetParam().options;
  // Puts the folder in place of each '@', so "@/three.script" becomes the full path of the script
  // written above.
  for (size_t at; (at = options.find('@')) != std::string::npos;)
    options.replace(at, 1, dir.string());
  // A game that hangs is ended after 60 seconds, and the exit code of timeout then fails the check
  // below.
  const std::string command = std::string("timeout 60 env ") + GetParam().environment + " " +
                              CORVINA_BINARY + " " + options + " --scene " +
                              (dir / "scene.json").string() + " --data-dir " +
                              (dir / "data").string();
  // The order of the redirections matters: standard error first joins the captured output, then
  // standard output is dropped. Only error text is left to compare.
  const auto outcome = test_support::run_command(command + " 2>&1 >/dev/null");
  EXPECT_EQ(outcome.code, kExitSceneRefused) << outcome.output;
  // Compared as a whole, so a second error line would fail too. The message names the included
  // file, not scene.json, but gives the node's path from the scene's root.
  EXPECT_EQ(outcome.output, (dir / "rooms.json").string() +
                                ": node 'Canvas/Bg1': unknown behaviour type 'NoSuchBehaviour'\n");
}

INSTANTIATE_TEST_SUITE_P(
    App, LaterPartRefused,
    ::testing::Values(RunCase{"Headless", "", "--headless"},
                      RunCase{"HeadlessScript", "", "--headless --script @/three.script"},
                      RunCase{"Window", "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy", ""}),
    test_support::CaseName());

}  // namespace
}  // namespace corvina::app_test
