#include "interaction/close_up.h"

#include "core/global.h"
#include "engine/node.h"
#include "interaction/scene_lookup.h"

namespace corvina {

void open_close_up(Global& global, int number, const std::function<void(Node&)>& fit_backdrop) {
  Global::zoom = true;
  Global::current_zoom = number;
  Node& canvas = canvas_of(global);
  if (Node* room = canvas.find_numbered("Bg", Global::current_bg)) room->set_active(false);
  set_active_at(&canvas, "inventory/left_arw", false);
  set_active_at(&canvas, "inventory/right_arw", false);
  Node* container = global.zoom_container.get();
  if (!container) return;
  if (Node* backdrop = container->find_child("bg")) {
    backdrop->set_active(true);
    if (fit_backdrop) fit_backdrop(*backdrop);
  }
  set_active_at(container, "zoom_close", true);
  if (Node* view = container->find_numbered("zoom", number)) view->set_active(true);
}

void close_close_up(Global& global) {
  // Cleared first: the controller shows the close button, each frame, while a view is open.
  Global::zoom = false;
  if (Node* room = canvas_of(global).find_numbered("Bg", Global::current_bg))
    room->set_active(true);
  Node* container = global.zoom_container.get();
  if (!container) return;
  set_active_at(container, "bg", false);
  set_active_at(container, "zoom_close", false);
  if (Node* view = container->find_numbered("zoom", Global::current_zoom)) view->set_active(false);
  set_active_at(container, "ibg", false);
}

}  // namespace corvina
