#pragma once
// Delayed self-calls by name: a queue ordered by due time, then by the order of scheduling.
// A call keeps its behaviour's lifetime token and is dropped, unrun, once the behaviour is gone;
// switching the node off does not stop it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/lifetime.h"

namespace corvina {

class Behaviour;

class DelayedCalls {
 public:
  /// Schedules fn to run at time `due`, then every `interval` seconds when interval > 0.
  void schedule(Behaviour& owner, std::string method, std::function<void(Behaviour&)> fn,
                double due, double interval);
  /// Drops the pending calls of owner with that method name.
  void cancel(const Behaviour& owner, std::string_view method);
  /// Runs every call due at or before `now`, in order; calls that come due while this runs,
  /// scheduled with no delay, wait for the next frame.
  void run_due(double now);
  /// Pending calls whose behaviour still lives.
  int pending() const;

 private:
  struct Call {
    double due;
    uint64_t sequence;
    double interval;
    Behaviour* owner;
    LifetimeToken owner_life;
    std::string method;
    std::function<void(Behaviour&)> fn;
  };
  // A binary heap on (due, sequence), earliest on top.
  static bool later(const Call& a, const Call& b) {
    return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
  }
  std::vector<Call> heap_;
  uint64_t next_sequence_ = 0;
};

}  // namespace corvina
