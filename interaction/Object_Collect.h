#pragma once
// A collectable on a node named "obj" followed by its item number. A tap takes it into the
// inventory bar: the object leaves the scene and a copy of its picture flies from the tap to
// the top of the bar, where the bar makes a slot for it. Taking some objects also uses up an
// inventory item. An object marked as coming from outside pops in the first time it shows.

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/type_builder.h"

namespace corvina {

class Global;

class Object_Collect : public Behaviour {
  CORVINA_BEHAVIOUR(Object_Collect);

 public:
  /// The world point under the pointer at the collecting tap, where the flight starts.
  Vec3 target;
  /// Pops in with a short effect the first time it becomes active, once per game.
  bool object_outside = false;
  /// The inventory item that taking this object uses up; 0 for none.
  int iobj_remove = 0;

  void wake() override;
  /// Removes an object taken before; plays the pop-in of an outside object once.
  void start() override;
  /// Collects the object.
  void on_pointer_down() override;

  /// Uses up the item `iobj_remove`; scheduled 1 s after a tap that uses one up.
  void remove_obj_fn();

  /// The item number the node name carries ("obj12" is 12).
  int number() const;
  /// Whether taking the object uses up its `iobj_remove` item, by the game's rule: in this
  /// game items 16 and 26 are used up only once objects 18 and 30 respectively are taken.
  bool uses_item() const;
  /// Puts the class-wide state back as in a fresh process.
  static void reset_class_state();

 private:
  void pop_in(int n);

  static inline BehaviourRef<corvina::Global> Global;
};

}  // namespace corvina
