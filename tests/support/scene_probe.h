#pragma once
// What the worlds of the gameplay tests share for reaching into a running scene: where a player
// aims at a node, how often a named sound started, what the save file on disk holds.

#include <gtest/gtest.h>

#include <string>

#include "core/save/save_data.h"
#include "engine/math.h"

namespace corvina {
class HeadlessPlatform;
class Node;
class Scene;
}  // namespace corvina

namespace corvina::test_support {

/// The screen point at the centre of the node's collider, or of the node without one.
Vec2 aim_at(Scene& scene, const Node& node);
/// How many times the named sound of the scene's AudioManager has been started; fails the test
/// and returns -1 when the scene has no such sound.
int sound_plays(Scene& scene, HeadlessPlatform& platform, const std::string& sound);
/// The progress in the save file of the scene's controller; fails the test when there is none.
SaveData saved_progress(Scene& scene);
/// Each component within 1e-3.
::testing::AssertionResult near(Vec3 found, Vec3 want);

}  // namespace corvina::test_support
