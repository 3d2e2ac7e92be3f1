#pragma once
// SIGTERM, SIGINT and SIGHUP end the game cleanly: the first asks the frame loop to end
// (engine/stop_request.h), which finishes the pending saves; a second one ends the process at
// once, by that signal.

#include <sys/types.h>

namespace corvina {

/// Installs the handlers for this process; also keeps SDL from putting its own in their place.
void install_stop_signals();
/// A headless launch runs in a child process of its own group: stop signals that reach this
/// process go on to it too (each once), and `child` 0 stops that.
void forward_stop_signals_to(pid_t child);

}  // namespace corvina
