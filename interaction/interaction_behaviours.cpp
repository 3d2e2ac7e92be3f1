#include "interaction/interaction_behaviours.h"

#include "engine/behaviour_registry.h"
#include "interaction/Click_fun.h"
#include "interaction/Door_script.h"
#include "interaction/HitScript.h"
#include "interaction/HotspotHighlight.h"
#include "interaction/Inventory_Script.h"
#include "interaction/KeyboardFocus.h"
#include "interaction/Object_Collect.h"
#include "interaction/Spinner.h"
#include "interaction/Zoom_Touch.h"
#include "interaction/box_add.h"
#include "interaction/refusal_feedback.h"

namespace corvina {

void register_interaction_behaviours(BehaviourRegistry& registry) {
  // Inventory bar, collectables, drag and use, hit boards.
  registry.add<box_add>();
  registry.add<Object_Collect>();
  registry.add<Inventory_Script>();
  registry.add<HitScript>();
  // Close-ups, doors and click buttons.
  registry.add<Zoom_Touch>();
  registry.add<Door_script>();
  registry.add<Click_fun>();
  registry.add<HotspotHighlight>();
  registry.add<KeyboardFocus>();
  registry.add<RefusalSign>();
  registry.add<Locked_thing>();
  registry.add<Spinner>();
}

}  // namespace corvina
