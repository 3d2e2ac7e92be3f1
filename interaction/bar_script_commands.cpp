#include "interaction/bar_script_commands.h"

#include <string>
#include <vector>

#include "core/global.h"
#include "core/script_commands.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/script_runner.h"
#include "interaction/bar_layout.h"
#include "interaction/box_add.h"
#include "interaction/refusal_feedback.h"

namespace corvina {

namespace {

using Args = const std::vector<std::string>&;
using Context = ScriptRunner::Context;

Node& item_picture(Context& cx, int item) {
  Global& g = script_controller(cx);
  const int i = Global::inv_arr.index_of(item);
  if (i < 0) throw ScriptFailure("item " + std::to_string(item) + " is not in the inventory");
  Node* boxes = g.Boxes.get();
  const std::vector<Node*> column = boxes ? box_add::slots(*boxes) : std::vector<Node*>();
  if (i >= static_cast<int>(column.size()))
    throw ScriptFailure("item " + std::to_string(item) + " has no slot in the bar yet");
  Node* picture = column[static_cast<size_t>(i)]->child(item);
  if (!picture || !picture->active_in_hierarchy())
    throw ScriptFailure("the bar's picture of item " + std::to_string(item) + " is not showing");
  return *picture;
}

// The screen point at the centre of the node's collider, where a player would put a finger.
Vec2 aim(Context& cx, Node& n) {
  if (!n.active_in_hierarchy()) throw ScriptFailure("node '" + n.path() + "' is not active");
  const BoxCollider2D* c = n.collider();
  if (!c) throw ScriptFailure("node '" + n.path() + "' has no collider to aim at");
  return cx.scene.camera().world_to_screen(
      n.world_transform().apply({c->offset.x, c->offset.y, 0}));
}

void pointer(Context& cx, PointerEvent::Kind kind, Vec2 at) {
  cx.scene.input().push_pointer({kind, at});
  cx.frames(1);
}

// Presses at `from`, moves to `to` over 12 frames and lets go there.
void drag(Context& cx, Vec2 from, Vec2 to) {
  pointer(cx, PointerEvent::Kind::press, from);
  constexpr int kSteps = 12;
  for (int i = 1; i <= kSteps; ++i)
    pointer(cx, PointerEvent::Kind::move, from + (to - from) * (static_cast<float>(i) / kSteps));
  pointer(cx, PointerEvent::Kind::release, to);
}

}  // namespace

void add_bar_script_commands(ScriptRunner& runner) {
  runner.add_command("expect bar-layout", 0, 0, [](Context& cx, Args) {
    std::string faults;
    for (const std::string& f : bar_layout_faults(script_controller(cx))) faults += "\n  " + f;
    if (!faults.empty()) throw ScriptFailure("the bar breaks its layout:" + faults);
  });
  runner.add_command("expect bar-scroll", 1, 1, [](Context& cx, Args a) {
    const int steps = bar_scroll_steps(script_controller(cx));
    if (steps != script_whole_number(a[0]))
      throw ScriptFailure("expected the bar " + a[0] + " scroll step(s) up, found " +
                          (steps < 0 ? std::string("it between steps") : std::to_string(steps)));
  });
  runner.add_command("tap item", 1, 1, [](Context& cx, Args a) {
    const Vec2 at = aim(cx, item_picture(cx, script_whole_number(a[0])));
    pointer(cx, PointerEvent::Kind::press, at);
    pointer(cx, PointerEvent::Kind::release, at);
  });
  runner.add_command("drag item", 2, 2, [](Context& cx, Args a) {
    drag(cx, aim(cx, item_picture(cx, script_whole_number(a[0]))), aim(cx, cx.node(a[1])));
  });
  runner.add_command("drag item-at", 3, 3, [](Context& cx, Args a) {
    const Vec2 to{static_cast<float>(script_whole_number(a[1])),
                  static_cast<float>(script_whole_number(a[2]))};
    drag(cx, aim(cx, item_picture(cx, script_whole_number(a[0]))), to);
  });
  runner.add_command("expect refusal-sign", 1, 1, [](Context& cx, Args a) {
    const RefusalSign* found_sign = cx.scene.find_active<RefusalSign>();
    if (!found_sign) throw ScriptFailure("the scene has no active RefusalSign");
    const RefusalSign& sign = *found_sign;
    const char* found = !sign.showing()                        ? "none"
                        : sign.kind() == Refusal::locked       ? "locked"
                        : sign.kind() == Refusal::does_not_fit ? "does-not-fit"
                                                               : "wrong-answer";
    if (a[0] != found)
      throw ScriptFailure("expected the refusal sign " + a[0] + ", found " + found);
  });
}

}  // namespace corvina
