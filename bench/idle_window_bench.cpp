// The share of a core that a still window costs: the game on its title, and in its first room
// with nobody touching it, run by the window loop (frames paced to the display) for three
// seconds, with the software renderer and with GL. The CPU is the whole process's, every
// thread (GL's too); "every_frame" is the same loop drawing every frame as it did before.
// Under Xvfb (xvfb-run) the window is a real X11 one; without a display it is off screen.
//
// Goal: <= 2 % of a core on the title and in the room.
// Run: xvfb-run -a build/bench/corvina_bench --benchmark_filter=IdleWindow

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/bench_game.h"
#include "bench/bench_window.h"
#include "platform/sdl/desktop_loop.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sdl_window.h"

namespace corvina {
namespace {

double process_cpu_seconds() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(use.ru_utime) + seconds(use.ru_stime);
}

enum class Where { title, room };

void idle_window(benchmark::State& state, const char* renderer, Where where, Redraw redraw) {
  SdlPlatformOptions options;
  options.headless = std::getenv("DISPLAY") == nullptr;
  options.window_size = {800, 480};
  options.data_folder = std::filesystem::temp_directory_path() / "corvina-bench-idle";
  std::filesystem::remove_all(options.data_folder);
  options.seed = 1;
  options.log_sink = [](std::string_view) {};
  std::unique_ptr<SdlPlatform> platform = bench::open_window(state, renderer, options);
  if (!platform) return;
  std::string problem;
  auto scene = bench::start_game(*platform, problem);
  if (!scene) return state.SkipWithError(problem.c_str());
  platform->window().show();
  PacedFrames loop(*scene, *platform, redraw);
  if (where == Where::room) {
    if (!bench::enter_first_room(*scene, [&] { loop.next(); }))
      return state.SkipWithError("the first room does not show");
  } else {
    for (int i = 0; i < 60; ++i) loop.next();  // the title's opening is over
  }
  double share = 0;
  int drawn = 0;
  for (auto _ : state) {
    using clock = std::chrono::steady_clock;
    const int presented = loop.frames().presented();
    const double cpu = process_cpu_seconds();
    const auto start = clock::now();
    while (clock::now() - start < std::chrono::seconds(3)) loop.next();
    const double wall = std::chrono::duration<double>(clock::now() - start).count();
    share = (process_cpu_seconds() - cpu) / wall;
    drawn = loop.frames().presented() - presented;
  }
  state.counters["core_percent"] = share * 100;
  state.counters["frames_drawn"] = drawn;
  state.SetLabel(std::string(options.headless ? "off screen" : "X11") +
                 (redraw == Redraw::on_change ? ", goal <= 2 %" : ", drawing every frame"));
}

void BM_IdleWindowTitleSoftware(benchmark::State& s) {
  idle_window(s, "software", Where::title, Redraw::on_change);
}
void BM_IdleWindowRoomSoftware(benchmark::State& s) {
  idle_window(s, "software", Where::room, Redraw::on_change);
}
void BM_IdleWindowTitleGl(benchmark::State& s) {
  idle_window(s, "opengl", Where::title, Redraw::on_change);
}
void BM_IdleWindowRoomGl(benchmark::State& s) {
  idle_window(s, "opengl", Where::room, Redraw::on_change);
}
void BM_IdleWindowRoomSoftwareEveryFrame(benchmark::State& s) {
  idle_window(s, "software", Where::room, Redraw::every_frame);
}
void BM_IdleWindowRoomGlEveryFrame(benchmark::State& s) {
  idle_window(s, "opengl", Where::room, Redraw::every_frame);
}
BENCHMARK(BM_IdleWindowTitleSoftware)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleWindowRoomSoftware)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleWindowTitleGl)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleWindowRoomGl)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleWindowRoomSoftwareEveryFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleWindowRoomGlEveryFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvina
