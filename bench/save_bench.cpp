// Cost of a save point: encoding the progress record, decoding it at start-up (targets: at most
// 1 µs each on a desktop machine), the whole atomic file write beside them, and the time a frame
// spends in a save over the walkthrough's save pattern (goal: no frame more than 0.5 ms).
// Run: build/bench/corvina_bench --benchmark_filter=Save

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/game_setup.h"
#include "bench/bench_goal.h"
#include "core/global.h"
#include "core/save/nrbf_reader.h"
#include "core/save/nrbf_writer.h"
#include "core/save/save_file.h"
#include "core/save/save_writer.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "engine/text_concat.h"
#include "platform/headless/headless_platform.h"

namespace corvina {
namespace {

// Progress of a game half played: a third of each array set, a bar of eight items.
SaveData typical_save() {
  SaveData data;
  for (int n = 1; n < FlagArray::kDefaultSize; n += 3) {
    data.hit_arr.set(n);
    data.obj_arr.set(n);
    data.obj_eff_arr1.set(n);
    data.seen_arr.set(n);
    data.code_arr.set(n);
    data.door_arr.set(n);
  }
  for (int32_t item : {7, 12, 15, 23, 31, 40, 41, 58}) data.inv_arr.add(item);
  data.inv_arr.remove_first(23);
  return data;
}

void BM_EncodeSave(benchmark::State& state) {
  const SaveData data = typical_save();
  for (auto _ : state) benchmark::DoNotOptimize(encode_save_data(data));
  state.SetLabel("goal <= 1 us");
}
BENCHMARK(BM_EncodeSave);

void BM_DecodeSave(benchmark::State& state) {
  const std::vector<uint8_t> bytes = encode_save_data(typical_save());
  for (auto _ : state) benchmark::DoNotOptimize(decode_save_data(bytes));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
  state.SetLabel("goal <= 1 us");
}
BENCHMARK(BM_DecodeSave);

// The whole save point as the game does it: encode, write a temporary file, flush it, rename
// it over the save and flush the folder. Dominated by the disk's flush.
void BM_WriteSaveFile(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path folder =
      fs::temp_directory_path() / ("corvina_save_bench_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const SaveData data = typical_save();
  for (auto _ : state) write_save_file(folder / "corvina_may25.txt", encode_save_data(data));
  fs::remove_all(folder);
  bench::no_goal(state);
}
BENCHMARK(BM_WriteSaveFile)->Unit(benchmark::kMicrosecond);

// The walkthrough's save pattern: 79 save points, 30 of them with the progress of the save before
// (spread evenly), the others each one step further, with a player's pause between two. Each
// iteration plays it once through Global::SaveGame in the game's own scene; the figure is the
// longest time one save kept its frame. On Android and the desktop the frame copies the step into
// the save's journal in memory and the disk work is the writer thread's; on the web (here its
// imitation on this machine's disk, whose flushes the page's file system does not have) the
// write stays on the frame.
constexpr int kWalkthroughSaves = 79;
constexpr int kUnchangedSaves = 30;
constexpr double kGoalMs = 0.5;
// Between two save points a player taps, watches a tween, taps again: far more than this.
constexpr auto kPauseBetweenSaves = std::chrono::milliseconds(4);

bool repeats_the_save_before(int i) {
  return (i + 1) * kUnchangedSaves / kWalkthroughSaves > i * kUnchangedSaves / kWalkthroughSaves;
}

// A collect or a use: the inventory changes (and with it the list's change counter, so the bytes
// always differ), and a flag is set.
void one_step_further(int i) {
  const int n = i % 100 + 1;
  if (i % 2 == 0) {
    Global::obj_arr.set(n);
    Global::inv_arr.add(n);
  } else {
    Global::hit_arr.set(n);
    Global::inv_arr.remove_first(Global::inv_arr[Global::inv_arr.size() - 1]);
  }
}

void BM_SaveWalkthroughLongestFrame(benchmark::State& state, PlatformKind kind) {
  namespace fs = std::filesystem;
  using Clock = std::chrono::steady_clock;
  const fs::path folder =
      fs::temp_directory_path() / concat("corvina_walkthrough_bench_", std::to_string(::getpid()));
  fs::remove_all(folder);
  Global::reset_world_state();
  HeadlessPlatform platform(kind, folder, 7);
  std::unique_ptr<Scene> scene = load_scene(default_scene_path(), platform, game_behaviours());
  scene->begin();
  scene->step(1.0f / 60);
  Global& global = *Global::find(scene->root());

  const SaveWriterCounts before = save_writer().counts();
  double longest_ms = 0;
  std::vector<double> all_ms;
  int saves = 0;
  for (auto _ : state) {
    Global::FinishSaves(platform);
    for (int i = 0; i < kWalkthroughSaves; ++i) {
      if (!repeats_the_save_before(i)) one_step_further(saves + i);
      const auto begun = Clock::now();
      global.SaveGame();
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
      longest_ms = std::max(longest_ms, ms);
      all_ms.push_back(ms);
      state.PauseTiming();
      std::this_thread::sleep_for(kPauseBetweenSaves);
      state.ResumeTiming();
    }
    saves += kWalkthroughSaves;
  }
  Global::FinishSaves(platform);
  std::sort(all_ms.begin(), all_ms.end());
  const SaveWriterCounts counts = save_writer().counts();
  state.counters["longest_frame_ms"] = longest_ms;
  state.counters["median_frame_ms"] = all_ms[all_ms.size() / 2];
  state.counters["files_written"] =
      benchmark::Counter(counts.written - before.written, benchmark::Counter::kAvgIterations);
  state.counters["unchanged"] =
      benchmark::Counter(counts.unchanged - before.unchanged, benchmark::Counter::kAvgIterations);
  state.SetLabel(bench::at_most("longest frame in a save", longest_ms, kGoalMs, "ms"));
  scene.reset();
  fs::remove_all(folder);
}
BENCHMARK_CAPTURE(BM_SaveWalkthroughLongestFrame, android, PlatformKind::android)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveWalkthroughLongestFrame, desktop, PlatformKind::desktop)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveWalkthroughLongestFrame, web_on_the_frame, PlatformKind::web)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvina
