#include "ads/ads_behaviours.h"

#include "ads/AdHostSettings.h"
#include "ads/EMP_Script.h"
#include "ads/GD_AD.h"
#include "ads/GD_Main.h"
#include "ads/GameManager.h"
#include "ads/mobile_ad_services.h"
#include "core/ad_services.h"
#include "engine/behaviour_registry.h"

namespace corvina {

void register_ads_behaviours(BehaviourRegistry& registry) {
  registry.add<AdHostSettings>();
  registry.add<EMP_Script>();
  registry.add<GD_Main>();
  registry.add<GD_AD>();
  registry.add<GameManager>();
  set_ad_services(&game_ad_services());
}

}  // namespace corvina
