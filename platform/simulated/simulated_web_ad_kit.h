#pragma once
// The web ad kit of every run outside a web page: it shows nothing and logs each request.

#include <map>

#include "engine/web_ad_kit/web_ad_kit.h"

namespace corvina {

class Platform;

class SimulatedWebAdKit final : public WebAdKit {
 public:
  /// No handlers and nothing asked; the log lines go to `host`'s log.
  explicit SimulatedWebAdKit(Platform& host) : host_(host) {}
  SimulatedWebAdKit(const SimulatedWebAdKit&) = delete;
  SimulatedWebAdKit& operator=(const SimulatedWebAdKit&) = delete;

  void show_ad() override;
  void show_rewarded_ad() override;
  void preload_rewarded_ad() override;
  int add_handlers(WebAdKitEvents events) override;
  void remove_handlers(int key) override;

  int handler_sets() const { return static_cast<int>(handlers_.size()); }
  int requests() const { return requests_; }
  /// Raises every event once on every handler set, as a kit that went through all of them.
  void raise_all_events();

 private:
  void log(const char* line);
  Platform& host_;
  std::map<int, WebAdKitEvents> handlers_;
  int next_key_ = 1;
  int requests_ = 0;
};

}  // namespace corvina
