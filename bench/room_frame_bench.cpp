// A frame of the game's first room with nobody touching it: headless (the game's own work:
// behaviours, tweens, the live screen capture's bookkeeping, overlaps) and on the desktop
// renderer off screen (also drawing and presenting), with the software renderer and with GL
// where the machine has it.
//
// Goals: a desktop room frame costs at most 1 ms of main-thread time with GL at 800 x 480 and
// at most 6 ms with the software renderer. The real time of a GL frame also holds the main
// thread's waits for the software GL's own threads, which a loaded machine makes long; the
// counter main_thread_cpu_ms is the main thread's own work, which the goal is about.
// Run: build/bench/corvina_bench --benchmark_filter=RoomFrame

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdlib>
#include <filesystem>

#include "bench/bench_game.h"
#include "bench/bench_goal.h"
#include "bench/bench_window.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/desktop_loop.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sdl_window.h"

namespace corvina {
namespace {

double main_thread_cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::filesystem::path data_folder(const char* name) {
  const auto dir = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(dir);
  return dir;
}

void BM_HeadlessRoomFrame(benchmark::State& state) {
  HeadlessPlatform platform(PlatformKind::desktop, data_folder("corvina-bench-room"), 1,
                            [](std::string_view) {});
  std::string problem;
  auto scene = bench::start_game(platform, problem);
  if (!scene) return state.SkipWithError(problem.c_str());
  if (!bench::enter_first_room(*scene, [&] { scene->step(1 / 60.0f); }))
    return state.SkipWithError("the first room does not show");
  for (auto _ : state) scene->step(1 / 60.0f);
  int colliders = 0, listeners = 0;
  for (const BoxCollider2D* c : scene->active_colliders()) {
    colliders += c->enabled;
    listeners += c->enabled && (c->node->hooks() & kHookOverlap);
  }
  state.counters["colliders"] = colliders;
  state.counters["listeners"] = listeners;
  bench::no_goal(state);
}
BENCHMARK(BM_HeadlessRoomFrame)->Unit(benchmark::kMicrosecond);

// The renderer is SDL's choice by name; "opengl" is skipped where it cannot be had.
void desktop_room_frame(benchmark::State& state, const char* renderer, double goal_ms) {
  SdlPlatformOptions options;
  options.headless = true;
  options.window_size = {800, 480};
  options.data_folder = data_folder("corvina-bench-desktop");
  options.seed = 1;
  options.log_sink = [](std::string_view) {};
  std::unique_ptr<SdlPlatform> platform = bench::open_window(state, renderer, options);
  if (!platform) return;
  std::string problem;
  auto scene = bench::start_game(*platform, problem);
  if (!scene) return state.SkipWithError(problem.c_str());
  double cpu_seconds = 0;
  {
    DesktopFrames frames(*scene, *platform);
    if (!bench::enter_first_room(*scene, [&] { frames.run(1 / 60.0f); }))
      return state.SkipWithError("the first room does not show");
    const double cpu_start = main_thread_cpu_seconds();
    for (auto _ : state) frames.run(1 / 60.0f);
    cpu_seconds = main_thread_cpu_seconds() - cpu_start;
  }
  // Off screen nothing waits for a display, so the frame's real time (Time) is the main
  // thread's work and its waits for the renderer (GL's threads); main_thread_cpu_ms is the
  // work alone, and the goal's figure.
  state.counters["main_thread_cpu_ms"] =
      benchmark::Counter(cpu_seconds * 1000, benchmark::Counter::kAvgIterations);
  state.SetLabel("goal: main_thread_cpu_ms <= " + std::to_string(static_cast<int>(goal_ms)) +
                 " ms a frame");
  scene.reset();
}

void BM_DesktopRoomFrameGl(benchmark::State& state) {
  desktop_room_frame(state, "opengl", 1);
}
void BM_DesktopRoomFrameSoftware(benchmark::State& state) {
  desktop_room_frame(state, "software", 6);
}
// The machines are shared and noisy: quote the median.
BENCHMARK(BM_DesktopRoomFrameGl)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_DesktopRoomFrameSoftware)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace corvina
