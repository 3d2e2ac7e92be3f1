#include "platform/http/loopback_only.h"

#include "engine/http/url.h"

namespace corvina {

std::unique_ptr<HttpExchange> LoopbackOnlyTransport::start(const std::string& url,
                                                           const HttpLimits& limits) {
  const std::optional<http::Url> parsed = http::parse_url(url);
  if (parsed && http::is_loopback_host(parsed->host)) return inner_.start(url, limits);
  HttpReply kept_back;
  kept_back.outcome = HttpOutcome::unreachable;
  kept_back.problem = "not sent: this run reaches loopback addresses only";
  return finished_exchange(std::move(kept_back));
}

}  // namespace corvina
