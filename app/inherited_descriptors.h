#pragma once
// What a process that replaces itself (the window's relaunch) hands on to the next launch.

namespace corvina {

/// Marks every open file descriptor above standard error close-on-exec. Libraries open files
/// and sockets without the flag (the fonts, a socket pair), and so does the window's log;
/// across an exec each of them would stay open, unused, in every later launch, a few more with
/// each relaunch until the process runs out of descriptors.
void close_on_exec_above_stderr();

}  // namespace corvina
