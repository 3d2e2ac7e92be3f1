#include "interaction/bar_layout.h"

#include <cmath>

#include "core/global.h"
#include "engine/node.h"
#include "interaction/bar_frame.h"
#include "interaction/box_add.h"

namespace corvina {

namespace {

constexpr float kTolerance = 1e-3f;

std::string slot_name(int i) {
  return "slot " + std::to_string(i);
}

void check_slot(const Node& slot, int i, int count, int item, std::vector<std::string>& faults) {
  const Vec3 p = slot.local_position();
  const float want = box_add::slot_height(i, count);
  if (std::fabs(p.x) > kTolerance || std::fabs(p.y - want) > kTolerance ||
      std::fabs(p.z) > kTolerance)
    faults.push_back(slot_name(i) + " stands at (" + std::to_string(p.x) + ", " +
                     std::to_string(p.y) + ", " + std::to_string(p.z) + "), not at (0, " +
                     std::to_string(want) + ", 0)");
  for (int k = 0; k < slot.child_count(); ++k) {
    const Node& picture = *slot.child(k);
    if (picture.active_self() != (k == item))
      faults.push_back(slot_name(i) + ": picture " + picture.name() +
                       (k == item ? " is off" : " is on") + " for item " + std::to_string(item));
  }
  const Node* shown = slot.child(item);
  if (!shown) {
    faults.push_back(slot_name(i) + " has no picture for item " + std::to_string(item));
    return;
  }
  if (!shown->collider())
    faults.push_back(slot_name(i) + ": picture " + shown->name() + " has no collider");
  else if (!shown->collider()->trigger)
    faults.push_back(slot_name(i) + ": picture " + shown->name() + "'s collider is not a trigger");
}

}  // namespace

int bar_scroll_steps(Global& global) {
  const Node* boxes = global.Boxes.get();
  if (!boxes) return -1;
  const float steps = (bar_height(global, *boxes) - box_add::kRestHeight) / box_add::kSlotStep;
  const float whole = std::round(steps);
  if (whole < 0 || std::fabs(steps - whole) * box_add::kSlotStep > kTolerance) return -1;
  return static_cast<int>(whole);
}

std::vector<std::string> bar_layout_faults(Global& global) {
  std::vector<std::string> faults;
  Node* boxes = global.Boxes.get();
  if (!boxes) return {"the controller has no Boxes"};
  const std::vector<Node*> slots = box_add::slots(*boxes);
  const InventoryList& items = Global::inv_arr;
  const int count = static_cast<int>(slots.size());
  if (count != items.size())
    faults.push_back(std::to_string(count) + " slots for " + std::to_string(items.size()) +
                     " inventory entries");
  for (int i = 0; i < count && i < items.size(); ++i)
    check_slot(*slots[static_cast<size_t>(i)], i, count, items[i], faults);
  if (bar_scroll_steps(global) < 0)
    faults.push_back("Boxes stands at world height " + std::to_string(bar_height(global, *boxes)) +
                     ", not a whole number of steps above " + std::to_string(box_add::kRestHeight));
  return faults;
}

}  // namespace corvina
