#pragma once
// The desktop's transport: libcurl's multi interface, driven from the game thread. Each poll
// of an exchange lets curl move every transfer on without waiting (name lookups run on curl's
// own resolver thread), so there is no thread of ours and nothing to join when a request is
// dropped. Only http and https are spoken, redirects are left to HttpRequest, and a body that
// outgrows its limit stops the transfer.

#include <memory>

#include "engine/http/http.h"

namespace corvina {

class CurlTransport final : public HttpTransport {
 public:
  struct Options {
    /// Take proxies from the environment (http_proxy, https_proxy, no_proxy) as curl does.
    /// Off, a request goes straight to its host: the loopback-only transport needs that, since
    /// a proxy would carry a loopback address off the machine.
    bool proxy_from_environment = true;
  };

  CurlTransport();
  explicit CurlTransport(Options options);
  ~CurlTransport() override;
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  std::unique_ptr<HttpExchange> start(const std::string& url, const HttpLimits& limits) override;

  struct Multi;

 private:
  Options options_;
  std::shared_ptr<Multi> multi_;
};

/// The desktop's transport to the network, with the system's proxy settings, for the entry
/// point that runs the game for a player.
HttpTransport& internet_http_transport();
/// Straight to the host, never through a proxy: the wire under the loopback-only default, where
/// a proxy would carry a loopback address off the machine.
HttpTransport& direct_http_transport();

}  // namespace corvina
