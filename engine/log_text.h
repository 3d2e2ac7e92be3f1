#pragma once
// Text from outside the game (server replies, addresses a server redirects to, the hosting
// page's domain and messages, file contents) as it may stand inside one log line. Every log line
// that quotes such text passes it through loggable(), so that text can neither start a line of
// its own (a forged "json_loaded") nor send escape sequences to a terminal reading the log.

#include <cstddef>
#include <string>
#include <string_view>

namespace corvina {

/// How many characters of outside text a log line quotes unless told otherwise.
inline constexpr size_t kLoggedTextLength = 120;
/// The same for a whole address the game opens or a page message, which are worth reading in
/// full.
inline constexpr size_t kLoggedAddressLength = 2048;

/// `text` with control characters, DEL and bytes outside ASCII written as \xNN, cut after
/// `max_chars` characters of the text with "..." added.
std::string loggable(std::string_view text, size_t max_chars = kLoggedTextLength);

}  // namespace corvina
