#include "core/core_behaviours.h"

#include "core/Bg_Enter.h"
#include "core/Bgmove.h"
#include "core/Custom_Script.h"
#include "core/SimpleRectangle.h"
#include "core/global.h"
#include "core/particle_size_change.h"
#include "core/sound/AudioManager.h"
#include "engine/behaviour_registry.h"

namespace corvina {

void register_core_behaviours(BehaviourRegistry& registry) {
  registry.add<Global>();
  registry.add<AudioManager>();
  registry.add<Custom_Script>();
  registry.add<Bg_Enter>();
  registry.add<Bgmove>();
  registry.add<SimpleRectangle>();
  registry.add<particle_size_change>();
}

}  // namespace corvina
