#pragma once
// The headless game in a process of its own whose log the test reads as it comes, so that it
// can act (kill it, send it a signal) at the moment the game says something.

#include <sys/types.h>

#include <string>
#include <vector>

namespace corvina::save_test {

class WatchedGame {
 public:
  /// Starts the corvina executable with these arguments and these "NAME=value" settings added
  /// to the environment; its standard output and errors go to one pipe this side reads.
  explicit WatchedGame(const std::vector<std::string>& args,
                       const std::vector<std::string>& environment = {});
  ~WatchedGame();
  WatchedGame(const WatchedGame&) = delete;
  WatchedGame& operator=(const WatchedGame&) = delete;

  bool started() const { return pid_ > 0; }
  /// Reads until a whole line holding `text` has come; false when the game closed its output
  /// (or 30 s went by, which means it hangs) first.
  bool read_until(const std::string& text);
  /// Sends the signal at once.
  void signal(int number);
  /// Reads what is left and waits for the process to end; its wait status.
  int wait();
  /// Everything read so far.
  const std::string& output() const { return output_; }
  /// The complete lines read so far.
  std::vector<std::string> lines() const;

 private:
  // Reads what is there, waiting up to `timeout_ms` for something; false at the end of output.
  bool read_some(int timeout_ms);

  pid_t pid_ = -1;
  int out_ = -1;
  bool ended_ = false;
  int status_ = 0;
  size_t searched_ = 0;
  std::string output_;
};

}  // namespace corvina::save_test
