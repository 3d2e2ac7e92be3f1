// The engine's cost targets:
// - a frame step of a scene of 1,000 nodes with 100 active behaviours and 20 running tweens
//   costs at most 2 us, and ten times as many inactive nodes cost at most 1.2 times as much;
// - a headless start to the first frame of the game's scene takes at most 4 ms and 5 MiB of
//   peak memory.
// Run: build/bench/corvina_bench --benchmark_filter=Engine

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "bench/bench_goal.h"
#include "corvina_paths.h"
#include "engine/scene.h"
#include "engine/text_concat.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "engine/type_builder.h"
#include "platform/headless/headless_platform.h"

namespace corvina {
namespace {

class Spinner : public Behaviour {
  CORVINA_BEHAVIOUR(Spinner);

 public:
  int steps = 0;
  void frame_step() override { ++steps; }
};
void Spinner::describe(TypeBuilder<Spinner>&) {}
CORVINA_DEFINE_BEHAVIOUR(Spinner)

// 1,000 active nodes in rooms of 10, one behaviour on every tenth, 20 endless tweens, and
// `inactive` more nodes under a switched-off branch.
void build(Scene& scene, int inactive) {
  Node& root = scene.create_node("root", nullptr);
  int made = 1;
  for (int room = 0; made < 1000; ++room) {
    Node& r = scene.create_node("Bg" + std::to_string(room), &root);
    ++made;
    for (int i = 0; i < 9 && made < 1000; ++i, ++made) {
      Node& n = scene.create_node(concat("n", std::to_string(i)), &r);
      n.add_sprite();
      if (made % 10 == 0) n.add_behaviour<Spinner>();
    }
  }
  Node& hidden = scene.create_node("hidden", &root);
  hidden.set_active(false);
  for (int i = 0; i < inactive; ++i) {
    Node& n = scene.create_node(concat("h", std::to_string(i)), &hidden);
    n.add_collider();
    if (i % 10 == 0) n.add_behaviour<Spinner>();
  }
  scene.begin();
  for (int i = 0; i < 20; ++i)
    tween::local_move_y(*root.child(i + 1)->child(0), 5, 1).loops(-1, LoopType::yoyo);
}

void BM_EngineFrameStep(benchmark::State& state) {
  HeadlessPlatform platform(PlatformKind::desktop,
                            std::filesystem::temp_directory_path() / "corvina-bench", 1);
  Scene scene(platform);
  build(scene, static_cast<int>(state.range(0)));
  scene.step(1 / 60.0f);
  for (auto _ : state) scene.step(1 / 60.0f);
  state.counters["behaviours"] = scene.stepping_behaviour_count();
  state.counters["tweens"] = scene.tweens().running();
  state.SetLabel(state.range(0) == 0 ? "goal <= 2 us (BM_EngineFrameStepGoals)"
                                     : "goal <= 1.2x 0 inactive's (BM_EngineFrameStepGoals)");
}
BENCHMARK(BM_EngineFrameStep)->Arg(0)->Arg(10000)->ArgName("inactive_nodes");

// Seconds a frame step, over steps run for about a fifth of a second.
double seconds_a_step(int inactive) {
  HeadlessPlatform platform(PlatformKind::desktop,
                            std::filesystem::temp_directory_path() / "corvina-bench", 1);
  Scene scene(platform);
  build(scene, inactive);
  for (int i = 0; i < 20; ++i) scene.step(1 / 60.0f);
  using clock = std::chrono::steady_clock;
  const auto start = clock::now();
  int steps = 0;
  while (clock::now() - start < std::chrono::milliseconds(200)) {
    for (int i = 0; i < 100; ++i) scene.step(1 / 60.0f);
    steps += 100;
  }
  return std::chrono::duration<double>(clock::now() - start).count() / steps;
}

// Both goals of the frame step in one run, each figure beside its goal.
void BM_EngineFrameStepGoals(benchmark::State& state) {
  double plain = 0, with_inactive = 0;
  for (auto _ : state) {
    plain = seconds_a_step(0);
    with_inactive = seconds_a_step(10000);
  }
  state.counters["10k_inactive_vs_none"] = with_inactive / plain;
  state.SetLabel(bench::at_most("a step", plain * 1e6, 2, "us") + "; " +
                 bench::at_most("10k inactive nodes cost", with_inactive / plain, 1.2, "times"));
}
BENCHMARK(BM_EngineFrameStepGoals)->Iterations(1)->Unit(benchmark::kMillisecond);

// Start to first frame as a player gets it: a new process loads the game's scene, runs one
// frame and exits. Peak memory is the child's own high-water mark, which it logs itself: the
// resource usage a parent reads also counts the parent's memory from before the exec.
void BM_EngineHeadlessStart(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "corvina-bench-start";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "first.script") << "frames 1\nlog peak-memory\n";
  const std::string script = (dir / "first.script").string(), data = (dir / "data").string();
  const std::string out = (dir / "out.txt").string();
  std::vector<const char*> argv = {CORVINA_BINARY, "--headless", "--script", script.c_str(),
                                   "--data-dir",   data.c_str(), nullptr};
  long peak_kib = 0;
  double seconds = 0;
  for (auto _ : state) {
    const auto started = std::chrono::steady_clock::now();
    pid_t pid;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int spawned =
        posix_spawn(&pid, argv[0], &actions, nullptr, const_cast<char**>(argv.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
      state.SkipWithError("cannot start corvina");
      break;
    }
    int status;
    waitpid(pid, &status, 0);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("corvina --headless failed");
      break;
    }
    state.PauseTiming();
    std::ifstream log(out);
    for (std::string line; std::getline(log, line);)
      if (line.rfind("peak memory: ", 0) == 0)
        peak_kib = std::max(peak_kib, std::stol(line.substr(13)));
    state.ResumeTiming();
  }
  state.counters["peak_MiB"] = static_cast<double>(peak_kib) / 1024.0;
  const double ms = seconds * 1000 / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
  state.SetLabel(bench::at_most("start", ms, 4, "ms") + "; " +
                 bench::at_most("peak", static_cast<double>(peak_kib) / 1024.0, 5, "MiB"));
}
BENCHMARK(BM_EngineHeadlessStart)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace corvina
