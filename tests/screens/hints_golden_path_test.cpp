// The hint table against the demo's golden path: the scripts that play the whole game
// (tests/scripts/interaction/game_full*.script) are run as they are, with a check after every
// line. Whatever step the player completes must be the step the hint named just before, and at
// the end every step is done and no hint is left. A demo that gains, loses or reorders a step
// fails here, naming the script line and the steps, until the table follows it. The walk ends
// where the end screen shows, since that clears the progress. A `relaunch` starts the game anew
// over the same data folder, as the headless runner does, and the walk goes on from the saved
// progress; a script for several platforms is walked in its desktop run.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/game_setup.h"
#include "core/global.h"
#include "corvina_paths.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "engine/script_runner.h"
#include "engine/text_concat.h"
#include "platform/headless/headless_platform.h"
#include "screens/HintTable.h"
#include "tests/support/temp_folder.h"

namespace corvina::screens_test {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> golden_path_scripts() {
  std::vector<fs::path> scripts;
  for (const auto& e : fs::directory_iterator(fs::path(CORVINA_TEST_DIR) / "scripts/interaction"))
    if (e.path().filename().string().starts_with("game_full") && e.path().extension() == ".script")
      scripts.push_back(e.path());
  std::sort(scripts.begin(), scripts.end());
  return scripts;
}

PlatformKind platform_of(const std::string& first_line) {
  if (first_line.rfind("# platforms:", 0) == 0) return PlatformKind::desktop;
  if (first_line.find("platform: web") != std::string::npos) return PlatformKind::web;
  if (first_line.find("platform: android") != std::string::npos) return PlatformKind::android;
  return PlatformKind::desktop;
}

// The line as the desktop run of a script for several platforms reads it: "[desktop] X" is X,
// a line for another platform is left out (empty).
std::string desktop_line(const std::string& line) {
  if (line.empty() || line.front() != '[') return line;
  const std::string mark = "[desktop] ";
  return line.rfind(mark, 0) == 0 ? line.substr(mark.size()) : std::string();
}

// Follows the steps' done flags from one script line to the next.
class HintWalk {
 public:
  explicit HintWalk(size_t steps) { done_.assign(steps, false); }
  /// The table and end screen of the launch that runs now.
  void bind(const HintTable& table, const Node& end_screen) {
    table_ = &table;
    end_ = &end_screen;
    named_.clear();
    for (const HintStep& step : table.steps.steps)
      for (const FlagTerm& t : step.done.terms) named_.insert({t.kind, t.number});
  }

  void check(const std::string& where) {
    // The end screen clears the progress on purpose; the walk is over when it shows.
    if (end_->active_in_hierarchy()) return;
    const auto& steps = table_->steps.steps;
    for (size_t i = 0; i < steps.size(); ++i) {
      const bool now = steps[i].done.holds();
      if (now && !done_[i] && steps[i].name != due_)
        faults_.push_back(where + ": '" + steps[i].name + "' was done while the hint named '" +
                          (due_.empty() ? "nothing" : due_) + "'");
      if (!now && done_[i]) faults_.push_back(where + ": '" + steps[i].name + "' is undone");
      done_[i] = now;
    }
    for (const FlagTerm::Kind kind : kProgress)
      for (int n = 1; n <= 104; ++n)
        if (FlagTerm{kind, n}.holds()) progress_.insert({kind, n});
    const HintStep* due = table_->due_step();
    due_ = due ? due->name : "";
  }

  std::vector<std::string> faults() const { return faults_; }
  std::vector<std::string> steps_not_done() const {
    std::vector<std::string> left;
    for (size_t i = 0; i < done_.size(); ++i)
      if (!done_[i]) left.push_back(table_->steps.steps[i].name);
    return left;
  }
  const std::string& due() const { return due_; }
  /// The progress flags (hit, obj, code, door) that the path set and that no step's `done`
  /// names: a step of the path that the table lacks, such as an item placed on its way.
  std::vector<std::string> progress_without_step() const {
    std::vector<std::string> left;
    for (const auto& [kind, n] : progress_)
      if (!named_.count({kind, n})) left.push_back(concat(kind_name(kind), " ", std::to_string(n)));
    return left;
  }

 private:
  const HintTable* table_ = nullptr;
  const Node* end_ = nullptr;
  std::vector<bool> done_;
  std::string due_;
  std::vector<std::string> faults_;
  std::set<std::pair<FlagTerm::Kind, int>> progress_;
  std::set<std::pair<FlagTerm::Kind, int>> named_;  // in the steps' `done` conditions

  static constexpr FlagTerm::Kind kProgress[] = {FlagTerm::Kind::hit, FlagTerm::Kind::obj,
                                                 FlagTerm::Kind::code, FlagTerm::Kind::door};
  static const char* kind_name(FlagTerm::Kind kind) {
    switch (kind) {
      case FlagTerm::Kind::hit:
        return "hit";
      case FlagTerm::Kind::obj:
        return "obj";
      case FlagTerm::Kind::code:
        return "code";
      case FlagTerm::Kind::door:
        return "door";
      default:
        return "other";
    }
  }
};

class HintsGoldenPath : public ::testing::TestWithParam<fs::path> {
 protected:
  ~HintsGoldenPath() override { Global::reset_world_state(); }
  test_support::TempFolder folder_{"corvina-hints"};
};

TEST_P(HintsGoldenPath, TheDueHintIsAlwaysTheNextStepThePlayerTakes) {
  std::ifstream in(GetParam());
  ASSERT_TRUE(in) << GetParam();
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_FALSE(lines.empty());

  const PlatformKind kind = platform_of(lines.front());
  const std::string name = GetParam().filename().string();
  // The script as it is, with a check after each of its commands, cut into launches at each
  // `relaunch`.
  std::vector<std::string> launches(1);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string line = desktop_line(lines[i]);
    const size_t first = line.find_first_not_of(" \t");
    const bool command = first != std::string::npos && line[first] != '#';
    if (line == "relaunch") {
      launches.emplace_back();
      continue;
    }
    const bool last = line.rfind("quit", 0) == 0;
    std::string& script = launches.back();
    if (last) script += concat("hint check ", std::to_string(i + 1), "\n");
    script += line + "\n";
    if (command && !last) script += concat("hint check ", std::to_string(i + 1), "\n");
  }

  std::unique_ptr<HintWalk> walk;
  for (const std::string& launch : launches) {
    reset_game_state();
    HeadlessPlatform platform(kind, folder_.path(), 1);
    std::unique_ptr<Scene> scene = load_scene(default_scene_path(), platform, game_behaviours());
    auto* table = scene->root().find("hints")->behaviour<HintTable>();
    ASSERT_NE(table, nullptr) << "the game's scene has no hint table at 'hints'";
    ASSERT_FALSE(table->steps.steps.empty());
    const Node* end_screen = scene->root().find("GameComplete");
    ASSERT_NE(end_screen, nullptr);
    if (!walk) walk = std::make_unique<HintWalk>(table->steps.steps.size());
    walk->bind(*table, *end_screen);
    ScriptRunner runner(*scene, platform);
    add_game_script_commands(runner);
    runner.add_command("hint check", 1, 1, [&](ScriptRunner::Context&, const auto& a) {
      walk->check(concat(name, ":", a[0]));
    });
    scene->begin();
    std::istringstream text(launch);
    std::ostringstream errors;
    ASSERT_EQ(runner.run(text, name, errors), ScriptRunner::kPassed) << errors.str();
    // As a player quits: the saves asked for are on disk before the next launch reads them.
    Global::FinishSaves(platform);
  }

  EXPECT_EQ(walk->faults(), std::vector<std::string>{});
  EXPECT_EQ(walk->steps_not_done(), std::vector<std::string>{}) << "steps the path never took";
  EXPECT_EQ(walk->due(), "") << "a hint is still due at the end";
  EXPECT_EQ(walk->progress_without_step(), std::vector<std::string>{})
      << "progress on the path that no step of the table names";
}

INSTANTIATE_TEST_SUITE_P(Demo, HintsGoldenPath, ::testing::ValuesIn(golden_path_scripts()),
                         [](const ::testing::TestParamInfo<fs::path>& script_info) {
                           std::string n = script_info.param.stem().string();
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

}  // namespace
}  // namespace corvina::screens_test
