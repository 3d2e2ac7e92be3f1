// The first frame on screen as a player gets it: a new `corvina` process opens its window
// and the time runs until its log (corvina.log in the data folder) says that the first frame
// has been presented; then it is asked to quit. The window goes to SDL's offscreen driver, so
// that no display is needed, unless SDL_VIDEODRIVER names another (x11 under xvfb-run).
//
// Goals: at most 100 ms with GL and at most 50 ms with the software renderer, on a quiet machine.
//
// On a machine without a sound card, opening the sound device fails slowly before the game
// goes on silently on SDL's dummy driver; the "SilentAudio" runs ask for the dummy driver at
// once, which leaves the time that the window, the renderer and the game take.
// The machines are shared and noisy: quote the median.
// Run: build/bench/corvina_bench --benchmark_filter=FirstFrame
//      SDL_VIDEODRIVER=x11 xvfb-run -a build/bench/corvina_bench --benchmark_filter=FirstFrame

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "corvina_paths.h"

namespace corvina {
namespace {

constexpr const char* kFirstFrameLine = "desktop: first frame on screen";
constexpr const char* kLogFile = "corvina.log";

// The video driver the window gets: the one the bench's environment names, else offscreen.
std::string video_driver() {
  const char* given = std::getenv("SDL_VIDEODRIVER");
  return given && *given ? given : "offscreen";
}

// The data folder of the runs: their save, settings and log.
std::filesystem::path first_frame_folder() {
  return std::filesystem::temp_directory_path() / "corvina-bench-first-frame";
}

// The log of the run under way, read as it grows.
class LogWatch {
 public:
  explicit LogWatch(const std::filesystem::path& folder)
      : file_(folder / kLogFile), watch_(inotify_init1(IN_CLOEXEC)) {
    if (watch_ >= 0) inotify_add_watch(watch_, folder.c_str(), IN_CREATE | IN_MODIFY);
  }
  ~LogWatch() {
    if (watch_ >= 0) close(watch_);
  }
  LogWatch(const LogWatch&) = delete;
  LogWatch& operator=(const LogWatch&) = delete;

  /// Waits up to `timeout_ms` for the folder to change and returns the log as it stands; false
  /// when nothing changed in that time.
  bool wait(int timeout_ms) {
    pollfd changed{watch_, POLLIN, 0};
    if (watch_ < 0 || poll(&changed, 1, timeout_ms) <= 0) return false;
    char events[4096];
    if (read(watch_, events, sizeof events) < 0) return false;
    std::ifstream in(file_, std::ios::binary);
    text_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
  }
  const std::string& text() const { return text_; }

 private:
  std::filesystem::path file_;
  int watch_;
  std::string text_;
};

// Starts the game with `renderer` and returns the seconds until the first frame is on screen,
// or a negative number when it never gets there; `renderer_seen` gets the renderer it named.
double first_frame_seconds(const std::string& renderer, bool silent_audio,
                           std::string& renderer_seen) {
  const auto data = first_frame_folder();
  std::filesystem::create_directories(data);
  // The game keeps the log before as corvina.log.1: only this run's may be found.
  std::filesystem::remove(data / kLogFile);
  LogWatch log(data);
  const std::string data_dir = data.string();
  const std::string driver_env = "SDL_VIDEODRIVER=" + video_driver();
  const std::string renderer_env = "SDL_RENDER_DRIVER=" + renderer;
  std::vector<char*> env;
  // The first entry of a name is the one that counts: ours replace any given.
  for (char** e = environ; *e; ++e) {
    const std::string_view entry(*e);
    if (entry.rfind("SDL_VIDEODRIVER=", 0) == 0 || entry.rfind("SDL_RENDER_DRIVER=", 0) == 0 ||
        (silent_audio && entry.rfind("SDL_AUDIODRIVER=", 0) == 0))
      continue;
    env.push_back(*e);
  }
  env.push_back(const_cast<char*>(driver_env.c_str()));
  env.push_back(const_cast<char*>(renderer_env.c_str()));
  std::string audio_env = "SDL_AUDIODRIVER=dummy";
  if (silent_audio) env.push_back(audio_env.data());
  env.push_back(nullptr);
  std::vector<const char*> argv = {CORVINA_BINARY, "--data-dir", data_dir.c_str(), nullptr};
  // The terminal gets only warnings; the log file has every line.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid;
  const auto start = std::chrono::steady_clock::now();
  const int spawned =
      posix_spawn(&pid, argv[0], &actions, nullptr, const_cast<char**>(argv.data()), env.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  double seconds = -1;
  while (seconds < 0 && log.wait(10000)) {
    if (log.text().find(kFirstFrameLine) != std::string::npos)
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  const std::string& text = log.text();
  const size_t named = text.find(", renderer ");
  if (named != std::string::npos)
    renderer_seen = text.substr(named + 11, text.find_first_of(",\n", named + 11) - named - 11);
  kill(pid, SIGTERM);
  int status;
  waitpid(pid, &status, 0);
  return seconds;
}

void first_frame(benchmark::State& state, const std::string& renderer, int goal_ms) {
  const bool silent_audio = state.range(0) != 0;
  std::string seen;
  for (auto _ : state) {
    const double seconds = first_frame_seconds(renderer, silent_audio, seen);
    if (seconds < 0)
      return state.SkipWithError(("no \"" + std::string(kFirstFrameLine) + "\" in " +
                                  (first_frame_folder() / kLogFile).string())
                                     .c_str());
    if (seen != renderer) return state.SkipWithError(("no " + renderer + " renderer here").c_str());
    state.SetIterationTime(seconds);
  }
  state.SetLabel("goal <= " + std::to_string(goal_ms) + " ms, video " + video_driver());
}

void BM_FirstFrameOnScreenGl(benchmark::State& state) {
  first_frame(state, "opengl", 100);
}
void BM_FirstFrameOnScreenSoftware(benchmark::State& state) {
  first_frame(state, "software", 50);
}
BENCHMARK(BM_FirstFrameOnScreenGl)
    ->ArgName("silent_audio")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FirstFrameOnScreenSoftware)
    ->ArgName("silent_audio")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace corvina
