#pragma once
// The clock that single tweens and sequences share: a start delay, then one or more passes of
// the same length, each played forwards (restart loops) or alternately backwards (yoyo loops).
// A playable is told where it stands on its own time line and shows that state; it keeps no
// per-step increments, so leftover time after a pass flows into the next one exactly.

#include <functional>
#include <limits>
#include <memory>

#include "engine/lifetime.h"

namespace corvina {

/// How a tween with more than one pass repeats: restart jumps back to the start values at the
/// end of each pass; yoyo plays every second pass backwards, ease included.
enum class LoopType { restart, yoyo };

namespace tween_internal {

struct Registry;

/// Time differences below this count as equal, so that frame times summed in floating point
/// end a pass on the frame that reaches its length rather than one frame later.
constexpr double kTimeEpsilon = 1e-6;
constexpr double kForever = std::numeric_limits<double>::infinity();

class Playable {
 public:
  enum class State { running, complete, killed };

  Playable() = default;
  Playable(const Playable&) = delete;
  Playable& operator=(const Playable&) = delete;
  virtual ~Playable() = default;

  /// Seconds before the first pass; the start values are read when it is over.
  void set_delay(double seconds);
  /// count passes; -1 (or any negative count) repeats without end; 0 counts as 1.
  void set_loops(int count, LoopType type);
  /// Whether its owner drops it once complete (a sequence's parts ignore it).
  void set_auto_kill(bool auto_kill) { auto_kill_ = auto_kill; }
  /// Runs each time the last pass is reached, never on a quiet death.
  void set_on_complete(std::function<void()> fn) { on_complete_ = std::move(fn); }
  /// Links the playable to a node: it dies quietly, without on_complete, once the node is gone.
  void set_target(NodeRef target);

  /// running covers waiting out the delay; killed is final.
  State state() const { return state_; }
  /// Whether the delay is over and the start values have been read.
  bool started() const { return started_; }
  bool auto_kill() const { return auto_kill_; }
  /// Whether the loops repeat without end.
  bool endless() const { return loops_ < 0; }
  /// True when linked to a node that no longer exists.
  bool target_lost() const { return has_target_ && !target_; }
  /// Seconds played since the delay ended, finished passes included.
  double elapsed() const;
  /// The whole length, delay included; kForever for endless loops.
  double span() const;
  /// The length of one pass.
  virtual double pass_duration() const = 0;

  /// Moves the clock on by dt seconds.
  void advance(double dt) { seek(time_ + dt); }
  /// Shows the state t seconds after the playable began (delay included). Times before 0 show
  /// the start values (once started), times past the end the end values. Reaching the end
  /// marks it complete and runs on_complete; going back before the end makes it running again.
  void seek(double t);
  /// Jumps to the end state and runs on_complete, unless already complete; an endless one ends
  /// its present pass.
  void complete_now();
  /// Back to time 0 with the captured start values shown, running again. No effect once killed.
  void rewind();
  /// Stops it for good where it stands, without on_complete.
  void kill() { state_ = State::killed; }
  /// Kills the playable when it targets node (after completing it when asked); a sequence also
  /// kills its parts that target node and goes on with the rest.
  virtual void kill_targeting(const Node& node, bool complete);

  /// On a manager's step list (kept by the manager, which alone sets this).
  bool listed() const { return listed_; }
  void set_listed(bool listed) { listed_ = listed; }
  /// Owned and stepped by a sequence; set once, when a sequence takes it.
  bool in_sequence() const { return in_sequence_; }
  void set_in_sequence() { in_sequence_ = true; }
  /// The step lists of the manager that made it; empty once that manager is gone.
  const std::weak_ptr<Registry>& registry() const { return registry_; }
  void set_registry(std::weak_ptr<Registry> registry) { registry_ = std::move(registry); }

 protected:
  /// Reads the start values, once, when the delay is over. False when the target cannot take
  /// this playable; it then dies quietly.
  virtual bool begin() = 0;
  /// Shows pass `loop` at fraction u of the forward time line (0 start, 1 end values); yoyo
  /// passes come with u already turned round. False when the target went away.
  virtual bool render(int loop, double u) = 0;
  /// Shows the start values again for a rewind. False when the target went away.
  virtual bool render_rewind() = 0;

  LoopType loop_type() const { return loop_type_; }
  bool backward_pass(int loop) const { return loop_type_ == LoopType::yoyo && loop % 2 == 1; }

 private:
  void finish_pass_state(bool at_end);

  double delay_ = 0;
  int loops_ = 1;
  LoopType loop_type_ = LoopType::restart;
  bool auto_kill_ = true;
  std::function<void()> on_complete_;
  NodeRef target_;
  bool has_target_ = false;

  State state_ = State::running;
  bool started_ = false;
  double time_ = 0;
  int loop_ = 0;

  bool listed_ = false;
  bool in_sequence_ = false;
  std::weak_ptr<Registry> registry_;
};

}  // namespace tween_internal
}  // namespace corvina
