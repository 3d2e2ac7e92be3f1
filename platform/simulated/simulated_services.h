#pragma once
// The phone's and the page's services as a backend fills them in where the machine has none of
// its own: each shows nothing and writes what it was asked to its platform's log, and a test or
// a headless script plays the other side (simulated_*.h).

#include "platform/simulated/simulated_ads_toolkit.h"
#include "platform/simulated/simulated_screen_grabber.h"
#include "platform/simulated/simulated_web_ad_kit.h"
#include "platform/simulated/simulated_web_view.h"

namespace corvina {

struct SimulatedServices {
  explicit SimulatedServices(Platform& host)
      : screen_grabber(host), ads_toolkit(host), web_ad_kit(host) {}

  SimulatedScreenGrabber screen_grabber;
  SimulatedAdsToolkit ads_toolkit;
  SimulatedWebAdKit web_ad_kit;
  SimulatedWebViews web_views;
};

}  // namespace corvina
