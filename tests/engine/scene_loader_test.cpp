// The scene loader: a good file with every kind of field, and the refusals, each with the one
// message that names the file, the node and the field.

#include <gtest/gtest.h>

#include "engine/scene_loader.h"
#include "engine_fixture.h"
#include "tests/support/case_names.h"

namespace corvina::testing {
namespace {

class SceneLoaderTest : public ::testing::Test, public EngineTest {};

TEST_F(SceneLoaderTest, ReadsNodesPartsFieldsReferencesIncludesAndButtons) {
  auto scene = load_scene(fixtures() / "good.json", platform(), registry());
  Node& root = scene->root();
  Node* room = root.find("room");
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->local_position(), (Vec3{10, 20, 0}));
  EXPECT_EQ(room->tag(), "Finish");
  EXPECT_EQ(room->sprite()->sorting_order, 3);
  EXPECT_EQ(room->sprite()->material.get_float("_Size"), 3);
  EXPECT_TRUE(room->collider()->trigger);
  EXPECT_FALSE(root.find("room/door")->active_self());
  EXPECT_EQ(root.find("room/extra1")->text()->align, TextAlign::left);
  EXPECT_NE(root.find("room/extra2"), nullptr);

  const Probe& p = *root.behaviour<Probe>();
  EXPECT_EQ(p.number, -7);
  EXPECT_EQ(p.flag, 104);
  EXPECT_EQ(p.amount, 2.5f);
  EXPECT_TRUE(p.on);
  EXPECT_EQ(p.text, "hello");
  EXPECT_EQ(p.where, (Vec3{1, 2, 3}));
  EXPECT_EQ(p.target.get(), root.find("room/door"));
  EXPECT_EQ(p.partner.get(), room->behaviour<Probe>());
  EXPECT_EQ(p.flags, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(p.targets.size(), 3u);
  EXPECT_EQ(p.targets[1].get(), root.find("room/door"));
  EXPECT_FALSE(p.targets[2]);
  EXPECT_EQ(p.picture.full_path, (fixtures() / "pixel.png").string());
  ASSERT_EQ(p.entries.size(), 1u);
  EXPECT_EQ(p.entries[0].name, "Bg_snd");
  EXPECT_EQ(p.entries[0].volume, 0.5f);
  EXPECT_EQ(room->behaviour<Recorder>()->label, "R");

  root.find("room/door")->button()->click();
  EXPECT_EQ(room->behaviour<Probe>()->calls, 1);
  EXPECT_TRUE(journal().empty()) << "nothing runs before the scene begins";
}

TEST_F(SceneLoaderTest, RefusesABadSceneWithOneMessageNamingFileNodeAndField) {
  const std::string file = (fixtures() / "bad.json").string();
  struct Case {
    const char* scene;
    const char* message;
  } cases[] = {
      {R"({"root": {"name": "C", "behaviours": [{"type": "Nope"}]}})",
       "node 'C': unknown behaviour type 'Nope'"},
      {R"({"root": {"name": "C", "behaviours": [{"type": "Probe", "fields": {"nmber": 1}}]}})",
       "node 'C', behaviour 'Probe', field 'nmber': unknown field"},
      {R"({"root": {"name": "C", "children": [{"name": "a", "behaviours": [{"type": "Probe", "fields": {"number": "7"}}]}]}})",
       "node 'C/a', behaviour 'Probe', field 'number': expected a whole number, found a text"},
      {R"({"root": {"name": "C", "behaviours": [{"type": "Probe", "fields": {"on": 1}}]}})",
       "node 'C', behaviour 'Probe', field 'on': expected true or false, found a whole number"},
      {R"({"root": {"name": "C", "behaviours": [{"type": "Probe", "fields": {"target": "a/b"}}]}})",
       "node 'C', behaviour 'Probe', field 'target': no node at path 'a/b'"},
      {R"({"root": {"name": "C", "behaviours": [{"type": "Probe", "fields": {"targets": ["x"]}}]}})",
       "node 'C', behaviour 'Probe', field 'targets[0]': no node at path 'x'"},
      {R"({"root": {"name": "C", "behaviours": [{"type": "Probe", "fields": {"partner": "."}}, {"type": "Recorder"}], "children": [{"name": "x"}]}})",
       "(loaded)"},
      {R"({"root": {"name": "C", "children": [{"name": "x"}], "behaviours": [{"type": "Probe", "fields": {"partner": "x"}}]}})",
       "node 'C', behaviour 'Probe', field 'partner': node 'x' has no Probe"},
      {R"({"root": {"name": "C", "behaviours": [{"type": "Probe", "fields": {"picture": "../secret.png"}}]}})",
       "node 'C', behaviour 'Probe', field 'picture': asset path '../secret.png' lies outside the "
       "scene's folder"},
      {R"({"root": {"name": "C", "behaviours": [{"type": "Probe", "fields": {"picture": "/etc/passwd"}}]}})",
       "node 'C', behaviour 'Probe', field 'picture': asset path '/etc/passwd' lies outside the "
       "scene's folder"},
      {R"({"root": {"name": "C", "behaviours": [{"type": "Probe", "fields": {"picture": "missing.png"}}]}})",
       "node 'C', behaviour 'Probe', field 'picture': asset file 'missing.png' does not exist"},
      {R"({"root": {"name": "C", "behaviours": [{"type": "Probe", "fields": {"flag": 105}}]}})",
       "node 'C', behaviour 'Probe', field 'flag': flag number 105 is outside 1 to 104"},
      {R"({"root": {"name": "C", "behaviours": [{"type": "Probe", "fields": {"flags": [4, -1]}}]}})",
       "node 'C', behaviour 'Probe', field 'flags': flag number -1 is outside 1 to 104"},
      {R"({"root": {"name": "C", "behaviours": [{"type": "Probe", "fields": {"number": 3000000000}}]}})",
       "node 'C', behaviour 'Probe', field 'number': the number 3000000000 does not fit a 32-bit "
       "integer"},
      {R"({"root": {"name": "C", "behaviours": [{"type": "Probe", "fields": {"entries": [{"nam": "x"}]}}]}})",
       "node 'C', behaviour 'Probe', field 'entries[0].nam': unknown field"},
      {R"({"root": {"name": "C", "children": [{"name": "a", "sprit": {}}]}})",
       "node 'C/a': unknown key \"sprit\" in a node"},
      {R"({"root": {"name": "C", "children": [{"name": "a", "collider": {"size": [1]}}]}})",
       "node 'C/a', field 'size': expected an array of 2 numbers, found an array"},
      {R"({"root": {"name": "C", "children": [{"active": true}]}})",
       "node 'C': a child node has no \"name\" text"},
      {R"({"root": {"name": "C", "children": [{"include": "parts/broken.json"}]}})",
       "parts/broken.json: node 'C/bad', behaviour 'Probe', field 'flag': flag number 105 is "
       "outside 1 to 104"},
      {R"({"root": {"name": "C", "children": [{"name": "b", "button": {"on_click": [{"node": "b", "behaviour": "Probe", "method": "ping"}]}}]}})",
       "node 'C/b', field 'on_click[0]': node 'b' has no behaviour 'Probe'"},
      {R"({"root": {"name": "C", "behaviours": [{"type": "Probe"}], "children": [{"name": "b", "button": {"on_click": [{"node": ".", "behaviour": "Probe", "method": "pong"}]}}]}})",
       "node 'C/b', field 'on_click[0]': behaviour 'Probe' has no method 'pong'"},
      {R"({"root": {"name": "C"}, "extra": 1})", "unknown key \"extra\""},
      {R"({"root": )", "not valid JSON"},
  };
  for (const Case& c : cases) {
    const std::string got = refusal(c.scene);
    if (std::string(c.message) == "(loaded)") {
      EXPECT_EQ(got, "(loaded)") << c.scene;
    } else {
      EXPECT_NE(got.find(c.message), std::string::npos) << c.scene << "\n  gave: " << got;
      const bool names_file = got.starts_with(file) || got.find("broken.json") != std::string::npos;
      EXPECT_TRUE(names_file) << got;
    }
  }
  EXPECT_TRUE(journal().empty()) << "no hook of a refused scene may run";
}

// Inputs that break something below the loader (the JSON reader, float conversion, the file
// system): each is still one refusal naming the file, the node and the field.
struct BadInput {
  const char* name;
  std::string scene;
  std::string where;  // the message holds this
  std::string why;    // and this after it
};
using test_support::PrintTo;

std::string probe_scene(const std::string& fields) {
  return R"({"root": {"name": "C", "behaviours": [{"type": "Probe", "fields": {)" + fields +
         "}}]}}";
}
std::string child_scene(const std::string& child) {
  return R"({"root": {"name": "C", "children": [)" + child + "]}}";
}

class SceneLoaderBadInputTest : public SceneLoaderTest,
                                public ::testing::WithParamInterface<BadInput> {};

TEST_P(SceneLoaderBadInputTest, IsOneLoadErrorNamingTheFileNodeAndField) {
  const BadInput& c = GetParam();
  const std::string got = refusal(c.scene);
  const size_t where = got.find(c.where);
  ASSERT_NE(where, std::string::npos) << got;
  EXPECT_NE(got.find(c.why, where), std::string::npos) << got;
  EXPECT_TRUE(journal().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, SceneLoaderBadInputTest,
    ::testing::Values(
        BadInput{"NumberBeyondDoubleAsPosition",
                 child_scene(R"({"name": "a", "position": [1e400, 0, 0]})"),
                 "bad.json: node 'C/a', field 'position[0]'", "the number 1e400 is too large"},
        BadInput{"NegativeNumberBeyondDoubleInABehaviour", probe_scene(R"("amount": -1e999)"),
                 "bad.json: node 'C', behaviour 'Probe', field 'amount'",
                 "the number -1e999 is too large"},
        BadInput{"NumberBeyondDoubleInARecord",
                 probe_scene(R"("entries": [{"name": "x", "volume": 1e400}])"),
                 "node 'C', behaviour 'Probe', field 'entries[0].volume'",
                 "the number 1e400 is too large"},
        BadInput{
            "NumberBeyondDoubleInAMaterial",
            child_scene(R"({"name": "a", "sprite": {"material": {"floats": {"_Size": 1e400}}}})"),
            "node 'C/a', field 'material.floats._Size'", "the number 1e400 is too large"},
        BadInput{"NumberBeyondDoubleBeforeTheNodesName",
                 child_scene(R"({"name": "a"}, {"position": [1e400], "name": "late"})"),
                 "node 'C/(child 1)', field 'position[0]'", "the number 1e400 is too large"},
        BadInput{
            "NumberBeyondDoubleInAnIncludedFile", child_scene(R"({"include": "parts/huge.json"})"),
            "parts/huge.json: node 'C/big', field 'scale[1]'", "the number 1e400 is too large"},
        BadInput{"NumberBeyondFloatInABehaviour", probe_scene(R"("amount": 1e300)"),
                 "node 'C', behaviour 'Probe', field 'amount'",
                 "the number 1e+300 is too large for a 32-bit float"},
        BadInput{"NumberBeyondFloatAsScale", child_scene(R"({"name": "a", "scale": [1, -1e39]})"),
                 "node 'C/a', field 'scale[1]'",
                 "the number -1e+39 is too large for a 32-bit float"},
        BadInput{
            "NumberBeyondFloatInAMaterial",
            child_scene(R"({"name": "a", "sprite": {"material": {"floats": {"_Size": 1e40}}}})"),
            "node 'C/a', field 'material.floats._Size'",
            "the number 1e+40 is too large for a 32-bit float"},
        BadInput{"TextEndsInsideAField", child_scene(R"({"name": "a", "tag": })"),
                 "bad.json: node 'C/a', field 'tag'", "not valid JSON"},
        BadInput{"IncludedFileEndsInsideAField",
                 child_scene(R"({"include": "parts/unfinished.json"})"),
                 "parts/unfinished.json: node 'C/half/x', field 'tag'", "not valid JSON"},
        BadInput{"ValueNestedTooDeep",
                 probe_scene(R"("flags": )" + std::string(600, '[') + std::string(600, ']')),
                 "node 'C', behaviour 'Probe', field 'flags[0][0][0]",
                 "values nest deeper than 528 levels"},
        BadInput{"AssetPathTooLongToResolve",
                 probe_scene(R"("picture": ")" + std::string(300, 'p') + "\""),
                 "node 'C', behaviour 'Probe', field 'picture'",
                 "cannot be resolved: File name too long"}),
    test_support::CaseName());

TEST_F(SceneLoaderTest, AScenePathTheFileSystemCannotResolveIsALoadError) {
  const std::filesystem::path file = fixtures() / std::string(300, 'x') / "scene.json";
  try {
    load_scene_text(R"({"root": {"name": "C"}})", file, platform(), registry());
    FAIL() << "loaded";
  } catch (const LoadError& e) {
    EXPECT_EQ(std::string(e.what()),
              file.string() + ": the scene file's path cannot be resolved: File name too long");
  }
}

TEST_F(SceneLoaderTest, AMissingFileIsRefused) {
  try {
    load_scene(fixtures() / "no_such.json", platform(), registry());
    FAIL();
  } catch (const LoadError& e) {
    EXPECT_NE(std::string(e.what()).find("no_such.json: cannot open the scene file"),
              std::string::npos);
  }
}

}  // namespace
}  // namespace corvina::testing
