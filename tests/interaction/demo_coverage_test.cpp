// The demo's golden path (tests/scripts/interaction/game_full.script, run on every platform)
// uses everything the game's scene holds: every collectable is taken, every board filled, every
// door and hotspot opened, every readable item read, every puzzle solved after its clue was
// marked, and nothing is given for free. The scene itself holds every puzzle class the game
// registers and every kind of number lock. The check reads the scene as the game loads it, so a
// part added to the scene and left out of the path fails here.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "core/global.h"
#include "engine/behaviour_registry.h"
#include "engine/scene_loader.h"
#include "engine/text_concat.h"
#include "interaction/Door_script.h"
#include "interaction/HitScript.h"
#include "interaction/Object_Collect.h"
#include "interaction/Zoom_Touch.h"
#include "platform/headless/headless_platform.h"
#include "puzzles/BellCounts.h"
#include "puzzles/NumberLock.h"
#include "puzzles/Property.h"
#include "puzzles/SelectionMark.h"
#include "puzzles/panel_puzzle.h"
#include "puzzles/puzzles_behaviours.h"
#include "tests/support/temp_folder.h"

namespace corvina::interaction_test {
namespace {

// Items whose press in the bar opens an inner view (the inner table): they are read, not used.
constexpr int kReadItems[] = {15, 16, 18, 19, 26, 36};

// The kinds of number lock: the lock is one class, set up in four ways.
const std::vector<std::string> kLockKinds = {"NumberLock wheels", "NumberLock dials",
                                             "NumberLock counting", "NumberLock keypad"};

std::string lock_kind(const NumberLock& lock) {
  if (lock.order_click) return "NumberLock keypad";
  if (lock.click_count) return "NumberLock counting";
  if (lock.rot_angle != 0) return "NumberLock dials";
  return "NumberLock wheels";
}

// A puzzle class is one that sits on a puzzle panel: it has the delayed calls every panel
// puzzle registers (PanelPuzzle::describe_panel).
bool is_puzzle_class(const BehaviourType& type) {
  return type.method("open_fun") && type.method("clue_missing_off");
}

// Every kind of puzzle the registry holds; a number lock counts once per kind.
std::vector<std::string> puzzle_kinds(const BehaviourRegistry& registry) {
  std::vector<std::string> kinds;
  for (const BehaviourType* type : registry.types()) {
    if (!is_puzzle_class(*type)) continue;
    if (type->name == NumberLock::type_info().name)
      kinds.insert(kinds.end(), kLockKinds.begin(), kLockKinds.end());
    else
      kinds.push_back(type->name);
  }
  return kinds;
}

// A path as scripts write it: from the root, without the root's own name.
std::string script_path(const Node& node) {
  const std::string full = node.path();
  const std::size_t slash = full.find('/');
  return slash == std::string::npos ? std::string() : full.substr(slash + 1);
}

int number_after(const std::string& name, std::size_t prefix) {
  try {
    return std::stoi(name.substr(prefix));
  } catch (const std::exception&) {
    return 0;
  }
}

struct Script {
  std::vector<std::string> lines;

  bool has(const std::string& line) const {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  bool has_prefix(const std::string& start) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.rfind(start, 0) == 0; });
  }
  // A drag of item n onto the board or anything under it.
  bool drags_onto(int item, const std::string& board) const {
    const std::string start = concat("drag item ", std::to_string(item), " ", board);
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
      return l == start || l.rfind(start + "/", 0) == 0;
    });
  }
};

// Reads a script; a platform tag ("[web] ") is dropped, so the lines of every platform count.
Script read_script(std::istream& in) {
  Script s;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] == '[') {
      const std::size_t close = line.find("] ");
      if (close != std::string::npos) line = line.substr(close + 2);
    }
    s.lines.push_back(line);
  }
  return s;
}

// What the script leaves out of the scene rooted at `root`, one line each; `kinds_wanted` are
// the puzzle kinds the scene must hold.
std::vector<std::string> uncovered(const Node& root, const Script& script,
                                   const std::vector<std::string>& kinds_wanted) {
  std::vector<std::string> missing;
  std::set<std::string> kinds;
  const auto flag = [&](const char* array, int n) {
    return script.has(concat("expect flag ", array, " ", std::to_string(n)));
  };
  std::vector<const Node*> todo = {&root};
  while (!todo.empty()) {
    const Node& node = *todo.back();
    todo.pop_back();
    for (const auto& child : node.children()) todo.push_back(child.get());
    const std::string path = script_path(node);
    const std::string& name = node.name();
    for (const auto& b : node.behaviours()) {
      const std::string& type = b->type().name;
      if (dynamic_cast<const Object_Collect*>(b.get())) {
        const int item = number_after(name, 3);
        if (!script.has("tap " + path))
          missing.push_back(concat("item ", std::to_string(item), " (", path, ") is never taken"));
        for (const int read : kReadItems)
          if (read == item && !script.has("tap item " + std::to_string(item)))
            missing.push_back(concat("item ", std::to_string(item), " (", path, ") is never read"));
      } else if (const auto* board = dynamic_cast<const HitScript*>(b.get())) {
        for (const int item : board->hit_arr)
          if (!script.drags_onto(item, path))
            missing.push_back(concat("board ", path, " never gets item ", std::to_string(item)));
      } else if (dynamic_cast<const Door_script*>(b.get())) {
        if (!script.has("tap " + path))
          missing.push_back(concat("door ", path, " is never opened"));
      } else if (dynamic_cast<const Zoom_Touch*>(b.get())) {
        // The controller's idle instance closes solved views and is no hotspot.
        if (name.rfind("zoom", 0) == 0 && !script.has("tap " + path))
          missing.push_back(concat("hotspot ", path, " is never opened"));
      } else if (is_puzzle_class(b->type())) {
        const auto* lock = dynamic_cast<const NumberLock*>(b.get());
        kinds.insert(lock ? lock_kind(*lock) : type);
        // The view is the puzzle's ancestor "zoom" + n under zoom_container.
        const Node* view = &node;
        while (view->parent() && view->parent()->name() != "zoom_container") view = view->parent();
        const int n = number_after(view->name(), 4);
        if (!flag("code_arr", n))
          missing.push_back(
              concat("puzzle ", type, " in view ", std::to_string(n), " is never solved"));
        if (type != "FindSame" && !flag("seen_arr", n))
          missing.push_back(concat("the clue of view ", std::to_string(n), " is never seen"));
      }
    }
  }
  for (const std::string& kind : kinds_wanted)
    if (!kinds.count(kind)) missing.push_back(concat("the scene has no ", kind));
  if (script.has_prefix("set flag") || script.has_prefix("add item") ||
      script.has_prefix("set world"))
    missing.push_back("the path gives flags or items for free");
  std::sort(missing.begin(), missing.end());
  return missing;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

class DemoCoverage : public ::testing::Test {
 protected:
  DemoCoverage() {
    Global::reset_world_state();
    platform_ = std::make_unique<HeadlessPlatform>(PlatformKind::desktop, folder_.path(), 1);
    scene_ = load_scene(default_scene_path(), *platform_, game_behaviours());
    std::ifstream in(default_scene_path().parent_path().parent_path() / "tests" / "scripts" /
                     "interaction" / "game_full.script");
    script_ = read_script(in);
    kinds_ = puzzle_kinds(game_behaviours());
  }
  ~DemoCoverage() override {
    scene_.reset();
    Global::reset_world_state();
  }

  // The golden path without every line that contains `part`.
  Script without(const std::string& part) const {
    Script s;
    for (const std::string& l : script_.lines)
      if (l.find(part) == std::string::npos) s.lines.push_back(l);
    return s;
  }

  test_support::TempFolder folder_{"corvina-coverage"};
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<Scene> scene_;
  Script script_;
  std::vector<std::string> kinds_;
};

TEST_F(DemoCoverage, TheGoldenPathUsesEveryItemClueAndPuzzleOfTheScene) {
  ASSERT_GT(script_.lines.size(), 100u) << "the golden path script was not found";
  EXPECT_EQ(joined(uncovered(scene_->root(), script_, kinds_)), "");
}

struct Omission {
  const char* name;
  const char* line_part;  // every line of the path that contains it is left out
  const char* report;
};

class DemoCoverageOmission : public DemoCoverage, public ::testing::WithParamInterface<Omission> {};

TEST_P(DemoCoverageOmission, IsReported) {
  const std::vector<std::string> missing =
      uncovered(scene_->root(), without(GetParam().line_part), kinds_);
  EXPECT_NE(std::find(missing.begin(), missing.end(), GetParam().report), missing.end())
      << joined(missing);
}

INSTANTIATE_TEST_SUITE_P(
    Each, DemoCoverageOmission,
    ::testing::Values(
        Omission{"ChartNeverTaken", "tap Bg5/obj18", "item 18 (Bg5/obj18) is never taken"},
        Omission{"TokenChartNeverRead", "tap item 36",
                 "item 36 (Bg6/zoom12/object/obj36) is never read"},
        Omission{"StarNeverPlaced", "drag item 31", "board Bg6/board31 never gets item 31"},
        Omission{"CardNeverOpened", "tap Bg5/zoom8/object/door5",
                 "door Bg5/zoom8/object/door5 is never opened"},
        Omission{"BellsNeverOpened", "tap Bg5/zoom16", "hotspot Bg5/zoom16 is never opened"},
        Omission{"DialNeverSolved", "expect flag code_arr 15",
                 "puzzle rot_puzzle in view 15 is never solved"},
        Omission{"DrawerClueNeverSeen", "expect flag seen_arr 12",
                 "the clue of view 12 is never seen"},
        Omission{"PairsNeverSolved", "expect flag code_arr 4",
                 "puzzle FindSame in view 4 is never solved"}),
    [](const ::testing::TestParamInfo<Omission>& p) { return std::string(p.param.name); });

TEST_F(DemoCoverage, AFlagGivenForFreeIsReported) {
  Script given = script_;
  given.lines.push_back("set flag seen_arr 12");
  const std::vector<std::string> missing = uncovered(scene_->root(), given, kinds_);
  EXPECT_EQ(joined(missing), "the path gives flags or items for free\n");
}

// A puzzle class that the game could register and no demo scene uses.
class UnplacedPuzzle : public PanelPuzzle<UnplacedPuzzle> {
  CORVINA_BEHAVIOUR(UnplacedPuzzle);
};

void UnplacedPuzzle::describe(TypeBuilder<UnplacedPuzzle>& type) {
  describe_panel(type);
}
CORVINA_DEFINE_BEHAVIOUR(UnplacedPuzzle)

TEST_F(DemoCoverage, ARegisteredPuzzleKindThatNoSceneUsesIsReported) {
  BehaviourRegistry registry = game_behaviours();
  registry.add<UnplacedPuzzle>();
  EXPECT_EQ(joined(uncovered(scene_->root(), script_, puzzle_kinds(registry))),
            "the scene has no UnplacedPuzzle\n");
}

TEST(DemoPuzzleKinds, EveryClassOfThePuzzlesFolderButItsHelpersIsAPuzzle) {
  // The piece record and the puzzles' display helpers, which show what a puzzle does.
  const std::set<std::string> helpers = {Property::type_info().name, BellCounts::type_info().name,
                                         SelectionMark::type_info().name};
  BehaviourRegistry registry;
  register_puzzles_behaviours(registry);
  ASSERT_GT(registry.types().size(), helpers.size());
  for (const BehaviourType* type : registry.types())
    EXPECT_EQ(is_puzzle_class(*type), helpers.count(type->name) == 0) << type->name;
}

}  // namespace
}  // namespace corvina::interaction_test
