/*
 * Spawns the game with its standard output and errors joined in one pipe and gathers what comes
 * through it in a single buffer. read_until and wait both fill that buffer through read_some, so
 * text taken in by one stays there for the other and for lines. The wait status is collected once
 * and remembered; from then on no signal is sent, since the system may give the process id to
 * another process.
 */
#include "tests/save/game/watched_game.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "corvina_paths.h"

extern char** environ;

namespace corvina::save_test {

namespace {
constexpr int kHangMs = 30000;
}

WatchedGame::WatchedGame(const std::vector<std::string>& args,
                         const std::vector<std::string>& environment) {
  int fds[2];
  // Close-on-exec keeps the pipe's own descriptors out of the game; the copies made on 1 and 2 do
  // not carry that flag and stay open there.
  if (::pipe2(fds, O_CLOEXEC) != 0) return;
  std::vector<std::string> all = {CORVINA_BINARY};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> settings = environment;
  std::vector<char*> envp;
  // The test's settings go before the inherited ones, so a lookup that takes the first match finds
  // them when a name occurs twice.
  for (std::string& e : settings) envp.push_back(e.data());
  for (char** e = environ; *e; ++e) envp.push_back(*e);
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
  const int error = posix_spawn(&pid_, all[0].c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  out_ = fds[0];
  if (error != 0) pid_ = -1;
}

WatchedGame::~WatchedGame() {
  if (pid_ > 0 && !ended_) {
    ::kill(pid_, SIGKILL);
    wait();
  }
  if (out_ >= 0) ::close(out_);
}

bool WatchedGame::read_some(int timeout_ms) {
  pollfd p{out_, POLLIN, 0};
  if (::poll(&p, 1, timeout_ms) <= 0) return errno == EINTR;
  char buffer[4096];
  const ssize_t n = ::read(out_, buffer, sizeof buffer);
  if (n < 0) return errno == EINTR;
  if (n == 0) return false;
  output_.append(buffer, static_cast<size_t>(n));
  return true;
}

bool WatchedGame::read_until(const std::string& text) {
  using Clock = std::chrono::steady_clock;
  const auto give_up = Clock::now() + std::chrono::milliseconds(kHangMs);
  for (;;) {
    // Only whole lines count: the line is said once it ends.
    for (size_t end; (end = output_.find('\n', searched_)) != std::string::npos;) {
      const bool found = output_.substr(searched_, end - searched_).find(text) != std::string::npos;
      // An unfinished line is left for the next read: of "one\ntwo" only "one" is checked, and the
      // search goes on from 4. A later call starts after the line that matched, so one line never
      // answers two calls.
      searched_ = end + 1;
      if (found) return true;
    }
    if (Clock::now() > give_up || !read_some(kHangMs)) return false;
  }
}

void WatchedGame::signal(int number) {
  if (pid_ > 0 && !ended_) ::kill(pid_, number);
}

int WatchedGame::wait() {
  if (pid_ <= 0) return -1;
  if (!ended_) {
    // Output is drained before waitpid, because a game blocked on a full pipe could not get to its
    // exit.
    while (read_some(kHangMs)) {
    }
    while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
    }
    ended_ = true;
  }
  return status_;
}

std::vector<std::string> WatchedGame::lines() const {
  std::vector<std::string> all;
  size_t start = 0;
  for (size_t end; (end = output_.find('\n', start)) != std::string::npos; start = end + 1)
    all.push_back(output_.substr(start, end - start));
  return all;
}

}  // namespace corvina::save_test
