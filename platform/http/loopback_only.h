#pragma once
// A transport that lets requests to this machine through to another transport and answers
// every other address at once as not reached, without a packet sent. Headless runs, tests and
// off-screen pictures use it, so that they can talk to a local test server and never to the
// network. The reply says why it was kept back.

#include <string>

#include "engine/http/http.h"

namespace corvina {

class LoopbackOnlyTransport final : public HttpTransport {
 public:
  explicit LoopbackOnlyTransport(HttpTransport& inner) : inner_(inner) {}
  std::unique_ptr<HttpExchange> start(const std::string& url, const HttpLimits& limits) override;

 private:
  HttpTransport& inner_;
};

}  // namespace corvina
