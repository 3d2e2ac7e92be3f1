#pragma once
// The close-up views of the rooms: the views "zoom<n>" under the controller's `zoom_container`,
// shown over the room with the container's backdrop "bg" and its close button "zoom_close".
// Opening and closing one happen here only, whoever asks: its hotspot (Zoom_Touch), the close
// button (Click_fun) or the puzzle solved in it (Zoom_Touch::hide_show_fun). Inner views, which
// open over a close-up or a room, are the bar's.

#include <functional>

namespace corvina {

class Global;
class Node;

/// Marks close-up `number` open (`Global::zoom`, `Global::current_zoom`), hides the room on show
/// and the bar's arrows, and shows the backdrop, which `fit_backdrop` is given to scale before
/// the close button and the view come on.
void open_close_up(Global& global, int number, const std::function<void(Node&)>& fit_backdrop);

/// Marks no close-up open, shows the room again and hides the open close-up, the backdrop, the
/// close button and the inner views' backdrop "ibg". Nothing else changes: the caller shows what
/// a solved puzzle leaves behind.
void close_close_up(Global& global);

}  // namespace corvina
