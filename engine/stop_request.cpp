#include "engine/stop_request.h"

#include <atomic>

namespace corvina {

namespace {
// Lock-free, so that a signal handler may touch it.
std::atomic<int> requested_by{0};
static_assert(std::atomic<int>::is_always_lock_free);
}  // namespace

bool stop_requested() {
  return requested_by.load(std::memory_order_relaxed) != 0;
}

int stop_signal() {
  return requested_by.load(std::memory_order_relaxed);
}

bool request_stop(int signal_number) {
  return requested_by.exchange(signal_number) != 0;
}

void reset_stop_request() {
  requested_by.store(0);
}

}  // namespace corvina
