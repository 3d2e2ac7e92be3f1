// Random play: seeded, bounded runs of the game in which a "player" taps whatever can be tapped,
// drags items from the bar onto whatever waits for one, and pauses for random times. After every
// few actions the run settles and checks what must always hold: the bar on its grid, the input
// gates open again, no warning and no failed save logged (nor a line holding a --forbid text).
// A run that reaches the game's own Quit (the pause menu's) ends there, as a player's game
// does: that is no fault. Every run is written as a headless script as it goes, so a failing
// run is replayed with `corvina --headless --script FILE --seed N --platform P`.
//
//   corvina_soak [--runs R] [--steps S] [--seed N] [--scene FILE] [--out FOLDER]
//                [--forbid TEXT]
//
// Exit 0 when every run held; 1 when any failed, after all runs: each failing run's script is
// in FOLDER (default: the working folder) and named on standard error with its fault.

#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_setup.h"
#include "core/global.h"
#include "engine/scene_loader.h"
#include "engine/script_runner.h"
#include "engine/text_concat.h"
#include "interaction/bar_layout.h"
#include "platform/headless/headless_platform.h"

namespace corvina {
namespace {

namespace fs = std::filesystem;

struct Settings {
  int runs = 12;
  int steps = 300;
  uint32_t seed = 1;
  fs::path scene = default_scene_path();
  fs::path out = fs::current_path();
  /// Log lines that break the rules: a warning, a failed save, and what --forbid adds.
  std::vector<std::string> forbidden = {"save failed"};
};

// The path a script names a node by: from the root, without the root's own name.
std::string script_path(const Node& node) {
  const std::string full = node.path();
  const size_t slash = full.find('/');
  return slash == std::string::npos ? std::string() : full.substr(slash + 1);
}

// A path names one node only when no earlier sibling on the way shares a name (the bar's slots
// are copies of one template); the bar's pictures are named by their item instead.
bool path_names(const Node& node) {
  const Node* root = &node;
  while (root->parent()) root = root->parent();
  return root->find(script_path(node)) == &node;
}

// Where a script's tap on the node lands: the centre of its collider, else its position.
bool on_screen(const Node& node, Scene& scene, Vec2 screen) {
  Vec3 world = node.world_position();
  if (const BoxCollider2D* c = node.collider())
    world = node.world_transform().apply({c->offset.x, c->offset.y, 0});
  const Vec2 at = scene.camera().world_to_screen(world);
  return at.x >= 0 && at.y >= 0 && at.x < screen.x && at.y < screen.y;
}

// Every node a player could tap now: active and on the screen, with an enabled pointer collider
// or a button.
void tappable(const Node& node, Scene& scene, Vec2 screen, std::vector<const Node*>& out) {
  if (!node.active_in_hierarchy() || node.destroy_pending()) return;
  const BoxCollider2D* c = node.collider();
  if (((c && c->enabled && !c->trigger) || node.button()) && path_names(node) &&
      on_screen(node, scene, screen))
    out.push_back(&node);
  for (const auto& child : node.children()) tappable(*child, scene, screen, out);
}

bool is_item_number(const std::string& name) {
  return !name.empty() && name.find_first_not_of("0123456789") == std::string::npos;
}

// Items in the bar (their pictures carry trigger colliders) and the targets waiting for one.
void drag_ends(const Node& node, std::vector<const Node*>& items, std::vector<const Node*>& targets,
               bool in_bar) {
  if (!node.active_in_hierarchy() || node.destroy_pending()) return;
  const bool bar = in_bar || node.name() == "Boxes";
  const BoxCollider2D* c = node.collider();
  if (c && c->enabled) {
    if (node.tag() == "Finish" && path_names(node))
      targets.push_back(&node);
    else if (bar && c->trigger && is_item_number(node.name()))
      items.push_back(&node);
  }
  for (const auto& child : node.children()) drag_ends(*child, items, targets, bar);
}

PlatformKind platform_for(uint32_t run_seed) {
  const PlatformKind kinds[] = {PlatformKind::desktop, PlatformKind::web, PlatformKind::android};
  return kinds[run_seed % 3];
}

const char* platform_name(PlatformKind kind) {
  switch (kind) {
    case PlatformKind::web:
      return "web";
    case PlatformKind::android:
      return "android";
    default:
      return "desktop";
  }
}

class RandomRun {
 public:
  RandomRun(const Settings& settings, uint32_t run_seed)
      : settings_(settings),
        kind_(platform_for(run_seed)),
        random_(run_seed),
        data_(fs::temp_directory_path() /
              concat("corvina-soak-", std::to_string(getpid()), "-", std::to_string(run_seed))) {
    fs::remove_all(data_);
    reset_game_state();
    platform_ = std::make_unique<HeadlessPlatform>(kind_, data_, run_seed);
    scene_ = load_scene(settings.scene, *platform_, game_behaviours());
    runner_ = std::make_unique<ScriptRunner>(*scene_, *platform_);
    add_game_script_commands(*runner_);
    scene_->begin();
    script_ << "# Random play, seed " << run_seed << ": corvina --headless --script FILE --seed "
            << run_seed << " --platform " << platform_name(kind_) << "\n";
  }
  ~RandomRun() {
    // Saves are written in the background: let them land before the folder goes.
    Global::FinishSaves(*platform_);
    scene_.reset();
    std::error_code ignored;
    fs::remove_all(data_, ignored);
  }

  // The first broken rule, or empty when the whole run held.
  std::string play() {
    for (int step = 0; step < settings_.steps; ++step) {
      if (std::string fault = act(); !fault.empty()) return fault;
      // The game ended itself, as the player asked: nothing more to play or check.
      if (platform_->quit_requested()) return settled_lines();
      if (step % 5 == 4)
        if (std::string fault = settle(); !fault.empty()) return fault;
    }
    return settle();
  }

  /// Whether the run ended at the game's own Quit.
  bool quit() const { return platform_->quit_requested(); }

  const std::string& steps_so_far() const { return transcript_; }
  std::string script() const { return script_.str() + transcript_; }
  PlatformKind kind() const { return kind_; }

 private:
  std::string run_line(const std::string& line) {
    transcript_ += line + "\n";
    std::istringstream one(line + "\n");
    std::ostringstream errors;
    const int code = runner_->run(one, "soak", errors);
    if (code == ScriptRunner::kMalformed)
      return concat("malformed step '", line, "': ", errors.str());
    return code == ScriptRunner::kPassed ? std::string() : errors.str();
  }

  int pick(size_t count) {
    return std::uniform_int_distribution<int>(0, static_cast<int>(count) - 1)(random_);
  }

  std::string act() {
    const int roll = std::uniform_int_distribution<int>(0, 99)(random_);
    if (roll < 60) {
      std::vector<const Node*> nodes;
      tappable(scene_->root(), *scene_, platform_->screen_size(), nodes);
      if (!nodes.empty()) return run_line(concat("tap ", script_path(*nodes[pick(nodes.size())])));
    } else if (roll < 80) {
      std::vector<const Node*> items, targets;
      drag_ends(scene_->root(), items, targets, false);
      if (!items.empty() && !targets.empty())
        return run_line(concat("drag item ", items[pick(items.size())]->name(), " ",
                               script_path(*targets[pick(targets.size())])));
    } else if (roll < 83 && kind_ != PlatformKind::android) {
      // The back key on the phone opens the quit dialog, which a random player would answer
      // at random too; elsewhere it is a harmless key.
      return run_line("key back");
    }
    const int frames = std::uniform_int_distribution<int>(1, 90)(random_);
    return run_line(concat("frames ", std::to_string(frames)));
  }

  // Waits long enough for every gate to reopen and every move to end, then checks the rules.
  std::string settle() {
    if (std::string fault = run_line("wait 2.5"); !fault.empty()) return fault;
    std::string faults;
    // The bar is laid out once a game has started: on the title it waits hidden. While an
    // item's inner view is open, that item's picture is off in its slot by design.
    const Node* title = scene_->root().find("Title");
    const bool playing = (!title || !title->active_in_hierarchy()) && !Global::inner_open;
    if (Global* global = Global::find(scene_->root()); global && playing) {
      for (const std::string& f : bar_layout_faults(*global)) faults += concat("bar: ", f, "\n");
    }
    if (!Global::mouse_enabled) faults += "input still closed 2.5 s after the last action\n";
    if (Global::tween_val != 0) faults += "an item is still flying into the bar\n";
    if (!Global::i_box_move) faults += "the bar's scroll gate is still closed\n";
    faults += settled_lines();
    // The checks in the script too, so that a replay stops where this run stopped.
    transcript_ += playing ? "expect bar-layout\nexpect world mouse_enabled true\n"
                           : "expect world mouse_enabled true\n";
    return faults;
  }

  // The log lines since the last look that break a rule.
  std::string settled_lines() {
    std::string faults;
    const auto& lines = platform_->log_lines();
    for (; seen_lines_ < lines.size(); ++seen_lines_) {
      const std::string& line = lines[seen_lines_];
      bool bad = line.rfind("Warning: ", 0) == 0;
      for (const std::string& text : settings_.forbidden)
        bad = bad || line.find(text) != std::string::npos;
      if (bad) faults += concat("logged '", line, "'\n");
    }
    return faults;
  }

  const Settings& settings_;
  PlatformKind kind_;
  std::mt19937 random_;
  fs::path data_;
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<ScriptRunner> runner_;
  std::ostringstream script_;
  std::string transcript_;
  size_t seen_lines_ = 0;
};

bool parse_int(std::string_view text, int& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && value > 0;
}

int soak_main(int argc, char** argv) {
  Settings s;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view flag = argv[i], value = argv[i + 1];
    int n = 0;
    if (flag == "--runs" && parse_int(value, n)) {
      s.runs = n;
    } else if (flag == "--steps" && parse_int(value, n)) {
      s.steps = n;
    } else if (flag == "--seed" && parse_int(value, n)) {
      s.seed = static_cast<uint32_t>(n);
    } else if (flag == "--scene") {
      s.scene = value;
    } else if (flag == "--out") {
      s.out = value;
    } else if (flag == "--forbid") {
      s.forbidden.emplace_back(value);
    } else {
      std::cerr << "usage: corvina_soak [--runs R] [--steps S] [--seed N] [--scene FILE] "
                   "[--out FOLDER] [--forbid TEXT]\n";
      return 2;
    }
  }
  std::vector<uint32_t> failed;
  int quits = 0;
  for (int run = 0; run < s.runs; ++run) {
    const uint32_t run_seed = s.seed + static_cast<uint32_t>(run);
    std::string fault;
    std::string script;
    {
      RandomRun r(s, run_seed);
      fault = r.play();
      script = r.script();
      if (fault.empty() && r.quit()) ++quits;
    }
    if (!fault.empty()) {
      // One fault found: the other seeds are still played, and every failing one is told.
      const fs::path file = s.out / concat("soak-seed-", std::to_string(run_seed), ".script");
      std::ofstream(file) << script;
      std::cerr << "random play, seed " << run_seed << ": " << fault << "replay: " << file.string()
                << "\n";
      failed.push_back(run_seed);
    }
  }
  const std::string quit_note =
      quits > 0 ? concat(" (", std::to_string(quits), " ended by the game's own Quit)") : "";
  if (!failed.empty()) {
    std::string seeds;
    for (uint32_t seed : failed) seeds += concat(seeds.empty() ? "" : ", ", std::to_string(seed));
    std::cerr << "random play: " << failed.size() << " of " << s.runs << " runs failed (seeds "
              << seeds << ")" << quit_note << "\n";
    return 1;
  }
  std::cout << "random play: " << s.runs << " runs of " << s.steps << " actions held" << quit_note
            << "\n";
  return 0;
}

}  // namespace
}  // namespace corvina

int main(int argc, char** argv) {
  return corvina::soak_main(argc, argv);
}
