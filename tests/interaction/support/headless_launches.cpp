#include "headless_launches.h"

#include <sys/wait.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "corvina_paths.h"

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
  LaunchOutcome run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer;
  while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
    run.output.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string frames_line(double seconds) {
  const long frames = std::lround(seconds * 60);
  return frames > 0 ? "frames " + std::to_string(frames) + "\n" : "";
}

}  // namespace corvina::testing
