// Includes marked "later": built after the rest of the scene, at their places among their
// siblings, whole before they wake; in the game's way of loading, when the second frame begins.
// The rest of the scene cannot name their nodes, whichever way the scene is loaded.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene_loader.h"
#include "engine_fixture.h"
#include "tests/support/case_names.h"
#include "tests/support/temp_folder.h"

namespace corvina::testing {
namespace {

namespace fs = std::filesystem;
using test_support::PrintTo;

// Every node below the root in tree order, as slash paths.
void tree_paths(const Node& n, const std::string& prefix, std::vector<std::string>& out) {
  // A parent goes into the list before its children, so the list shows depth as well as sibling
  // order: "room2" comes before "room2/door". The root's own name is left out, which makes each
  // entry the same path that root().find() takes.
  for (const auto& c : n.children()) {
    out.push_back(prefix + c->name());
    tree_paths(*c, prefix + c->name() + "/", out);
  }
}
// The walk reads nothing but names and children, so casting the const away changes nothing in the
// scene.
std::vector<std::string> tree(const Scene& scene) {
  std::vector<std::string> out;
  tree_paths(const_cast<Scene&>(scene).root(), "", out);
  return out;
}

// EngineTest brings the platform, registry, journal and frames; this class adds the scene files.
// Tests write their files first and load afterwards, since load_scene reads them from the folder.
class LaterPartsTest : public ::testing::Test, public EngineTest {
 protected:
  // GoogleTest builds a new fixture for each test, so each one has its own folder and no include
  // can find a file left by another test.
  test_support::TempFolder folder_{"corvina-later"};

  // The temporary stream closes at the end of the statement, so the text is on disk before
  // load_scene opens the file. Writing the same name again replaces the old text.
  void write(const std::string& name, const std::string& text) {
    std::ofstream(folder_.path() / name) << text;
  }
  fs::path main_file() const { return folder_.path() / "main.json"; }

  // Two later parts between eager siblings, one more beside another under the same parent, a
  // later include inside a later part, and references from a later part to the rest, to its
  // own nodes and to another later part built before it.
  void write_good_scene() {
    // "later": false has to act like a plain include, so "eager" is in the tree from the load on,
    // even though it stands after three later parts.
    write("main.json", R"({"root": {"name": "C", "children": [
      {"name": "first", "behaviours": [{"type": "Recorder", "fields": {"label": "first"}}]},
      {"include": "rooms.json", "later": true},
      {"name": "middle"},
      {"include": "more.json", "later": true},
      {"include": "tail.json", "later": true},
      {"include": "eager.json", "later": false},
      {"name": "last"}]}})");
    // The file holds an array, so one include puts two siblings between "first" and "middle".
    // "room2/door" is a forward reference: the door stands after the node that names it.
    write("rooms.json", R"([
      {"name": "room1", "behaviours": [
        {"type": "Recorder", "fields": {"label": "R1"}},
        {"type": "Probe", "fields": {"target": "first", "targets": ["room2/door", "middle"]}}]},
      {"name": "room2", "children": [{"name": "door"}]}])");
    // "room1" belongs to another later part, which can be named because it stands earlier among
    // the siblings. The include inside is itself later, yet it must be built along with its parent
    // and not a frame after it.
    write("more.json", R"({"name": "more", "children": [{"include": "inner.json", "later": true}],
      "behaviours": [{"type": "Probe", "fields": {"target": "room1"}}]})");
    write("inner.json", R"({"name": "inner", "behaviours": [{"type": "Recorder",
      "fields": {"label": "inner"}}]})");
    // The tail is built switched off, so its label must appear in no journal, while its node must
    // still be in the tree.
    write("tail.json", R"({"name": "tail", "active": false,
      "behaviours": [{"type": "Recorder", "fields": {"label": "tail"}}]})");
    write("eager.json", R"({"name": "eager"})");
  }

  // Same order as tree() gives, parents first. Both ways of loading must end in this list, so a
  // part appended at the end of its siblings would fail the comparison.
  std::vector<std::string> whole_tree() const {
    return {"first", "room1",      "room2", "room2/door", "middle",
            "more",  "more/inner", "tail",  "eager",      "last"};
  }
};

// No LaterParts value is passed, so this test also pins down what load_scene does by default.
TEST_F(LaterPartsTest, WithTheRestTheyStandAtTheirPlacesBeforeTheLoadReturns) {
  write_good_scene();
  auto scene = load_scene(main_file(), platform(), registry());
  EXPECT_EQ(tree(*scene), whole_tree());
  const Probe& probe = *scene->root().find("room1")->behaviour<Probe>();
  EXPECT_EQ(probe.target.get(), scene->root().find("first"));
  // Stops the test here if the count is wrong, because the next check indexes into the list.
  ASSERT_EQ(probe.targets.size(), 2u);
  EXPECT_EQ(probe.targets[0].get(), scene->root().find("room2/door"));
  EXPECT_EQ(scene->root().find("more")->behaviour<Probe>()->target.get(),
            scene->root().find("room1"));
  EXPECT_TRUE(journal().empty()) << "nothing runs before the scene begins";
}

TEST_F(LaterPartsTest, AfterTheFirstFrameTheyAreBuiltWholeWhenTheSecondBegins) {
  write_good_scene();
  auto scene = load_scene(main_file(), platform(), registry(), LaterParts::after_first_frame);
  EXPECT_EQ(tree(*scene), (std::vector<std::string>{"first", "middle", "eager", "last"}));
  // The tree is compared again after this frame: the parts are still missing when the first frame
  // ends, not just when it begins.
  frames(*scene, 1);
  EXPECT_EQ(tree(*scene), (std::vector<std::string>{"first", "middle", "eager", "last"}));
  EXPECT_EQ(journal(),
            (std::vector<std::string>{"first:wake", "first:enable", "first:start", "first:step"}));
  // Emptied so that the next comparison holds the second frame's lines alone.
  journal().clear();

  frames(*scene, 1);
  // The journal below also fixes the order within the frame: both parts wake and enable, then the
  // new behaviours start, and only then does anything step. "first" steps ahead of "R1" and
  // "inner", as in the tree.
  EXPECT_EQ(tree(*scene), whole_tree());
  // Their fields were read before they woke (the journal shows the labels the scene gave), the
  // switched-off part did not wake, and they start in this frame.
  EXPECT_EQ(journal(), (std::vector<std::string>{"R1:wake", "R1:enable", "inner:wake",
                                                 "inner:enable", "R1:start", "inner:start",
                                                 "first:step", "R1:step", "inner:step"}));
  const Probe& probe = *scene->root().find("room1")->behaviour<Probe>();
  EXPECT_EQ(probe.target.get(), scene->root().find("first"));
  EXPECT_EQ(probe.targets[1].get(), scene->root().find("middle"));
  EXPECT_TRUE(scene->root().find("room2/door")->active_in_hierarchy());
  EXPECT_FALSE(scene->root().find("tail")->active_in_hierarchy());
}

TEST_F(LaterPartsTest, ALookForANodeBeforeTheSecondFrameCanBuildThemAtOnce) {
  write_good_scene();
  auto scene = load_scene(main_file(), platform(), registry(), LaterParts::after_first_frame);
  frames(*scene, 1);
  journal().clear();
  // Builds the waiting parts between two frames. Wake and enable run inside the call, while start
  // and step wait for the next frame, so the journal stops at "inner:enable".
  scene->run_after_first_frame_now();
  EXPECT_EQ(tree(*scene), whole_tree());
  EXPECT_EQ(journal(),
            (std::vector<std::string>{"R1:wake", "R1:enable", "inner:wake", "inner:enable"}));
  journal().clear();
  // This is the frame that would have built the parts. It must find nothing left to build, and
  // only start and step what the call made.
  frames(*scene, 1);
  EXPECT_EQ(tree(*scene), whole_tree()) << "built once";
  EXPECT_EQ(journal(), (std::vector<std::string>{"R1:start", "inner:start", "first:step", "R1:step",
                                                 "inner:step"}));
}

struct RefusedCase {
  const char* name;
  std::string main;  // the main file's text; "part.json" holds the part below
  std::string part;
  std::string message;  // the refusal holds this
  bool at_load;         // refused at the load in either way; else when the later part is built
};

// LaterPartsTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LaterPartsRefusalTest : public LaterPartsTest,
                              public ::testing::WithParamInterface<RefusedCase> {};

// The argument is pasted between the braces of "fields", so it is written as bare members such as
// "target": "room", and an empty one gives {}. "first" carries a Probe and no Recorder because it
// lives through the first frame before a later part is refused, and the journal must still be
// empty then.
std::string later_child(const std::string& eager_fields = "") {
  return R"({"root": {"name": "C", "children": [{"name": "first", "behaviours": [{"type": "Probe",
    "fields": {)" +
         eager_fields + R"(}}]}, {"include": "part.json", "later": true}]}})";
}

TEST_P(LaterPartsRefusalTest, IsOneLoadErrorNamingTheFileNodeAndField) {
  const RefusedCase& c = GetParam();
  write("main.json", c.main);
  write("part.json", c.part);
  // Each case is loaded in both ways from the same files; only the moment of the refusal may
  // differ, not its text.
  for (LaterParts when : {LaterParts::with_the_rest, LaterParts::after_first_frame}) {
    SCOPED_TRACE(when == LaterParts::with_the_rest ? "with the rest" : "after the first frame");
    journal().clear();
    // Stays in place if nothing is thrown, so the failed search for the message prints it.
    std::string got = "(no refusal)";
    // Cleared only once load_scene has returned, so a throw from the load leaves it true and a
    // throw from the frames finds it false.
    bool at_load = true;
    try {
      auto scene = load_scene(main_file(), platform(), registry(), when);
      at_load = false;
      // Later parts are built when the second frame begins, so a single frame would not reach a
      // fault in them.
      frames(*scene, 2);
    } catch (const LoadError& e) {
      got = e.what();
    }
    EXPECT_NE(got.find(c.message), std::string::npos) << got;
    // For FaultInTheLaterFile, c.at_load is false: with the rest the right side is still true,
    // since the part is built inside the load; after the first frame it is false, and the refusal
    // must come from frames().
    EXPECT_EQ(at_load, c.at_load || when == LaterParts::with_the_rest) << got;
    EXPECT_TRUE(journal().empty()) << "a refused part runs no hook";
  }
}

// A bad key, a missing file or a name reaching into a later part is refused at the load in both
// ways. Faults inside part.json, even text that is not JSON, come out when the part is built.
INSTANTIATE_TEST_SUITE_P(
    Scenes, LaterPartsRefusalTest,
    ::testing::Values(
        RefusedCase{"TheRestNamesANodeOfALaterPart", later_child(R"("target": "room")"),
                    R"({"name": "room"})",
                    "main.json: node 'C/first', behaviour 'Probe', field 'target': no node at "
                    "path 'room' (nodes of a part included \"later\" cannot be named from "
                    "outside it)",
                    true},
        RefusedCase{
            "FaultInTheLaterFile", later_child(),
            R"({"name": "room", "behaviours": [{"type": "Probe", "fields": {"flag": 105}}]})",
            "part.json: node 'C/room', behaviour 'Probe', field 'flag': flag number 105 is "
            "outside 1 to 104",
            false},
        RefusedCase{
            "LaterFileMissing",
            R"({"root": {"name": "C", "children": [{"include": "gone.json", "later": true}]}})", "",
            "field 'include': asset file 'gone.json' does not exist", true},
        RefusedCase{"LaterFileIsNoScene", later_child(), R"({"name": )",
                    "part.json: node 'C/(unnamed)', field 'name': not valid JSON", false},
        RefusedCase{
            "LaterIsNotTrueOrFalse",
            R"({"root": {"name": "C", "children": [{"include": "part.json", "later": 1}]}})",
            R"({"name": "room"})", "main.json: node 'C', field 'later': expected true or false",
            true},
        RefusedCase{
            "IncludeWithAnotherKey",
            R"({"root": {"name": "C", "children": [{"include": "part.json", "soon": true}]}})",
            R"({"name": "room"})", "an include is {\"include\": \"file\"}", true}),
    test_support::CaseName());

}  // namespace
}  // namespace corvina::testing
