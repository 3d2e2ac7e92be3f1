#pragma once
// ALSA prints its own error lines straight to the terminal ("ALSA lib confmisc.c:855:
// (parse_card) cannot find card '0'") while SDL looks for a sound card, before SDL can report
// anything. The game says what matters in one line of its own log, so ALSA's are dropped.

namespace corvina {

/// Gives ALSA's library, where the system has it, an error handler that prints nothing. SDL
/// opens the same library later and shares the handler. Does nothing without ALSA.
void silence_alsa_errors();

}  // namespace corvina
