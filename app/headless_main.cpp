#include "app/headless_main.h"

#include <cerrno>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/game_setup.h"
#include "app/stop_signals.h"
#include "app/version.h"
#include "core/global.h"
#include "engine/file_reading.h"
#include "engine/scene_loader.h"
#include "engine/script_runner.h"
#include "engine/stop_request.h"
#include "platform/headless/headless_platform.h"

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#define CORVINA_HEADLESS_RELAUNCH 1
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace corvina {

namespace {

// Far past any script: the longest the tests run is a few hundred lines.
constexpr size_t kLargestScriptBytes = size_t{16} << 20;

/// One launch of the game: loads the scene and runs the script from `first_line` on. When the
/// script says `relaunch`, the line it said so on goes to `relaunch_fd` and the launch ends
/// there, as a player quits.
int run_launch(const Options& options, const HeadlessExtras& extras, const std::string& script_text,
               int first_line, int relaunch_fd) {
  HeadlessPlatform platform(options.platform, options.data_dir.value_or(default_data_dir()),
                            options.seed, [](std::string_view line) {
                              // Line by line, also into a pipe: whoever watches the run sees each
                              // line when it happens, and a killed run has said all it did.
                              std::cout << line << std::endl;
                            });
  platform.log(kVersionLine);
  std::unique_ptr<Scene> scene;
  try {
    scene = load_scene(options.scene, platform, game_behaviours(), LaterParts::after_first_frame);
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return kExitSceneRefused;
  }
  ScriptRunner runner(*scene, platform);
  add_game_script_commands(runner);
  if (extras.add_commands) extras.add_commands(runner);
  int relaunch_after = 0;
  runner.add_command("relaunch", 0, 0,
                     [&relaunch_after, relaunch_fd](ScriptRunner::Context& cx, const auto&) {
                       if (relaunch_fd < 0)
                         throw ScriptFailure("relaunch is not available on this system");
                       relaunch_after = cx.runner.current_line();
                       cx.runner.stop();
                     });
  scene->begin();
  const int code = [&] {
    try {
      if (!options.script && options.screenshot && extras.first_frame_png)
        return extras.first_frame_png(*scene, *options.screenshot);
      if (!options.script) {
        runner.step_frames(60);
        return static_cast<int>(ScriptRunner::kPassed);
      }
      std::istringstream script(script_text);
      return runner.run(script, options.script->string(), std::cerr, first_line);
    } catch (const LoadError& e) {
      // The parts of the scene built after the first frame are refused as the rest would be.
      std::cerr << e.what() << '\n';
      return kExitSceneRefused;
    }
  }();
  // However the launch ended, the saves it asked for are on disk before it goes, so that the
  // next launch (or the next process) finds them.
  Global::FinishSaves(platform);
  if (stop_requested()) {
    std::cout.flush();
    std::cerr << "corvina: stopped by signal " << stop_signal() << "; every step is saved\n";
    return 128 + stop_signal();
  }
#ifdef CORVINA_HEADLESS_RELAUNCH
  if (code == ScriptRunner::kPassed && relaunch_after > 0) {
    const std::string line = std::to_string(relaunch_after);
    if (::write(relaunch_fd, line.data(), line.size()) < 0) return ScriptRunner::kFailed;
  }
#endif
  std::cout.flush();
  return code;
}

#ifdef CORVINA_HEADLESS_RELAUNCH
/// Whether a line of the script is the `relaunch` command.
bool mentions_relaunch(const std::string& script) {
  std::istringstream in(script);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string first;
    if (words >> first && first == "relaunch") return true;
  }
  return false;
}

/// Runs each launch of a script that relaunches the game in a process of its own, one after
/// the other, so every launch starts as the game does: nothing kept in memory, only what the
/// last one left in the data folder. Each child ends the way a run ends, and only then does the
/// next start.
int run_launches(const Options& options, const HeadlessExtras& extras,
                 const std::string& script_text) {
  int first_line = 1;
  for (;;) {
    int fds[2];
    if (::pipe(fds) != 0) return ScriptRunner::kFailed;
    std::cout.flush();
    std::cerr.flush();
    const pid_t child = ::fork();
    if (child < 0) return ScriptRunner::kFailed;
    if (child == 0) {
      // Its own group, so that a Ctrl-C reaches it once, through this process.
      ::setpgid(0, 0);
      ::close(fds[0]);
      // The child returns to main and ends as any run does.
      return run_launch(options, extras, script_text, first_line, fds[1]);
    }
    ::close(fds[1]);
    forward_stop_signals_to(child);
    std::string said;
    char buffer[32];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
      said.append(buffer, static_cast<size_t>(n));
    ::close(fds[0]);
    int status = 0;
    pid_t waited;
    while ((waited = ::waitpid(child, &status, 0)) < 0 && errno == EINTR) {
    }
    forward_stop_signals_to(0);
    if (waited != child || !WIFEXITED(status)) return ScriptRunner::kFailed;
    const int code = WEXITSTATUS(status);
    if (code != ScriptRunner::kPassed || said.empty() || stop_requested()) return code;
    first_line = std::stoi(said) + 1;
  }
}
#endif

}  // namespace

int run_headless(const Options& options, const HeadlessExtras& extras) {
  // Read once, here: every launch of a relaunching script runs the same text, and a script
  // that is no file (a pipe read up by the first look) cannot pass by running nothing.
  std::string script_text;
  if (options.script) {
    FileRead file = read_regular_file(*options.script, kLargestScriptBytes);
    if (!file.read()) {
      std::cerr << options.script->string() << ": cannot open the script"
                << (file.problem.empty() ? "" : ": " + file.problem) << '\n';
      return static_cast<int>(ScriptRunner::kMalformed);
    }
    script_text = std::move(file.bytes);
  }
#ifdef CORVINA_HEADLESS_RELAUNCH
  if (options.script && mentions_relaunch(script_text))
    return run_launches(options, extras, script_text);
#endif
  return run_launch(options, extras, script_text, 1, -1);
}

}  // namespace corvina
