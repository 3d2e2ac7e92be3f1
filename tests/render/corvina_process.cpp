#include "corvina_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include "corvina_paths.h"

extern char** environ;

namespace corvina::testing {

namespace {

std::vector<std::string> child_environment(const ProcessEnvironment& env) {
  std::vector<std::string> out;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    if (env.set.contains(name)) continue;
    if (env.no_display && (name == "DISPLAY" || name == "WAYLAND_DISPLAY")) continue;
    out.push_back(entry);
  }
  for (const auto& [name, value] : env.set)
    if (!value.empty()) out.push_back(name + "=" + value);
  return out;
}

}  // namespace

ProcessOutcome run_corvina(const std::vector<std::string>& args, const ProcessEnvironment& env,
                           const std::optional<std::string>& stop_after,
                           const std::optional<FileWatch>& stop_when) {
  ProcessOutcome outcome;
  int fds[2];
  if (pipe(fds) != 0) return outcome;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);

  std::vector<std::string> argv_text{CORVINA_BINARY};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argv_text) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env_text = child_environment(env);
  std::vector<char*> envp;
  for (auto& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);

  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (spawned != 0) {
    close(fds[0]);
    outcome.output = std::string("cannot start corvina: ") + std::strerror(spawned);
    return outcome;
  }

  const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  bool stopped = false;
  char buffer[4096];
  while (true) {
    pollfd p{fds[0], POLLIN, 0};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        give_up - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      kill(pid, SIGKILL);
      outcome.output += "\n[killed: still running after a minute]";
      break;
    }
    if (stop_when && !stopped) {
      std::ifstream watched(stop_when->file);
      const std::string text{std::istreambuf_iterator<char>(watched), {}};
      if (text.find(stop_when->text) != std::string::npos) {
        kill(pid, SIGTERM);
        stopped = true;
      }
    }
    const int wait_ms = stop_when && !stopped ? 100 : static_cast<int>(left.count());
    if (poll(&p, 1, std::min(wait_ms, static_cast<int>(left.count()))) <= 0) continue;
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    outcome.output.append(buffer, static_cast<size_t>(n));
    if (stop_after && !stopped && outcome.output.find(*stop_after) != std::string::npos) {
      kill(pid, SIGTERM);
      stopped = true;
    }
  }
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) outcome.exit_code = WEXITSTATUS(status);
  return outcome;
}

}  // namespace corvina::testing
