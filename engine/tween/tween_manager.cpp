#include "engine/tween/tween_manager.h"

#include <algorithm>

#include "engine/tween/property_tween.h"
#include "engine/tween/registry.h"
#include "engine/tween/sequence_core.h"

namespace corvina {

using tween_internal::Playable;
using tween_internal::ValueTrack;

namespace {

bool steps_on(const Playable& p) {
  return p.state() == Playable::State::running && !p.in_sequence();
}

}  // namespace

TweenManager::TweenManager(uint32_t seed)
    : registry_(std::make_shared<tween_internal::Registry>()), random_(seed) {}

TweenManager::~TweenManager() = default;

void TweenManager::step(float dt) {
  auto& reg = *registry_;
  for (auto& p : reg.incoming) {
    if (p->in_sequence())
      p->set_listed(false);  // taken over by a sequence before it ever stepped
    else
      reg.running.push_back(std::move(p));
  }
  reg.incoming.clear();
  // Tweens made by callbacks go to `incoming`, so this list keeps its size while it is walked.
  const size_t count = reg.running.size();
  for (size_t i = 0; i < count; ++i) {
    Playable& p = *reg.running[i];
    if (steps_on(p)) p.advance(dt);
  }
  std::erase_if(reg.running, [](const std::shared_ptr<Playable>& p) {
    if (steps_on(*p)) return false;
    // A sequence's part answers to the sequence only: its own auto-kill does not apply.
    if (!p->in_sequence() && p->state() == Playable::State::complete && p->auto_kill()) p->kill();
    p->set_listed(false);
    return true;
  });
}

int TweenManager::running() const {
  int n = 0;
  for (const auto* list : {&registry_->running, &registry_->incoming})
    for (const auto& p : *list)
      if (steps_on(*p) && !p->target_lost()) ++n;
  return n;
}

void TweenManager::kill(const Node& node, bool complete) {
  // A copy: completing a tween runs its callbacks, which may make new tweens.
  std::vector<std::shared_ptr<Playable>> listed = registry_->running;
  listed.insert(listed.end(), registry_->incoming.begin(), registry_->incoming.end());
  for (const auto& p : listed)
    if (!p->in_sequence()) p->kill_targeting(node, complete);
}

void TweenManager::kill_all() {
  for (const auto* list : {&registry_->running, &registry_->incoming})
    for (const auto& p : *list)
      if (!p->in_sequence()) p->kill();
}

Tween TweenManager::to(std::function<float()> get, std::function<void(float)> set, float end,
                       float duration) {
  return add(std::make_unique<ValueTrack<float>>(
                 [get = std::move(get)](float& v) {
                   v = get();
                   return true;
                 },
                 [set = std::move(set)](const float& v) {
                   set(v);
                   return true;
                 },
                 end),
             duration);
}

Tween TweenManager::to(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                       float duration) {
  return add(std::make_unique<ValueTrack<Vec3>>(
                 [get = std::move(get)](Vec3& v) {
                   v = get();
                   return true;
                 },
                 [set = std::move(set)](const Vec3& v) {
                   set(v);
                   return true;
                 },
                 end),
             duration);
}

Sequence TweenManager::sequence() {
  auto core = std::make_shared<tween_internal::SequenceCore>();
  core->set_registry(registry_);
  registry_->enlist(core);
  return Sequence(std::move(core));
}

Tween TweenManager::add(std::unique_ptr<tween_internal::Track> track, float duration,
                        std::optional<NodeRef> target) {
  auto tween = std::make_shared<tween_internal::PropertyTween>(std::move(track), duration);
  if (target) tween->set_target(std::move(*target));
  tween->set_registry(registry_);
  registry_->enlist(tween);
  return Tween(std::move(tween));
}

}  // namespace corvina
