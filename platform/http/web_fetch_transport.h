#pragma once
// The web build's transport. In the browser a GET is the page's fetch, started through
// Emscripten's fetch API and finished on the browser's event loop, which runs between the
// game's frames; an exchange's poll then only looks whether it has ended
// (platform/web/web_fetch_transport.cpp). Outside the browser the class sends nothing: every
// request ends, on its first poll, as not reached, which the game handles as an unreachable
// server (its default choices).

#include "engine/http/http.h"

namespace corvina {

class WebFetchTransport final : public HttpTransport {
 public:
  std::unique_ptr<HttpExchange> start(const std::string& url, const HttpLimits& limits) override;
};

}  // namespace corvina
