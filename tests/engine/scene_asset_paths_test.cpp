// Asset paths of a scene resolve inside the scene's folder only, whether they name a file, a
// link or a folder link, however often the scene names them.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene_loader.h"
#include "engine_fixture.h"
#include "tests/support/case_names.h"

namespace corvina::testing {
namespace {

namespace fs = std::filesystem;
using test_support::PrintTo;

struct AssetCase {
  const char* name;
  const char* path;
  const char* resolves_to;  // below the scene's folder; empty when refused
  const char* refusal;
};

class SceneAssetPathsTest : public ::testing::TestWithParam<AssetCase>, public EngineTest {
 protected:
  test_support::TempFolder outside{"corvina-assets-outside"};
  test_support::TempFolder scene_folder{"corvina-assets"};

  void SetUp() override {
    const fs::path in = scene_folder.path();
    std::ofstream(in / "pixel.png") << "p";
    fs::create_directories(in / "art");
    std::ofstream(in / "art/room.png") << "r";
    std::ofstream(outside.path() / "secret.png") << "s";
    fs::create_symlink(in / "pixel.png", in / "inner.png");
    fs::create_symlink(outside.path() / "secret.png", in / "escape.png");
    fs::create_symlink(outside.path(), in / "linked");
    fs::create_directory_symlink(in / "art", in / "art_link");
  }

  // The picture of three Probes naming the same path, as scenes name one picture often.
  std::string load(const std::string& path) {
    const std::string probe = R"({"type": "Probe", "fields": {"picture": ")" + path + R"("}})";
    std::ofstream(scene_folder.path() / "scene.json")
        << R"({"root": {"name": "C", "behaviours": [)" << probe << R"(], "children": [)"
        << R"({"name": "a", "behaviours": [)" << probe << R"(]}, {"name": "b", "behaviours": [)"
        << probe << "]}]}}";
    try {
      auto scene = load_scene(scene_folder.path() / "scene.json", platform(), registry());
      const std::string got = scene->root().behaviour<Probe>()->picture.full_path;
      EXPECT_EQ(scene->root().find("b")->behaviour<Probe>()->picture.full_path, got);
      return got;
    } catch (const LoadError& e) {
      return e.what();
    }
  }
};

TEST_P(SceneAssetPathsTest, ResolveInsideTheScenesFolderOnly) {
  const AssetCase& c = GetParam();
  const std::string got = load(c.path);
  if (*c.resolves_to) {
    EXPECT_EQ(got, (scene_folder.path() / c.resolves_to).string());
  } else {
    EXPECT_NE(got.find(concat("node 'C', behaviour 'Probe', field 'picture': ", c.refusal)),
              std::string::npos)
        << got;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SceneAssetPathsTest,
    ::testing::Values(
        AssetCase{"AFile", "pixel.png", "pixel.png", ""},
        AssetCase{"AFileInAFolder", "art/room.png", "art/room.png", ""},
        AssetCase{"AStepBackInside", "art/../pixel.png", "pixel.png", ""},
        AssetCase{"ALinkInside", "inner.png", "pixel.png", ""},
        AssetCase{"AFolderLinkInside", "art_link/room.png", "art/room.png", ""},
        AssetCase{"ALinkOutside", "escape.png", "",
                  "asset path 'escape.png' lies outside the scene's folder"},
        AssetCase{"AFolderLinkOutside", "linked/secret.png", "",
                  "asset path 'linked/secret.png' lies outside the scene's folder"},
        AssetCase{"AStepBackOutside", "art/../../secret.png", "",
                  "asset path 'art/../../secret.png' lies outside the scene's folder"},
        AssetCase{"AMissingFile", "art/none.png", "", "asset file 'art/none.png' does not exist"},
        AssetCase{"AFolder", "art", "", "asset file 'art' does not exist"}),
    test_support::CaseName());

}  // namespace
}  // namespace corvina::testing
