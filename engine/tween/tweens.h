#pragma once
// Tweens of scene nodes. Each one runs on the node's scene's tween manager, starts at its next
// step, reads its start value then (after any delay) and dies quietly, without on_complete,
// once the node is destroyed. Durations are in seconds; 0 jumps to the end value at the first
// step.

#include <string>

#include "engine/math.h"
#include "engine/tween/tween.h"

namespace corvina {

class Node;
class Scene;

namespace tween {

/// Moves the node's world position to `world`.
Tween move(Node& node, Vec3 world, float duration);
/// Moves one axis of the world position; the other axes are read back every step, so other
/// tweens (or code) may move them meanwhile.
Tween move_x(Node& node, float world_x, float duration);
Tween move_y(Node& node, float world_y, float duration);
Tween move_z(Node& node, float world_z, float duration);

/// Moves the local position, or one axis of it.
Tween local_move(Node& node, Vec3 local, float duration);
Tween local_move_x(Node& node, float x, float duration);
Tween local_move_y(Node& node, float y, float duration);
Tween local_move_z(Node& node, float z, float duration);

/// Tweens the local scale, to a vector or to the same value on all three axes.
Tween scale(Node& node, Vec3 scale, float duration);
Tween scale(Node& node, float uniform, float duration);

/// Turns the local rotation (Euler degrees) the short way: each axis turns by end - start
/// wrapped into (-180, 180], so no axis turns more than half a turn (350 to 10 turns +20, not
/// -340). At the end the rotation reads `euler_degrees` exactly as given.
Tween rotate(Node& node, Vec3 euler_degrees, float duration);

/// Shakes the local position around where it is when the shake starts, ending exactly there:
/// about vibrato * duration shakes, each roughly opposite the one before and turned by up to
/// `randomness` degrees (0 to 180), never more than `strength` from the start on any axis,
/// shrinking to nothing over the duration when fade_out. Runs with Ease::linear; the random
/// numbers come from the manager's seeded generator, drawn when the shake is made.
Tween shake_position(Node& node, float duration, Vec3 strength, int vibrato = 10,
                     float randomness = 90, bool snapping = false, bool fade_out = true);

/// Tweens a named float of the node's sprite material (a property not set yet starts at 0).
/// On a node without a sprite the tween does nothing and dies quietly.
Tween material_float(Node& node, const std::string& property, float to, float duration);
/// Tweens the alpha of the node's sprite material colour; without a sprite it dies quietly.
Tween fade(Node& node, float alpha, float duration);

/// A new empty sequence on the scene's tween manager.
Sequence sequence(Scene& scene);

}  // namespace tween
}  // namespace corvina
