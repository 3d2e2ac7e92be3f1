#pragma once
// The few things the HTTP layer needs to know about an address: its scheme, host and port (its
// origin), whether it points at this machine, and how to put a piece of text into a path.

#include <optional>
#include <string>
#include <string_view>

namespace corvina::http {

struct Url {
  /// "http" or "https", in lower case.
  std::string scheme;
  /// The host as written, lower case; an IPv6 address keeps its brackets ("[::1]").
  std::string host;
  /// The port, or the scheme's default port when the address names none.
  int port = 0;
  /// Path and query, "/" when the address has neither.
  std::string target;

  /// scheme://host[:port], the port only where it is not the scheme's default.
  std::string origin() const;
};

/// Reads an absolute http or https address. Refuses anything else: another scheme, user names
/// or passwords in the address, spaces or control characters, a port outside 1 to 65535, a host
/// with characters no host name has.
std::optional<Url> parse_url(std::string_view text);

/// Same scheme, host and port.
bool same_origin(const Url& a, const Url& b);

/// 127.0.0.0/8, [::1] or "localhost": addresses that never leave the machine.
bool is_loopback_host(std::string_view host);

/// The address a Location header points at, read against the address it came from: absolute
/// addresses stand as they are, "/path" keeps the origin. Anything else (a relative path, "//host")
/// gives nothing: the game's servers have no reason to send one.
std::optional<Url> resolve_location(const Url& base, std::string_view location);

/// Text made safe as one path segment: everything but letters, digits and "-._~" is written as
/// %XX, so a slash, "?" or ".." in a setting cannot move the address elsewhere.
std::string percent_encode_segment(std::string_view text);

}  // namespace corvina::http
