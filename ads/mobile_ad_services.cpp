#include "ads/mobile_ad_services.h"

#include <algorithm>

#include "core/global.h"
#include "engine/ads_toolkit/ads_toolkit.h"
#include "engine/node.h"
#include "engine/scene.h"

namespace corvina {

int MobileAdServices::subscribed() const {
  return static_cast<int>(std::count_if(subscriptions_.begin(), subscriptions_.end(),
                                        [](const Subscription& s) { return bool(s.node); }));
}

void MobileAdServices::drop_gone(AdsToolkit& toolkit) {
  std::erase_if(subscriptions_, [&](const Subscription& s) {
    if (s.node) return false;
    toolkit.remove_rewarded_handlers(s.key);
    return true;
  });
}

void MobileAdServices::subscribe_rewarded(Global& global) {
  AdsToolkit& toolkit = global.scene().platform().ads_toolkit();
  drop_gone(toolkit);
  for (const Subscription& s : subscriptions_)
    if (s.global == &global) return;
  const BehaviourRef<Global> controller(&global);
  const NodeRef at = global.node().ref();
  auto alive = [controller, at]() -> Global* { return at ? controller.get() : nullptr; };
  const int key = toolkit.add_rewarded_handlers(
      [alive](std::string_view network, std::string_view location) {
        if (Global* g = alive()) g->RewardedAdCompletedHandler(network, location);
      },
      [alive](std::string_view network, std::string_view location) {
        if (Global* g = alive()) g->RewardedAdSkippedHandler(network, location);
      });
  subscriptions_.push_back({&global, at, key});
}

void MobileAdServices::unsubscribe_rewarded(Global& global) {
  AdsToolkit& toolkit = global.scene().platform().ads_toolkit();
  drop_gone(toolkit);
  std::erase_if(subscriptions_, [&](const Subscription& s) {
    if (s.global != &global) return false;
    toolkit.remove_rewarded_handlers(s.key);
    return true;
  });
}

void MobileAdServices::show_toast(Global& global, std::string_view message) {
  global.scene().platform().ads_toolkit().show_toast(message);
}

MobileAdServices& game_ad_services() {
  static MobileAdServices services;
  return services;
}

}  // namespace corvina
