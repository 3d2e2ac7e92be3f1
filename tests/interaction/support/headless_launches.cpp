#include "headless_launches.h"

#include <sys/wait.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "corvina_paths.h"
#include "tests/support/command_output.h"

namespace corvina::testing {

namespace fs = std::filesystem;

HeadlessLaunches::HeadlessLaunches(const std::string& scene)
    : scene_(fs::path(CORVINA_TEST_DIR) / scene) {
  fs::create_directories(folder_.path() / "data");
}

LaunchOutcome HeadlessLaunches::launch(const std::string& name, const std::string& script) {
  const fs::path script_file = folder_.path() / (name + ".script");
  std::ofstream(script_file) << script;
  const std::string command =
      std::string(CORVINA_BINARY) + " --headless --scene '" + scene_.string() + "' --data-dir '" +
      (folder_.path() / "data").string() + "' --script '" + script_file.string() + "' 2>&1";
  const test_support::CommandOutcome run = test_support::run_command(command);
  return {run.code, run.output};
}

std::string frames_line(double seconds) {
  const long frames = std::lround(seconds * 60);
  return frames > 0 ? "frames " + std::to_string(frames) + "\n" : "";
}

}  // namespace corvina::testing
