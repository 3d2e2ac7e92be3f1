#pragma once
// Small lookups that the scene-interaction behaviours share: numbers carried in node names,
// switching nodes found by path, the pointer in world space and colliders added at run time.

#include <string_view>
#include <vector>

#include "engine/lifetime.h"
#include "engine/math.h"

namespace corvina {

class Global;
class Node;
class Scene;

/// The whole number that a node name carries from character `from` on ("obj12" from 3 is 12).
/// Anything that is not a plain whole number there reads as 0, the number of nothing.
int name_number(std::string_view name, size_t from);

/// Switches the node at `path` below `base` on or off; a missing base or node is left alone.
void set_active_at(Node* base, std::string_view path, bool active);

/// Switches the child of that name on or off, where it exists.
void switch_child(Node& node, const char* name, bool active);

/// Switches every node of the list that still exists on or off.
void switch_all(const std::vector<NodeRef>& nodes, bool active);

/// The controller's screen root: its `Canvas` field, or its own node when the scene leaves it
/// empty (both are the root of the tree in the game's scene).
Node& canvas_of(Global& global);

/// The world point under the pointer at depth 0, through the main camera.
Vec3 pointer_world(Scene& scene);

/// Adds a box collider to a node that has none, as large as its sprite when the sprite states a
/// size, else the engine's unit square. A node that has one keeps it.
void ensure_collider(Node& node);

/// Shows or hides the sprite of the node at `path` below `base`, where both exist.
void set_sprite_visible_at(Node& base, std::string_view path, bool visible);

}  // namespace corvina
