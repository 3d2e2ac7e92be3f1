#pragma once
// GET requests that run in the background while the game goes on. A transport (curl on the
// desktop, canned answers or loopback only in headless runs and tests, the browser's fetch in
// the web build) carries one exchange at a time; HttpRequest on top of it follows redirects on
// the same origin, enforces the limits and tells the three ends of a request apart. Nothing
// here blocks: the game polls a request once a frame (see http_routine.h).

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace corvina {

struct HttpLimits {
  /// A longer reply body is not read to its end; the request ends refused.
  std::size_t max_body_bytes = 256 * 1024;
  /// The whole exchange, and the connection alone, in seconds; past them the server counts as
  /// not reached.
  float timeout_seconds = 15;
  float connect_timeout_seconds = 10;
  /// Redirects followed, each only to the same scheme, host and port.
  int max_redirects = 3;
};

enum class HttpOutcome {
  /// The server answered; `status` and `body` hold its reply, whatever the status.
  completed,
  /// No answer: no connection, failed name lookup, time-out, broken transfer.
  unreachable,
  /// The server answered, but not with something the game takes: a body over the limit, a
  /// redirect to another origin, too many redirects.
  refused,
};

struct HttpReply {
  HttpOutcome outcome = HttpOutcome::unreachable;
  int status = 0;
  std::string body;
  /// The address the reply came from (after redirects).
  std::string url;
  /// What went wrong, for the log; empty for a completed request.
  std::string problem;
  /// A transport's 3xx reply: the Location header as sent, for HttpRequest to follow or refuse.
  std::string location;
};

/// One GET on the wire, no redirects followed.
class HttpExchange {
 public:
  virtual ~HttpExchange() = default;
  /// Moves the exchange on without waiting; its reply once it has ended.
  virtual std::optional<HttpReply> poll() = 0;
};

/// An exchange that ends with `reply` on its poll after `polls_before_end` polls that see it
/// still running: for transports that know the answer without the network.
std::unique_ptr<HttpExchange> finished_exchange(HttpReply reply, int polls_before_end = 0);

class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  /// Starts a GET of an http or https address. The transport outlives its exchanges.
  virtual std::unique_ptr<HttpExchange> start(const std::string& url, const HttpLimits& limits) = 0;
};

/// A GET as the game sees it. Destroying it drops the request, wherever it is.
class HttpRequest {
 public:
  HttpRequest(HttpTransport& transport, std::string url, HttpLimits limits = {});
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  /// Moves the request on; true once it has ended, and then reply() is final.
  bool poll();
  bool done() const { return done_; }
  const HttpReply& reply() const { return reply_; }

 private:
  void finish(HttpOutcome outcome, std::string problem);

  HttpTransport& transport_;
  HttpLimits limits_;
  std::string url_;
  std::unique_ptr<HttpExchange> exchange_;
  int redirects_ = 0;
  bool done_ = false;
  HttpReply reply_;
};

std::string_view to_string(HttpOutcome outcome);

// Which transport the game's requests take is the platform's (Platform::http_transport).

}  // namespace corvina
