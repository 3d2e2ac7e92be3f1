#pragma once
// The transport a platform hands the game's requests. Unless its entry point chooses one (the
// internet for a player's desktop game, the browser's fetch in the web build), only loopback
// addresses go through, to the wire transport set for the run (none in the headless executable,
// so a headless run sends nothing at all); a test, a headless script or an off-screen picture
// never reaches the network.

#include "engine/http/http.h"
#include "platform/http/loopback_only.h"

namespace corvina {

class TransportChoice {
 public:
  TransportChoice();
  TransportChoice(const TransportChoice&) = delete;
  TransportChoice& operator=(const TransportChoice&) = delete;

  /// The chosen transport, else the loopback-only default.
  HttpTransport& current() { return chosen_ ? *chosen_ : loopback_; }
  /// Null puts the loopback-only default back. The caller keeps the transport alive while it is
  /// chosen and while requests made through it live.
  void choose(HttpTransport* transport) { chosen_ = transport; }
  /// The transport under the loopback-only default; null sends nothing, and every request ends
  /// as not reached.
  void set_wire(HttpTransport* wire) { wire_.to = wire; }

 private:
  // Forwards to whatever wire is set at the time of each request.
  class CurrentWire final : public HttpTransport {
   public:
    std::unique_ptr<HttpExchange> start(const std::string& url, const HttpLimits& limits) override;
    HttpTransport* to = nullptr;
  };

  HttpTransport* chosen_ = nullptr;
  CurrentWire wire_;
  LoopbackOnlyTransport loopback_;
};

}  // namespace corvina
