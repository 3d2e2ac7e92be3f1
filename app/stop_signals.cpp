#include "app/stop_signals.h"

#include <signal.h>

#include <atomic>
#include <cstdlib>

#include "engine/stop_request.h"

namespace corvina {

namespace {

std::atomic<pid_t> forward_to{0};
static_assert(std::atomic<pid_t>::is_always_lock_free);

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

extern "C" void on_stop_signal(int number) {
  if (const pid_t child = forward_to.load(); child > 0) ::kill(child, number);
  if (request_stop(number)) {
    // The second: the player (or the system) will not wait. Ends by the signal itself.
    ::signal(number, SIG_DFL);
    ::raise(number);
  }
}

}  // namespace

void install_stop_signals() {
  // SDL would put handlers of its own in place of these when the window starts.
  ::setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
  struct sigaction action {};
  action.sa_handler = on_stop_signal;
  sigemptyset(&action.sa_mask);
  for (int number : kStopSignals) sigaddset(&action.sa_mask, number);
  action.sa_flags = SA_RESTART;
  for (int number : kStopSignals) ::sigaction(number, &action, nullptr);
}

void forward_stop_signals_to(pid_t child) {
  forward_to.store(child);
}

}  // namespace corvina
