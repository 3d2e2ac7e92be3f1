// Loading the game's scene file, and files of 10x and 100x its size: the game's scene with
// that many copies of everything under its root, each copy under a switched-off node (their
// references still name the first copy, so the file loads as the game's does).
//
// Goal: the cost grows in proportion to the nodes.
// Run: build/bench/corvina_bench --benchmark_filter=SceneLoad

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/game_setup.h"
#include "platform/headless/headless_platform.h"
#include "platform/node.h"
#include "platform/scene_loader.h"
#include "platform/text_concat.h"

namespace corvina {
namespace {

std::string scene_text(int copies) {
  std::ifstream file(default_scene_path());
  std::stringstream text;
  text << file.rdbuf();
  nlohmann::json scene = nlohmann::json::parse(text.str());
  const nlohmann::json children = scene["root"]["children"];
  for (int i = 1; i < copies; ++i)
    scene["root"]["children"].push_back(
        {{"name", concat("copy", std::to_string(i))}, {"active", false}, {"children", children}});
  return scene.dump();
}

int count_nodes(const Node& n) {
  int count = 1;
  for (int i = 0; i < n.child_count(); ++i) count += count_nodes(*n.child(i));
  return count;
}

void BM_SceneLoad(benchmark::State& state) {
  const std::string text = scene_text(static_cast<int>(state.range(0)));
  HeadlessPlatform platform(PlatformKind::desktop,
                            std::filesystem::temp_directory_path() / "corvina-bench-load", 1,
                            [](std::string_view) {});
  int nodes = 0;
  for (auto _ : state) {
    std::unique_ptr<Scene> scene;
    try {
      scene = load_scene_text(text, default_scene_path(), platform, game_behaviours());
    } catch (const std::exception& e) {
      return state.SkipWithError(e.what());
    }
    state.PauseTiming();
    nodes = count_nodes(scene->root());
    scene.reset();
    state.ResumeTiming();
  }
  state.counters["nodes"] = nodes;
  // Shown with an SI prefix: "11u" is 11 us a node.
  state.counters["time_per_node"] = benchmark::Counter(
      nodes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SceneLoad)
    ->ArgName("copies")
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvina
