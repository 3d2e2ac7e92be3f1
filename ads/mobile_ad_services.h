#pragma once
// The game's ad services on top of the remote ad configuration: the controller's rewarded-video
// handlers reach the ads toolkit's two ending events, and its toast is the toolkit's.
// register_ads_behaviours installs game_ad_services() for the process.

#include <vector>

#include "ads/ad_configuration.h"
#include "engine/lifetime.h"

namespace corvina {

class AdsToolkit;

class MobileAdServices : public AdConfiguration {
 public:
  /// Attaches the controller's RewardedAdCompletedHandler and RewardedAdSkippedHandler to the
  /// toolkit's events; a second call for the same controller changes nothing.
  void subscribe_rewarded(Global& global) override;
  void unsubscribe_rewarded(Global& global) override;
  void show_toast(Global& global, std::string_view message) override;

  /// Controllers whose handlers are attached now.
  int subscribed() const;
  /// Forgets every subscription, as in a fresh process (the toolkit is reset on its own).
  void reset() { subscriptions_.clear(); }

 private:
  // A scene torn down as a whole gives its controller no deactivation, so a subscription also
  // watches the controller's node, which does tell when it is gone.
  struct Subscription {
    const Global* global;
    NodeRef node;
    int key;
  };
  void drop_gone(AdsToolkit& toolkit);
  std::vector<Subscription> subscriptions_;
};

/// The services the game installs.
MobileAdServices& game_ad_services();

}  // namespace corvina
