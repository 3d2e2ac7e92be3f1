#include "engine/tween/tween.h"

#include "engine/tween/property_tween.h"
#include "engine/tween/registry.h"
#include "engine/tween/sequence_core.h"

namespace corvina {

using tween_internal::Playable;

bool TweenHandle::active() const {
  return playable_ && playable_->state() != Playable::State::killed;
}

bool TweenHandle::complete() const {
  return playable_ && playable_->state() == Playable::State::complete;
}

bool TweenHandle::playing() const {
  return playable_ && playable_->state() == Playable::State::running;
}

float TweenHandle::elapsed() const {
  return playable_ ? static_cast<float>(playable_->elapsed()) : 0.0f;
}

void TweenHandle::kill(bool complete) {
  if (!playable_) return;
  if (complete) playable_->complete_now();
  playable_->kill();
}

void TweenHandle::restart() {
  if (!playable_ || playable_->state() == Playable::State::killed) return;
  playable_->rewind();
  if (auto registry = playable_->registry().lock()) registry->enlist(playable_);
}

void TweenHandle::set_delay(float seconds) {
  if (playable_) playable_->set_delay(seconds);
}

void TweenHandle::set_loops(int count, LoopType type) {
  if (playable_) playable_->set_loops(count, type);
}

void TweenHandle::set_auto_kill(bool auto_kill) {
  if (playable_) playable_->set_auto_kill(auto_kill);
}

void TweenHandle::set_on_complete(std::function<void()> fn) {
  if (playable_) playable_->set_on_complete(std::move(fn));
}

Tween::Tween(std::shared_ptr<tween_internal::PropertyTween> tween)
    : TweenSettings<Tween>(std::move(tween)) {}

tween_internal::PropertyTween& Tween::core() const {
  // Only the manager makes non-empty Tweens, always around a PropertyTween.
  return static_cast<tween_internal::PropertyTween&>(*playable_);
}

Tween& Tween::ease(Ease ease) {
  if (playable_) core().set_ease(ease);
  return *this;
}

Tween& Tween::snapping(bool snapping) {
  if (playable_) core().set_snapping(snapping);
  return *this;
}

Sequence::Sequence(std::shared_ptr<tween_internal::SequenceCore> sequence)
    : TweenSettings<Sequence>(std::move(sequence)) {}

tween_internal::SequenceCore* Sequence::core() const {
  return static_cast<tween_internal::SequenceCore*>(playable_.get());
}

Sequence& Sequence::append(const TweenHandle& t) {
  if (core()) core()->insert(core()->pass_duration(), t.playable_);
  return *this;
}

Sequence& Sequence::join(const TweenHandle& t) {
  if (core()) core()->insert(core()->last_start(), t.playable_);
  return *this;
}

Sequence& Sequence::insert(float time, const TweenHandle& t) {
  if (core()) core()->insert(time, t.playable_);
  return *this;
}

Sequence& Sequence::append_callback(std::function<void()> fn) {
  if (core()) core()->insert_callback(core()->pass_duration(), std::move(fn));
  return *this;
}

Sequence& Sequence::insert_callback(float time, std::function<void()> fn) {
  if (core()) core()->insert_callback(time, std::move(fn));
  return *this;
}

Sequence& Sequence::append_interval(float seconds) {
  if (core() && seconds > 0) core()->extend_to(core()->pass_duration() + seconds);
  return *this;
}

float Sequence::duration() const {
  return core() ? static_cast<float>(core()->pass_duration()) : 0.0f;
}

}  // namespace corvina
