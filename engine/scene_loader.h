#pragma once
// Loads a scene file (docs/scene-format.md) into a new scene. A file with an unknown behaviour
// type or field, a value of the wrong type, a reference to a missing node, an asset path
// outside the scene's folder or a flag number outside 1 to 104 is refused with one LoadError
// naming the file, the node path and the field; nothing of it runs, and no scene is returned.
//
// Includes marked "later" are built after the rest of the scene, at their places in the tree.
// The game builds them once its first frame is on screen, so that the title shows without
// waiting for the rooms; a fault in them is then a LoadError out of the second frame's step.

#include <filesystem>
#include <memory>

#include "engine/behaviour_registry.h"
#include "engine/field_codec.h"
#include "engine/scene.h"

namespace corvina {

/// When the parts included "later" are built.
enum class LaterParts {
  with_the_rest,      // before the load returns, right after the rest
  after_first_frame,  // when the scene's second frame begins; the registry must last till then
};

/// The loaded scene, not yet begun: call begin() (or step()) to run its first activation.
std::unique_ptr<Scene> load_scene(const std::filesystem::path& file, Platform& platform,
                                  const BehaviourRegistry& registry,
                                  LaterParts later = LaterParts::with_the_rest);

/// The same from JSON text; `file` names it in messages and its folder holds the assets.
std::unique_ptr<Scene> load_scene_text(const std::string& text, const std::filesystem::path& file,
                                       Platform& platform, const BehaviourRegistry& registry,
                                       LaterParts later = LaterParts::with_the_rest);

}  // namespace corvina
