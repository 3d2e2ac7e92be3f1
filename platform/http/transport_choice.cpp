#include "platform/http/transport_choice.h"

namespace corvina {

namespace {

std::unique_ptr<HttpExchange> not_sent() {
  HttpReply reply;
  reply.outcome = HttpOutcome::unreachable;
  reply.problem = "not sent: this run has no network transport";
  return finished_exchange(std::move(reply));
}

}  // namespace

TransportChoice::TransportChoice() : loopback_(wire_) {}

std::unique_ptr<HttpExchange> TransportChoice::CurrentWire::start(const std::string& url,
                                                                  const HttpLimits& limits) {
  return to ? to->start(url, limits) : not_sent();
}

}  // namespace corvina
