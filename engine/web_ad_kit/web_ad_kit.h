#pragma once
// The script kit of the web ad service that the hosting page loads beside the web build, as
// the game sees it: five events and three requests. The platform hands it out
// (Platform::web_ad_kit); a backend without the page's kit fills in the simulation
// (simulated_web_ad_kit.h), which logs each request as one line starting "web ad kit: " and
// lets tests raise the events.

#include <functional>

namespace corvina {

/// What the kit tells the game. Any of them may be empty.
struct WebAdKitEvents {
  std::function<void()> resume_game;
  std::function<void()> pause_game;
  /// Whether a rewarded video has been preloaded: 1 yes, 0 no.
  std::function<void(int loaded)> rewarded_preloaded;
  std::function<void()> rewarded_succeeded;
  std::function<void()> rewarded_failed;
};

class WebAdKit {
 public:
  virtual ~WebAdKit() = default;
  virtual void show_ad() = 0;
  virtual void show_rewarded_ad() = 0;
  virtual void preload_rewarded_ad() = 0;
  /// Adds handlers for the kit's events; the key removes them again.
  virtual int add_handlers(WebAdKitEvents events) = 0;
  virtual void remove_handlers(int key) = 0;
};

}  // namespace corvina
