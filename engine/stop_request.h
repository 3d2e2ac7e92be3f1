#pragma once
// A request from outside the game to end it (a stop signal: the terminal closed, Ctrl-C, a
// desktop session ending, a service manager stopping the game). Set from a signal handler,
// read by the frame loops of the window and the headless runner, which end the game the way
// its own Quit does: the pending saves are finished and the process ends cleanly.

namespace corvina {

/// Whether an end was asked for; the loops check it once a frame.
bool stop_requested();
/// The signal that asked for it, 0 for none.
int stop_signal();
/// Asks for the end; async-signal-safe. Returns whether an end had been asked for already.
bool request_stop(int signal_number);
/// For tests: forgets a request.
void reset_stop_request();

}  // namespace corvina
