#pragma once
// Heights of the inventory bar in its own frame of reference. The bar's rules are given in
// world heights (its rest height, the scroll limits, the scroll step), but the screen shake
// moves the whole screen for a moment; measured in plain world units, a scroll during a shake
// would end off the bar's grid. These measure and move the bar as if no shake were running.

namespace corvina {

class Global;
class Node;

/// The world height of `n` with the screen at its home, whatever shake is running.
float bar_height(const Global& global, const Node& n);

/// Moves `boxes` over `duration` seconds so that its bar_height becomes `height`. The move is
/// made in its parent's frame, so a shake during it changes nothing about where it ends.
void move_bar_to(const Global& global, Node& boxes, float height, float duration);

}  // namespace corvina
