/*
 * Reads a line-based script, turns each line into a command with its arguments and plays the
 * result against a scene by stepping frames, pushing pointer and key events and checking nodes and
 * log lines. The whole script is parsed before its first command runs, so a malformed line means
 * nothing is played. Parsed lines point into the command table, so commands and their checks must
 * be registered before parsing. Handlers end a script by throwing ScriptFailure, which is reported
 * with the script's name and line. Once the shared stop flag is set, no more frames or lines run.
 */
#include "engine/script_runner.h"
#include "engine/stop_request.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/decimal_text.h"
#include "engine/driven_machine.h"
#include "engine/field_codec.h"
#include "engine/node.h"
#include "engine/platform.h"
#include "engine/scene.h"

namespace corvina {

namespace {

std::vector<std::string> split_words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// A count or a length of time: finite, not negative. Anything else (nan, inf, -1) is refused.
double parse_number(const std::string& text, const char* what) {
  const std::optional<double> v = parse_double(text);
  // NaN needs the finite test, since comparing it with 0 is false and would let it through.
  if (!v || !std::isfinite(*v) || *v < 0)
    throw ScriptFailure(std::string("expected ") + what + ", found '" + text + "'");
  return *v;
}

// Frames are counted in an int; a count beyond it would run nothing or forever, so it is
// refused rather than converted.
int frame_count(double frames, const std::string& text) {
  // Tested before the cast, because converting a double outside int's range is undefined. A huge
  // but finite number of seconds may become infinity when divided by the frame length, and that is
  // refused here too.
  if (!(frames <= static_cast<double>(std::numeric_limits<int>::max())))
    throw ScriptFailure("'" + text + "' is more frames than a script can run (at most " +
                        std::to_string(std::numeric_limits<int>::max()) + ")");
  return static_cast<int>(frames);
}

// A fraction is cut off, not rounded: "2.7" gives 2 frames and "0.5" gives none.
int frames_of(const std::string& text) {
  return frame_count(parse_number(text, "a frame count"), text);
}

// Rounded because the division is inexact: a quotient of 29.9999 must give 30 frames, where the
// cast alone would give 29. A time under half a frame gives none.
int frames_of_seconds(const std::string& text) {
  return frame_count(std::round(parse_number(text, "seconds") / ScriptRunner::kFrameSeconds), text);
}

// The most memory this process has held resident since it started running this program.
// (getrusage would also count what the parent held before the exec, when it spawned us.)
long peak_resident_kib() {
  // The line looks like "VmHWM:    1234 kB". Skipping the six characters of the label leaves stol
  // to pass the blanks, read 1234 and stop at the unit. If the file cannot be opened, the loop
  // body never runs and the throw is reached.
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  throw ScriptFailure("this system does not report the peak memory (/proc/self/status)");
}

}  // namespace

// The whole text must be the number: "-3" is accepted, while "+3", " 3", "3x" and a value too
// large for int are refused.
int script_whole_number(const std::string& text) {
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size())
    throw ScriptFailure("expected a whole number, found '" + text + "'");
  return v;
}

// Looks before building, so a node that already exists does not force the later parts early. A
// lookup can therefore change the scene, and a LoadError from those parts can come out of it.
Node& ScriptRunner::Context::node(const std::string& path) const {
  Node* n = scene.root().find(path);
  if (!n) {
    // A script may look at a room in the first frame, before the scene builds it.
    scene.run_after_first_frame_now();
    n = scene.root().find(path);
  }
  if (!n) throw ScriptFailure("no node at path '" + path + "'");
  return *n;
}

void ScriptRunner::Context::frames(int count) const {
  runner.step_frames(count);
}

ScriptRunner::ScriptRunner(Scene& scene, DrivenMachine& machine)
    : scene_(scene), machine_(machine), platform_(machine.platform()) {
  add_engine_commands();
}

// The name is one or two words, as the parser looks up no more. With rest_of_line, max_args must
// be at least 1, because the parser subtracts one from it. Registering a name again replaces the
// command and clears its argument check.
void ScriptRunner::add_command(const std::string& name, int min_args, int max_args, Handler handler,
                               bool rest_of_line) {
  commands_[name] = Command{min_args, max_args, rest_of_line, std::move(handler), {}};
}

// The command must have been added already, or at() throws std::out_of_range.
void ScriptRunner::check_arguments(const std::string& name, ArgumentCheck check) {
  commands_.at(name).check = std::move(check);
}

// The frame in which a quit is noticed is completed, then the flag holds for good: later calls
// step nothing, so a handler in mid-gesture runs through without moving the scene.
void ScriptRunner::step_frames(int count) {
  for (int i = 0; i < count && !stopped_; ++i) {
    scene_.step(kFrameSeconds);
    // A stop signal ends the run as the game's own Quit does.
    if (platform_.quit_requested() || stop_requested()) stopped_ = true;
  }
}

// A collider wins over a button. Its offset is in the node's own space, hence the transform. The
// result is fixed at the moment of the call and does not follow a node or camera that moves later.
Vec2 ScriptRunner::aim_at(Node& node) const {
  if (!node.active_in_hierarchy()) throw ScriptFailure("node '" + node.path() + "' is not active");
  Vec3 world;
  if (node.collider()) {
    const BoxCollider2D& c = *node.collider();
    world = node.world_transform().apply({c.offset.x, c.offset.y, 0});
  } else if (node.button()) {
    world = node.world_position();
  } else {
    throw ScriptFailure("node '" + node.path() + "' has no collider or button to aim at");
  }
  return scene_.camera().world_to_screen(world);
}

void ScriptRunner::add_engine_commands() {
  using Args = const std::vector<std::string>&;
  auto pointer = [this](PointerEvent::Kind kind, Vec2 at) {
    scene_.input().push_pointer({kind, at});
  };

  add_command("wait", 1, 1, [](Context& cx, Args a) { cx.frames(frames_of_seconds(a[0])); });
  // Does the same conversion while parsing and drops the result, so a bad number is found before
  // anything plays.
  check_arguments("wait", [](Args a) { frames_of_seconds(a[0]); });
  add_command("frames", 1, 1, [](Context& cx, Args a) { cx.frames(frames_of(a[0])); });
  check_arguments("frames", [](Args a) { frames_of(a[0]); });
  add_command("tap", 1, 1, [this, pointer](Context& cx, Args a) {
    // Measured once, so the release lands where the press did even if the node moves in the frame
    // between.
    const Vec2 at = aim_at(cx.node(a[0]));
    pointer(PointerEvent::Kind::press, at);
    cx.frames(1);
    pointer(PointerEvent::Kind::release, at);
    cx.frames(1);
  });
  add_command("press", 1, 1, [this, pointer](Context& cx, Args a) {
    pointer(PointerEvent::Kind::press, aim_at(cx.node(a[0])));
    cx.frames(1);
  });
  add_command("move", 1, 1, [this, pointer](Context& cx, Args a) {
    pointer(PointerEvent::Kind::move, aim_at(cx.node(a[0])));
    cx.frames(1);
  });
  add_command("release", 0, 0, [this, pointer](Context& cx, Args) {
    pointer(PointerEvent::Kind::release, scene_.input().pointer_screen());
    cx.frames(1);
  });
  add_command("drag", 2, 2, [this, pointer](Context& cx, Args a) {
    // Both ends are measured before the press, so a node that moves with the pointer cannot shift
    // the target, and a missing or inactive target fails before anything is pressed.
    const Vec2 from = aim_at(cx.node(a[0]));
    const Vec2 to = aim_at(cx.node(a[1]));
    pointer(PointerEvent::Kind::press, from);
    cx.frames(1);
    constexpr int kSteps = 12;
    // Starting at 1 makes the last move land exactly on the target. From x 100 to 220 the moves go
    // to 110, 120 and so on up to 220; with press and release the drag takes 14 frames.
    for (int i = 1; i <= kSteps; ++i) {
      const float t = static_cast<float>(i) / kSteps;
      pointer(PointerEvent::Kind::move, from + (to - from) * t);
      cx.frames(1);
    }
    pointer(PointerEvent::Kind::release, to);
    cx.frames(1);
  });
  add_command("key back", 0, 0, [this](Context& cx, Args) {
    scene_.input().push_key(Key::back);
    cx.frames(1);
  });
  add_command("expect active", 1, 1, [](Context& cx, Args a) {
    if (!cx.node(a[0]).active_in_hierarchy())
      throw ScriptFailure("expected '" + a[0] + "' to be active, found it inactive");
  });
  // A missing node fails here as well; it does not count as inactive.
  add_command("expect inactive", 1, 1, [](Context& cx, Args a) {
    if (cx.node(a[0]).active_in_hierarchy())
      throw ScriptFailure("expected '" + a[0] + "' to be inactive, found it active");
  });
  add_command(
      "expect log", 1, 1,
      [this](Context&, Args a) {
        const auto& lines = machine_.log_lines();
        // The search starts after the previous match, so expectations must follow log order. With
        // lines A, B, C and the mark at 0, expecting B moves the mark to 2; C can still be found,
        // A cannot.
        for (size_t i = log_mark_; i < lines.size(); ++i) {
          if (lines[i].find(a[0]) != std::string::npos) {
            log_mark_ = i + 1;
            return;
          }
        }
        std::string seen = lines.size() > log_mark_ ? "" : " (nothing was logged)";
        for (size_t i = log_mark_; i < lines.size() && i < log_mark_ + 8; ++i)
          seen += "\n  " + lines[i];
        throw ScriptFailure("expected a log line containing '" + a[0] +
                            "' since the previous "
                            "expect log; found:" +
                            seen);
      },
      true);
  add_command("log peak-memory", 0, 0, [](Context& cx, Args) {
    cx.platform.log("peak memory: " + std::to_string(peak_resident_kib()) + " KiB");
  });
  add_command("quit", 0, 0, [this](Context&, Args) { stopped_ = true; });
}

bool ScriptRunner::parse(std::istream& script, std::vector<Line>& lines, std::string& error) const {
  std::string text;
  for (int number = 1; std::getline(script, text); ++number) {
    // A '#' cuts the line wherever it stands, so the text of "expect log" cannot contain one.
    if (auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
    std::vector<std::string> words = split_words(text);
    if (words.empty()) continue;
    const Command* command = nullptr;
    size_t used = 0;
    // Two-word names are tried first, so they win over a one-word command with the same first
    // word.
    if (words.size() >= 2) {
      auto it = commands_.find(words[0] + " " + words[1]);
      if (it != commands_.end()) command = &it->second, used = 2;
    }
    if (!command) {
      auto it = commands_.find(words[0]);
      if (it != commands_.end()) command = &it->second, used = 1;
    }
    if (!command) {
      error = std::to_string(number) + ": unknown command '" + words[0] + "'";
      return false;
    }
    std::vector<std::string> args(words.begin() + static_cast<long>(used), words.end());
    if (command->rest_of_line && !args.empty()) {
      // The last argument is the rest of the line as written, inner spaces kept.
      const size_t before = static_cast<size_t>(command->max_args) - 1;
      // The text is read again because splitting lost its spacing. For "expect log door  opened",
      // two words are skipped and the single argument is "door  opened".
      std::istringstream in(text);
      std::string skip;
      for (size_t i = 0; i < used + before; ++i) in >> skip;
      std::string rest;
      std::getline(in >> std::ws, rest);
      while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back())))
        rest.pop_back();
      args.resize(before);
      args.push_back(rest);
    }
    const int n = static_cast<int>(args.size());
    if (n < command->min_args || n > command->max_args) {
      error = std::to_string(number) + ": '" + words[0] + (used == 2 ? " " + words[1] : "") +
              "' takes " + std::to_string(command->min_args) +
              (command->max_args != command->min_args ? " to " + std::to_string(command->max_args)
                                                      : "") +
              " argument(s), found " + std::to_string(n);
      return false;
    }
    // Runs after the count test, so a check may index the required arguments.
    if (command->check) {
      try {
        command->check(args);
      } catch (const ScriptFailure& f) {
        error = std::to_string(number) + ": " + f.what();
        return false;
      }
    }
    lines.push_back(Line{number, command, std::move(args)});
  }
  return true;
}

bool ScriptRunner::check(std::istream& script, std::string& error) const {
  std::vector<Line> lines;
  return parse(script, lines, error);
}

// Lines before first_line are still parsed, so a mistake there refuses the script. The first
// failure ends the run; a stop or quit ends it as passed.
int ScriptRunner::run(std::istream& script, const std::string& script_name, std::ostream& errors,
                      int first_line) {
  std::vector<Line> lines;
  std::string error;
  if (!parse(script, lines, error)) {
    errors << script_name << ":" << error << "\n";
    return kMalformed;
  }
  Context cx{scene_, platform_, machine_, *this};
  for (const Line& line : lines) {
    if (stopped_ || stop_requested()) break;
    if (line.number < first_line) continue;
    current_line_ = line.number;
    try {
      line.command->handler(cx, line.args);
    } catch (const ScriptFailure& f) {
      errors << script_name << ":" << line.number << ": " << f.what() << "\n";
      return kFailed;
    } catch (const LoadError&) {
      // A part of the scene built after the first frame was refused: the game's fault, not
      // the script's, and reported as a refused scene is.
      throw;
    } catch (const std::exception& e) {
      errors << script_name << ":" << line.number << ": the game failed: " << e.what() << "\n";
      return kFailed;
    }
  }
  return kPassed;
}

}  // namespace corvina
