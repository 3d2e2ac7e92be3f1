#pragma once
// A dropped item is seen going where it is used; an item that a puzzle takes when it is solved
// used to vanish from the bar. This shows it going the same way: a copy of its picture flies
// from its slot to the puzzle, shrinking and fading, and is gone after kSeconds. Only a
// picture: the slot leaves the bar at once as before, and no flag, save, gate or log changes.

#include "engine/math.h"

namespace corvina {

class Global;
class Node;

inline constexpr float kUsedItemFlightSeconds = 0.4f;

/// Starts the flight of item `item` from its slot towards `to` (a world point). Call it before
/// the item leaves the list. Returns the flying copy, or null when there is nothing to show
/// (no such item in the bar, no picture, or the scene's Custom_Script switched it off).
Node* fly_used_item(Global& global, int item, Vec3 to);

}  // namespace corvina
