#include "engine_fixture.h"

#include "engine/scene_loader.h"

namespace corvina::testing {

std::vector<std::string>& journal() {
  static std::vector<std::string> lines;
  return lines;
}

void Recorder::describe(TypeBuilder<Recorder>& type) {
  type.field("label", &Recorder::label);
  type.method("fire", &Recorder::fire);
}
CORVINA_DEFINE_BEHAVIOUR(Recorder)

void Probe::describe(TypeBuilder<Probe>& type) {
  type.field("number", &Probe::number);
  type.flag_field("flag", &Probe::flag);
  type.field("amount", &Probe::amount);
  type.field("on", &Probe::on);
  type.field("text", &Probe::text);
  type.field("where", &Probe::where);
  type.field("target", &Probe::target);
  type.field("partner", &Probe::partner);
  type.flag_field("flags", &Probe::flags);
  type.field("targets", &Probe::targets);
  type.field("picture", &Probe::picture);
  type.field("entries", &Probe::entries);
  type.method("ping", &Probe::ping);
}
CORVINA_DEFINE_BEHAVIOUR(Probe)

EngineTest::EngineTest() {
  platform_ = std::make_unique<HeadlessPlatform>(PlatformKind::desktop, data_.path(), 7);
  registry_.add<Recorder>();
  registry_.add<Probe>();
  journal().clear();
}

std::string EngineTest::refusal(const std::string& text) {
  try {
    load_scene_text(text, fixtures() / "bad.json", platform(), registry());
  } catch (const LoadError& e) {
    return e.what();
  }
  return "(loaded)";
}

void EngineTest::frames(Scene& scene, int count) {
  for (int i = 0; i < count; ++i) scene.step(1.0f / 60.0f);
}

}  // namespace corvina::testing
