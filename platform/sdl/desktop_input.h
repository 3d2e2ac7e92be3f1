#pragma once
// SDL events into the game's input. The renderer's logical size makes SDL report mouse
// positions in design pixels through the letterbox, and SDL turns touches into such mouse
// events too, so both reach the scene as pointer events in the camera's screen pixels.

union SDL_Event;

namespace corvina {

class Input;
class Scene;
class SdlPlatform;

/// What an event asks of the window rather than of the game.
enum class WindowRequest { none, close, toggle_fullscreen, redraw };

/// Hands one event to the input: the left mouse button (or a touch) as press and release,
/// mouse motion as a move, Escape (and a phone's back key) as the back key, Enter as confirm,
/// the up and down arrows as up and down, the left and right arrows as left and right, Tab and
/// Shift+Tab as next and previous, 1 to 9 (and the keypad's) as the number keys, Space held as
/// the highlight key. Returns what the
/// window must do: close for a quit request, toggle fullscreen for F11, redraw when what it
/// showed may be gone (uncovered, shown again, resized, the renderer's textures lost).
WindowRequest route_event(const SDL_Event& event, Input& input);

/// Takes every pending event: feeds the scene's input, asks the platform to quit when the
/// window is closed, toggles fullscreen on F11. True when the window must be drawn again
/// even if the scene looks the same.
bool pump_events(SdlPlatform& platform, Scene& scene);

}  // namespace corvina
