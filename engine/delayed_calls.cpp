/*
 * Keeps delayed calls in a heap whose front is the earliest due. run_due pops calls from there,
 * requeues the repeating ones and runs those whose owner still lives. The lifetime token in each
 * entry tells this, since the raw owner pointer may dangle by then.
 */
#include "engine/delayed_calls.h"

#include <algorithm>

#include "engine/behaviour.h"

namespace corvina {

void DelayedCalls::schedule(Behaviour& owner, std::string method,
                            std::function<void(Behaviour&)> fn, double due, double interval) {
  heap_.push_back(Call{due, next_sequence_++, interval, &owner, owner.lifetime(), std::move(method),
                       std::move(fn)});
  std::push_heap(heap_.begin(), heap_.end(), later);
}

void DelayedCalls::cancel(const Behaviour& owner, std::string_view method) {
  auto gone = [&](const Call& c) { return c.owner == &owner && c.method == method; };
  heap_.erase(std::remove_if(heap_.begin(), heap_.end(), gone), heap_.end());
  // Removing entries breaks the heap order, so it is rebuilt.
  std::make_heap(heap_.begin(), heap_.end(), later);
}

void DelayedCalls::run_due(double now) {
  // Calls scheduled while this runs get sequence numbers from here on; a zero-delay call made
  // now would otherwise run in the same pass and could loop forever.
  const uint64_t first_new = next_sequence_;
  while (!heap_.empty() && heap_.front().due <= now + 1e-9 && heap_.front().sequence < first_new) {
    std::pop_heap(heap_.begin(), heap_.end(), later);
    // Moved out first, since fn may schedule calls and reallocate heap_.
    Call call = std::move(heap_.back());
    heap_.pop_back();
    if (!call.owner_life->alive) continue;
    // Queued again before it runs, so that fn can cancel its own repeats. The next time counts
    // from due, not now: due 1.0 with interval 0.5, run at 1.2, comes again at 1.5.
    if (call.interval > 0) {
      Call again = call;
      again.due += call.interval;
      again.sequence = next_sequence_++;
      heap_.push_back(std::move(again));
      std::push_heap(heap_.begin(), heap_.end(), later);
    }
    call.fn(*call.owner);
  }
}

int DelayedCalls::pending() const {
  return static_cast<int>(
      std::count_if(heap_.begin(), heap_.end(), [](const Call& c) { return c.owner_life->alive; }));
}

}  // namespace corvina
