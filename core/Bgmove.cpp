#include "core/Bgmove.h"

#include <charconv>
#include <string>

#include "core/global.h"
#include "engine/node.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "engine/tween/tweens.h"

namespace corvina {

void Bgmove::describe(TypeBuilder<Bgmove>& type) {
  type.method("clk_enab_fun", &Bgmove::clk_enab_fun);
}
CORVINA_DEFINE_BEHAVIOUR(Bgmove)

void Bgmove::reset_class_state() {
  Global = nullptr;
  temp_bgscale = {0, 0, 0};
  bgmove_enable = 0;
}

void Bgmove::start() {
  Global = Global::find(node());
  if (!target_room())
    scene().platform().log(
        "room-change node '" + node().path() +
        "' carries no room number from its fourth character on; it does nothing");
  // Arrows draw above the room they lie on.
  if (node().name().find("arw") != std::string::npos && node().sprite())
    node().sprite()->sorting_order = 301;
}

bool Bgmove::under_number_lock() const {
  // The number lock is looked up by its type name, so room changes need nothing of the puzzles.
  const Node* parent = node().parent();
  if (!parent) return false;
  for (const auto& b : parent->behaviours())
    if (b->type().name == "NumberLock") return true;
  return false;
}

std::optional<int> Bgmove::target_from_name(std::string_view name) {
  const std::string_view digits = name.size() > 3 ? name.substr(3) : std::string_view();
  int n = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
    return std::nullopt;
  return n;
}

std::optional<int> Bgmove::target_room() const {
  const std::string& name = node().name();
  if (name == "left_arw") return Global::left_bg_num;
  if (name == "right_arw") return Global::right_bg_num;
  return target_from_name(name);
}

void Bgmove::on_pointer_down() {
  if (bgmove_enable != 0 || !Global::mouse_enabled) return;
  temp_bgscale = node().local_scale();
  bgmove_enable = 1;
  if (!under_number_lock()) {
    const Vec3 s = node().local_scale();
    tween::scale(node(), Vec3{s.x * 90 / 100, s.y * 90 / 100, s.z}, 0.1f);
  }
}

void Bgmove::cancel_press() {
  if (!under_number_lock()) tween::scale(node(), temp_bgscale, 0.1f);
  bgmove_enable = 0;
}

void Bgmove::on_pointer_up() {
  if (bgmove_enable != 1 || !Global) return;
  // The input gate closed while the node was held: no room change, but the press ends, or the
  // shared state would stay "pressed" and no room-change node would ever answer again.
  if (!Global::mouse_enabled) {
    cancel_press();
    return;
  }
  // A node without a room number (logged at start) leaves the room as it is and lets the next
  // press in, rather than stopping the game.
  const std::optional<int> target = target_room();
  if (!target) {
    cancel_press();
    return;
  }
  Global::mouse_enabled = false;
  bgmove_enable = 2;
  if (!under_number_lock()) tween::scale(node(), temp_bgscale, 0.1f);
  Node* canvas = Global->Canvas ? Global->Canvas.get() : &Global->node();
  if (Node* room = canvas->find_numbered("Bg", Global::current_bg)) room->set_active(false);
  Global::current_bg = *target;
  Global->Play_Sound("Bgmove_snd");
  if (Node* room = canvas->find_numbered("Bg", Global::current_bg)) room->set_active(true);
  Global->invoke("mouse_enab_fun", 0.1f);
  invoke("clk_enab_fun", 0.1f);
}

void Bgmove::clk_enab_fun() {
  bgmove_enable = 0;
}

}  // namespace corvina
