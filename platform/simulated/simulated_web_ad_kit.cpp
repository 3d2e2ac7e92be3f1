/*
 * Answers ad requests with a counted log line only, and keeps each set of event handlers under its
 * own rising key until it is removed or raise_all_events plays the kit's part.
 */
#include "platform/simulated/simulated_web_ad_kit.h"

#include <string>

#include "engine/platform.h"

namespace corvina {

void SimulatedWebAdKit::log(const char* line) {
  ++requests_;
  host_.log(std::string("web ad kit: ") + line);
}

void SimulatedWebAdKit::show_ad() {
  log("show ad");
}

void SimulatedWebAdKit::show_rewarded_ad() {
  log("show rewarded ad");
}

void SimulatedWebAdKit::preload_rewarded_ad() {
  log("preload rewarded ad");
}

int SimulatedWebAdKit::add_handlers(WebAdKitEvents events) {
  const int key = next_key_++;
  handlers_[key] = std::move(events);
  return key;
}

void SimulatedWebAdKit::remove_handlers(int key) {
  handlers_.erase(key);
}

void SimulatedWebAdKit::raise_all_events() {
  // Loops over a copy, so a handler may add or remove sets without breaking the iteration; a set
  // removed midway is still called this time.
  const std::map<int, WebAdKitEvents> now = handlers_;
  for (const auto& [key, e] : now) {
    if (e.resume_game) e.resume_game();
    if (e.pause_game) e.pause_game();
    if (e.rewarded_preloaded) e.rewarded_preloaded(1);
    if (e.rewarded_succeeded) e.rewarded_succeeded();
    if (e.rewarded_failed) e.rewarded_failed();
  }
}

}  // namespace corvina
