#pragma once
// Handles to tweens and sequences. A handle shares the tween with its manager (or sequence);
// keeping a handle keeps a finished tween around for restart(), dropping it stops nothing.
// A default-made handle refers to nothing; every call on it does nothing.

#include <functional>
#include <memory>

#include "engine/tween/ease.h"
#include "engine/tween/playable.h"

namespace corvina {

class TweenManager;

namespace tween_internal {
class PropertyTween;
class SequenceCore;
}  // namespace tween_internal

/// What tweens and sequences have in common: state queries, kill and restart.
class TweenHandle {
 public:
  TweenHandle() = default;

  /// Whether the handle refers to a tween at all.
  bool valid() const { return playable_ != nullptr; }
  /// True until the tween is killed: by kill(), by auto-kill when it completes, by its
  /// manager's kill_all() or kill(node), or because its node is gone. A complete tween kept by
  /// auto_kill(false) stays active.
  bool active() const;
  /// True once every pass has played (and again after a restart has played them).
  bool complete() const;
  /// Active and not complete: waiting out its delay or moving.
  bool playing() const;
  /// Seconds played since the delay ended, finished loops included.
  float elapsed() const;
  /// Stops the tween for good. With complete, it first jumps to its end values and runs
  /// on_complete (an endless tween ends its present pass; a sequence runs the callbacks it
  /// jumps over); without, it stays where it is and on_complete does not run.
  void kill(bool complete = false);
  /// Plays the tween again from the start, with the start values read when it first started,
  /// whether it is running or complete (kept by auto_kill(false)). No effect once killed.
  void restart();

 protected:
  explicit TweenHandle(std::shared_ptr<tween_internal::Playable> playable)
      : playable_(std::move(playable)) {}
  void set_delay(float seconds);
  void set_loops(int count, LoopType type);
  void set_auto_kill(bool auto_kill);
  void set_on_complete(std::function<void()> fn);

  std::shared_ptr<tween_internal::Playable> playable_;

  friend class Sequence;
};

/// The chainable settings of tweens and sequences. Set them before the tween starts (at its
/// manager's next step); a tween inside a sequence before it is added.
template <class Self>
class TweenSettings : public TweenHandle {
 public:
  /// Waits `seconds` before starting; the start values are read when the wait is over.
  Self& delay(float seconds) {
    set_delay(seconds);
    return self();
  }
  /// Plays `count` passes (-1: without end). With LoopType::yoyo every second pass plays
  /// backwards, so an even count ends on the start values. Leftover time of a pass goes into
  /// the next one.
  Self& loops(int count, LoopType type = LoopType::restart) {
    set_loops(count, type);
    return self();
  }
  /// true (the default): killed when complete. false: stays complete, can restart().
  Self& auto_kill(bool auto_kill) {
    set_auto_kill(auto_kill);
    return self();
  }
  /// Runs once when the last pass ends (not when killed without completing, nor when the node
  /// goes away). Inside a sequence it runs each time the sequence plays the tween to its end.
  Self& on_complete(std::function<void()> fn) {
    set_on_complete(std::move(fn));
    return self();
  }

 protected:
  using TweenHandle::TweenHandle;
  TweenSettings() = default;

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

/// A tween of one value (a position, scale, rotation, shake, material value or plain setter).
class Tween final : public TweenSettings<Tween> {
 public:
  Tween() = default;

  /// The easing curve of each pass; Ease::out_quad unless set (shakes: Ease::linear).
  Tween& ease(Ease ease);
  /// Rounds every value written to whole numbers (each axis of a vector).
  Tween& snapping(bool snapping = true);

 private:
  friend class TweenManager;
  explicit Tween(std::shared_ptr<tween_internal::PropertyTween> tween);
  tween_internal::PropertyTween& core() const;
};

/// Tweens, callbacks and gaps on one time line, played as one tween with its own loops,
/// auto-kill and on_complete. A tween added to a sequence is owned and stepped by the
/// sequence, not by its manager, and reads its start values when the sequence reaches it. Add
/// parts before the sequence starts (its manager's next step) and add only tweens that have
/// not started and are in no other sequence; anything else is ignored. Callbacks run each time
/// the sequence passes their time, in either direction.
class Sequence final : public TweenSettings<Sequence> {
 public:
  Sequence() = default;

  /// Adds t at the end of everything added so far.
  Sequence& append(const TweenHandle& t);
  /// Adds t to start together with the part added last.
  Sequence& join(const TweenHandle& t);
  /// Adds t to start at `time` seconds into the sequence.
  Sequence& insert(float time, const TweenHandle& t);
  /// Adds a call at the end of everything added so far.
  Sequence& append_callback(std::function<void()> fn);
  /// Adds a call at `time` seconds into the sequence.
  Sequence& insert_callback(float time, std::function<void()> fn);
  /// Adds a gap of `seconds` at the end.
  Sequence& append_interval(float seconds);
  /// The length of one pass as added so far.
  float duration() const;

 private:
  friend class TweenManager;
  explicit Sequence(std::shared_ptr<tween_internal::SequenceCore> sequence);
  tween_internal::SequenceCore* core() const;
};

}  // namespace corvina
