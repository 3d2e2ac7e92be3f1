#include "scene_probe.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/global.h"
#include "core/save/nrbf_reader.h"
#include "core/sound/AudioManager.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "platform/headless/headless_platform.h"

namespace corvina::test_support {

Vec2 aim_at(Scene& scene, const Node& node) {
  Vec3 world = node.world_position();
  if (const BoxCollider2D* c = node.collider())
    world = node.world_transform().apply({c->offset.x, c->offset.y, 0});
  return scene.camera().world_to_screen(world);
}

int sound_plays(Scene& scene, HeadlessPlatform& platform, const std::string& sound) {
  auto* audio = scene.find_active<AudioManager>();
  const Sound* s = audio ? audio->find_sound(sound) : nullptr;
  if (!s || s->source < 0) {
    ADD_FAILURE() << "the fixture has no sound '" << sound << "'";
    return -1;
  }
  return platform.recording_audio().players().at(static_cast<size_t>(s->source)).plays;
}

SaveData saved_progress(Scene& scene) {
  Global* g = Global::find(scene.root());
  std::ifstream in(g->save_path(), std::ios::binary);
  EXPECT_TRUE(in) << "no save file at " << g->save_path();
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  return bytes.empty() ? SaveData{} : decode_save_data(bytes);
}

::testing::AssertionResult near(Vec3 found, Vec3 want) {
  auto close = [](float a, float b) { return std::abs(a - b) < 1e-3f; };
  if (close(found.x, want.x) && close(found.y, want.y) && close(found.z, want.z))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "found (" << found.x << ", " << found.y << ", " << found.z << "), want (" << want.x
         << ", " << want.y << ", " << want.z << ")";
}

}  // namespace corvina::test_support
