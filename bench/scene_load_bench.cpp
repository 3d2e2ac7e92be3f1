// Scene load, linear in the number of nodes: the game's scene at 1x, 10x and 100x its size
// (its includes written in place, then its rooms repeated under switched-off copies), and
// chains nested to the deepest level allowed (256). The time per node should stay flat from
// 1x to 100x (goal: the 100x figure per node at most 1.5 times the 1x figure).
// Run: build/bench/corvina_bench --benchmark_filter=SceneLoad

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/game_setup.h"
#include "bench/bench_goal.h"
#include "corvina_paths.h"
#include "engine/scene_loader.h"
#include "platform/headless/headless_platform.h"

namespace corvina {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kSceneFile = fs::path(CORVINA_ASSET_DIR) / "scene.json";

json read_json(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}

// Writes every include in place, so that a scaled scene reads as many bytes as it has nodes.
void expand_includes(json& node) {
  if (!node.contains("children")) return;
  json children = json::array();
  for (json& c : node["children"]) {
    if (c.is_object() && c.contains("include")) {
      json included = read_json(fs::path(CORVINA_ASSET_DIR) / c["include"].get<std::string>());
      if (!included.is_array()) included = json::array({included});
      for (json& n : included) {
        expand_includes(n);
        children.push_back(std::move(n));
      }
    } else {
      expand_includes(c);
      children.push_back(std::move(c));
    }
  }
  node["children"] = std::move(children);
}

std::string scaled_game_scene(int times) {
  json doc = read_json(kSceneFile);
  expand_includes(doc["root"]);
  const json rooms = doc["root"]["children"];
  for (int k = 1; k < times; ++k)
    doc["root"]["children"].push_back(
        {{"name", "copy" + std::to_string(k)}, {"active", false}, {"children", rooms}});
  return doc.dump();
}

std::string nested_chains(int chains) {
  std::string text = R"({"root": {"name": "C", "children": [)";
  for (int c = 0; c < chains; ++c) {
    if (c) text += ",";
    for (int i = 1; i < 256; ++i) text += R"({"name": "a", "children": [)";
    for (int i = 1; i < 256; ++i) text += "]}";
  }
  return text + "]}}";
}

int count_nodes(const Node& n) {
  int count = 1;
  for (const auto& c : n.children()) count += count_nodes(*c);
  return count;
}

void load_repeatedly(benchmark::State& state, const std::string& text) {
  const fs::path data = fs::temp_directory_path() / "corvina-scene-load-bench";
  HeadlessPlatform platform(PlatformKind::desktop, data, 1);
  int nodes = 0;
  for (auto _ : state) {
    auto scene = load_scene_text(text, kSceneFile, platform, game_behaviours());
    benchmark::DoNotOptimize(scene.get());
    state.PauseTiming();
    nodes = count_nodes(scene->root());
    scene.reset();
    state.ResumeTiming();
  }
  state.counters["nodes"] = nodes;
  state.counters["per_node"] = benchmark::Counter(
      nodes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  fs::remove_all(data);
}

void SceneLoadGame(benchmark::State& state) {
  load_repeatedly(state, scaled_game_scene(static_cast<int>(state.range(0))));
  state.SetLabel("goal: per_node at 100 <= 1.5x at 1 (SceneLoadGoal)");
}
BENCHMARK(SceneLoadGame)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// Seconds a node for the game's scene scaled `times`, over loads run for about half a second.
double seconds_a_node(int times) {
  const std::string text = scaled_game_scene(times);
  const fs::path data = fs::temp_directory_path() / "corvina-scene-load-bench";
  HeadlessPlatform platform(PlatformKind::desktop, data, 1);
  using clock = std::chrono::steady_clock;
  double loading = 0;
  int loads = 0, nodes = 0;
  while (loading < 0.5 || loads < 2) {
    const auto start = clock::now();
    auto scene = load_scene_text(text, kSceneFile, platform, game_behaviours());
    loading += std::chrono::duration<double>(clock::now() - start).count();
    ++loads;
    nodes = count_nodes(scene->root());
  }
  fs::remove_all(data);
  return loading / loads / nodes;
}

// The goal of the scene load in one run: the figure a node at 100x beside the one at 1x.
void SceneLoadGoal(benchmark::State& state) {
  double one = 0, hundred = 0;
  for (auto _ : state) {
    one = seconds_a_node(1);
    hundred = seconds_a_node(100);
  }
  state.counters["100x_vs_1x_per_node"] = hundred / one;
  state.SetLabel(bench::at_most("a node at 100x costs", hundred / one, 1.5, "times 1x's"));
}
BENCHMARK(SceneLoadGoal)->Iterations(1)->Unit(benchmark::kMillisecond);

void SceneLoadDeepChains(benchmark::State& state) {
  load_repeatedly(state, nested_chains(static_cast<int>(state.range(0))));
  bench::no_goal(state);
}
BENCHMARK(SceneLoadDeepChains)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvina
