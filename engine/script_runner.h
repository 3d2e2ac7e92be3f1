#pragma once
// Runs a headless script against a scene on a fixed 1/60 s clock. A script is one command a
// line, '#' starts a comment (docs/scripting.md). The engine's commands are built in; the game
// adds its own (flags, inventory, page calls) with add_command.

#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/math.h"

namespace corvina {

class Node;
class Scene;
class Platform;
class DrivenMachine;

/// A failed expectation or a command that could not act; the runner reports it with the
/// script's name and line.
class ScriptFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A whole-number argument (negative allowed); throws ScriptFailure naming the text otherwise.
int script_whole_number(const std::string& text);

class ScriptRunner {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;
  enum ExitCode { kPassed = 0, kFailed = 1, kMalformed = 2 };

  struct Context {
    Scene& scene;
    Platform& platform;
    /// What the script checks and plays the other side of: the log, the recorded sounds and
    /// page calls, the simulated services.
    DrivenMachine& machine;
    ScriptRunner& runner;
    /// The node at a slash path from the scene's root; throws ScriptFailure when missing.
    Node& node(const std::string& path) const;
    void frames(int count) const;
  };
  using Handler = std::function<void(Context&, const std::vector<std::string>& args)>;
  /// Throws ScriptFailure for arguments that can never be right, whatever the scene.
  using ArgumentCheck = std::function<void(const std::vector<std::string>& args)>;

  /// Runs on `scene`, whose platform is `machine`'s.
  ScriptRunner(Scene& scene, DrivenMachine& machine);

  /// A command of one or two words ("wait", "expect flag") taking between min_args and
  /// max_args arguments; the last argument takes the rest of the line when rest_of_line is set.
  void add_command(const std::string& name, int min_args, int max_args, Handler handler,
                   bool rest_of_line = false);
  /// Arguments of the command are checked with the script, before anything runs: a line the
  /// check refuses makes the script malformed.
  void check_arguments(const std::string& name, ArgumentCheck check);

  /// Checks the whole script first (exit 2 with the line for a malformed one), then runs it
  /// from line `first_line` on (a later launch of a script that relaunches the game goes on
  /// where the earlier one stopped). Failures go to `errors` as "NAME:LINE: message".
  int run(std::istream& script, const std::string& script_name, std::ostream& errors,
          int first_line = 1);
  /// The number of the script line being run; 0 before the first.
  int current_line() const { return current_line_; }

  /// Checks a script's lines without running them: false, with "LINE: message" in `error`,
  /// for a malformed one.
  bool check(std::istream& script, std::string& error) const;

  void step_frames(int count);
  bool stopped() const { return stopped_; }
  void stop() { stopped_ = true; }

 private:
  struct Command {
    int min_args, max_args;
    bool rest_of_line;
    Handler handler;
    ArgumentCheck check;
  };
  struct Line {
    int number;
    const Command* command;
    std::vector<std::string> args;
  };
  void add_engine_commands();
  Vec2 aim_at(Node& node) const;
  bool parse(std::istream& script, std::vector<Line>& lines, std::string& error) const;

  Scene& scene_;
  DrivenMachine& machine_;
  Platform& platform_;
  std::map<std::string, Command> commands_;
  size_t log_mark_ = 0;
  bool stopped_ = false;
  int current_line_ = 0;
};

}  // namespace corvina
