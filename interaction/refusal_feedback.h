#pragma once
// "Not like this": a tap on something locked or not usable yet, a drop of an item where it
// does not belong, and a wrong answer each answer with "wrong_clk_snd" and one short sign that
// is the same for the same kind of refusal everywhere: the refusal sign ("refusal_sign", a
// RefusalSign) pops up over the place for a moment with the kind's picture (a lock, a crossed
// circle, a cross), and the thing itself wobbles a little (its "panel" child, the look, where
// it has one, so its collider stays put). Nothing else changes: no flag, no save, no input
// gate, no log line. A scene switches it off with Custom_Script's `refusal_feedback`.

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/parts.h"
#include "engine/type_builder.h"

namespace corvina {

class Global;
class Node;

enum class Refusal {
  locked,        ///< Tapped, but locked or not usable yet.
  does_not_fit,  ///< An item dropped where it does not belong.
  wrong_answer,  ///< A puzzle's answer that is not right.
};

/// Plays the refusal of that kind on `thing`, unless the scene's Custom_Script switched it off.
void refuse(Global& global, Node& thing, Refusal kind);
/// The same for a place that is no node of its own (an item dropped on a room's bare wall):
/// the sound and the sign at that world point; nothing wobbles.
void refuse_at(Global& global, Vec3 world_point, Refusal kind);
/// The sign alone, over `thing`: for a refusal that plays its own sound and shake (a puzzle's
/// refused move). Off where the scene switched the refusal feedback off.
void show_refusal_sign(Global& global, Node& thing, Refusal kind);
/// A locked thing's refusal (the older name of `refuse(global, thing, Refusal::locked)`).
void refuse_with_wobble(Global& global, Node& thing);

/// On a thing that is locked for good, drawn as part of something that opens (the desk's lower
/// drawer): a tap gives the locked refusal, so it never looks like a tap that went unseen.
class Locked_thing : public Behaviour {
  CORVINA_BEHAVIOUR(Locked_thing);

 public:
  void wake() override;
  void on_pointer_down() override;

 private:
  Global* global_ = nullptr;
};

/// The refusal sign: one picture over the refused place, popping up and fading within
/// `kSeconds`. Its node stays active; the sprite is drawn only while a sign shows.
class RefusalSign : public Behaviour {
  CORVINA_BEHAVIOUR(RefusalSign);

 public:
  static constexpr float kSeconds = 0.8f;
  /// How far above the refused thing's top the sign's centre sits, in design pixels.
  static constexpr float kAbove = 22.0f;

  /// The pictures of each kind.
  Texture locked;
  Texture does_not_fit;
  Texture wrong_answer;

  void start() override;
  void frame_step() override;
  /// Shows the kind's picture centred at the world point.
  void show(Refusal kind, Vec3 world_point);
  bool showing() const { return left_ > 0; }
  Refusal kind() const { return kind_; }

 private:
  float left_ = 0;
  Refusal kind_ = Refusal::locked;
  Color color_;
};

/// The wobble itself: a few fading sideways swings about where the node rested when the first
/// one began; a refusal during a wobble starts it again from that same rest, so taps never make
/// it drift. Added to the node at run time; it removes nothing and stays idle afterwards.
class Wobble : public Behaviour {
  CORVINA_BEHAVIOUR(Wobble);

 public:
  static constexpr float kSeconds = 0.3f;
  /// Half the swing, in the node's local units (design pixels for a room's things).
  static constexpr float kAmplitude = 4.0f;

  void restart();
  void frame_step() override;
  bool wobbling() const { return left_ > 0; }
  Vec3 rest() const { return rest_; }

 private:
  Vec3 rest_;
  float left_ = 0;
};

}  // namespace corvina
