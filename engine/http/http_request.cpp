/*
 * Drives one GET from its first address through its redirects to a final reply. Each poll asks the
 * current exchange once; a redirect within the origin swaps in a new exchange, and any other reply
 * ends the request. Once done_ is set the exchange is gone, so later polls return before touching
 * it.
 */
#include "engine/http/http.h"

#include "engine/http/url.h"

namespace corvina {

namespace {

class FinishedExchange final : public HttpExchange {
 public:
  FinishedExchange(HttpReply reply, int polls) : reply_(std::move(reply)), polls_left_(polls) {}
  std::optional<HttpReply> poll() override {
    // With polls_before_end 2, the first two polls return nothing and the third returns the reply.
    if (polls_left_-- > 0) return std::nullopt;
    return reply_;
  }

 private:
  HttpReply reply_;
  int polls_left_;
};

}  // namespace

std::unique_ptr<HttpExchange> finished_exchange(HttpReply reply, int polls_before_end) {
  return std::make_unique<FinishedExchange>(std::move(reply), polls_before_end);
}

std::string_view to_string(HttpOutcome outcome) {
  switch (outcome) {
    case HttpOutcome::completed:
      return "completed";
    case HttpOutcome::unreachable:
      return "unreachable";
    case HttpOutcome::refused:
      return "refused";
  }
  return "unknown";
}

HttpRequest::HttpRequest(HttpTransport& transport, std::string url, HttpLimits limits)
    : transport_(transport), limits_(limits), url_(std::move(url)) {
  reply_.url = url_;
  if (!http::parse_url(url_)) {
    finish(HttpOutcome::unreachable, "'" + url_ + "' is not an http or https address");
    return;
  }
  exchange_ = transport_.start(url_, limits_);
  if (!exchange_) finish(HttpOutcome::unreachable, "the transport did not start " + url_);
}

// Sets only the outcome and problem, so a refused redirect still carries the status, body and
// location copied into reply_ before the call.
void HttpRequest::finish(HttpOutcome outcome, std::string problem) {
  reply_.outcome = outcome;
  reply_.problem = std::move(problem);
  exchange_.reset();
  done_ = true;
}

bool HttpRequest::poll() {
  if (done_) return true;
  std::optional<HttpReply> got = exchange_->poll();
  if (!got) return false;
  got->url = url_;
  const bool redirect = got->outcome == HttpOutcome::completed && got->status >= 300 &&
                        got->status < 400 && !got->location.empty();
  if (!redirect) {
    reply_ = std::move(*got);
    exchange_.reset();
    done_ = true;
    return true;
  }
  // url_ has already parsed once, in the constructor or as a resolved redirect, so `from` holds a
  // value here.
  const std::optional<http::Url> from = http::parse_url(url_);
  const std::optional<http::Url> to = http::resolve_location(*from, got->location);
  reply_ = std::move(*got);
  if (!to || !http::same_origin(*from, *to)) {
    finish(HttpOutcome::refused, "redirect from " + url_ + " to '" + reply_.location + "' leaves " +
                                     from->origin() + "; not followed");
    return true;
  }
  // Counts before comparing: with a limit of 3, the fourth redirect is refused.
  if (++redirects_ > limits_.max_redirects) {
    finish(HttpOutcome::refused,
           "more than " + std::to_string(limits_.max_redirects) + " redirects from " + url_);
    return true;
  }
  url_ = to->origin() + to->target;
  // Clears the 3xx reply, so a failed start does not report its status or body.
  reply_ = HttpReply{};
  reply_.url = url_;
  exchange_ = transport_.start(url_, limits_);
  if (!exchange_) finish(HttpOutcome::unreachable, "the transport did not start " + url_);
  return done_;
}

}  // namespace corvina
