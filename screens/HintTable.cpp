#include "screens/HintTable.h"

namespace corvina {

void HintTable::describe(TypeBuilder<HintTable>& type) {
  type.field("steps", &HintTable::steps);
}
CORVINA_DEFINE_BEHAVIOUR(HintTable)

const HintStep* HintTable::due_step() const {
  for (const HintStep& s : steps.steps)
    if (s.due.holds() && !s.done.holds()) return &s;
  return nullptr;
}

}  // namespace corvina
