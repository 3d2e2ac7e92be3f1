#pragma once
// Behaviours and a small world for the engine's own tests: a Recorder that writes every hook
// it receives into a shared journal, and a Probe with one field of every kind a scene can set.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "corvina_paths.h"
#include "engine/behaviour_registry.h"
#include "engine/scene.h"
#include "engine/type_builder.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/temp_folder.h"

namespace corvina::testing {

/// Every hook call as "name:hook", in the order the scene made them.
std::vector<std::string>& journal();

class Recorder : public Behaviour {
  CORVINA_BEHAVIOUR(Recorder);

 public:
  std::string label;
  int fired = 0;
  std::vector<std::string> others;  // overlap partners, "+name" on enter, "-name" on exit

  void wake() override { note("wake"); }
  void on_enable() override { note("enable"); }
  void start() override { note("start"); }
  void frame_step() override { note("step"); }
  void on_disable() override { note("disable"); }
  void on_destroy() override { note("destroy"); }
  void on_pointer_down() override { note("down"); }
  void on_pointer_drag() override { note("drag"); }
  void on_pointer_up() override { note("up"); }
  void on_pointer_enter() override { note("enter"); }
  void on_pointer_exit() override { note("exit"); }
  void on_trigger_enter(Node& other) override { others.push_back("+" + other.name()); }
  void on_trigger_exit(Node& other) override { others.push_back("-" + other.name()); }
  void fire() {
    ++fired;
    note("fire");
  }

 private:
  void note(const char* hook) {
    journal().push_back((label.empty() ? node().name() : label) + ":" + hook);
  }
};

struct ProbeEntry {
  std::string name;
  float volume = 1;
  Texture picture;
  static void describe_record(RecordBuilder<ProbeEntry>& r) {
    r.field("name", &ProbeEntry::name);
    r.field("volume", &ProbeEntry::volume);
    r.field("picture", &ProbeEntry::picture);
  }
};

class Probe : public Behaviour {
  CORVINA_BEHAVIOUR(Probe);

 public:
  int number = 0;
  int flag = 0;
  float amount = 0;
  bool on = false;
  std::string text;
  Vec3 where;
  NodeRef target;
  BehaviourRef<Probe> partner;
  std::vector<int> flags;
  std::vector<NodeRef> targets;
  Texture picture;
  std::vector<ProbeEntry> entries;
  int calls = 0;
  void ping() { ++calls; }
};

/// A headless platform with a fresh data folder that is removed again.
class EngineTest {
 public:
  EngineTest();
  HeadlessPlatform& platform() { return *platform_; }
  const BehaviourRegistry& registry() const { return registry_; }
  /// Steps the scene by whole frames of 1/60 s.
  static void frames(Scene& scene, int count);
  static std::filesystem::path fixtures() {
    return std::filesystem::path(CORVINA_TEST_DIR) / "engine/fixtures";
  }
  /// The load error that scene text gets, named as fixtures()/bad.json; "(loaded)" when the
  /// loader takes it.
  std::string refusal(const std::string& text);

 private:
  test_support::TempFolder data_{"corvina-engine"};
  std::unique_ptr<HeadlessPlatform> platform_;
  BehaviourRegistry registry_;
};

/// A started scene with one Recorder, on node "root/n".
class OneRecorderTest : public ::testing::Test, public EngineTest {
 protected:
  Scene scene{platform()};
  Node& root = scene.create_node("root", nullptr);
  Node& node = scene.create_node("n", &root);
  Recorder& rec = node.add_behaviour<Recorder>();

  void SetUp() override { scene.begin(); }
};

}  // namespace corvina::testing
