#include "screens/screens_behaviours.h"

#include "engine/behaviour_registry.h"
#include "screens/AndroidComplete.h"
#include "screens/GameComplete.h"
#include "screens/HintTable.h"
#include "screens/MyScreenShot.h"
#include "screens/Notebook.h"
#include "screens/PauseMenu.h"
#include "screens/ScreenshotManager.h"
#include "screens/Title.h"

namespace corvina {

void register_screens_behaviours(BehaviourRegistry& registry) {
  registry.add<Title>();
  registry.add<GameComplete>();
  registry.add<AndroidComplete>();
  registry.add<ScreenshotManager>();
  registry.add<MyScreenShot>();
  registry.add<PauseMenu>();
  registry.add<HintTable>();
  registry.add<Notebook>();
}

}  // namespace corvina
