#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <stdexcept>

#include "platform/sdl/picture_surface.h"

namespace corvina {

namespace {

// Window managers show icons of 16 to 256 pixels.
constexpr int kLargestIcon = 256;

// Normal priority: SDL_FRAMEBUFFER_ACCELERATION from the environment still decides.
void no_gl_window_surface() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title, Vec2 size, Vec2 logical) {
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             static_cast<int>(size.x), static_cast<int>(size.y),
                             SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  if (!window_) throw std::runtime_error(std::string("cannot create a window: ") + SDL_GetError());
  // Scaled pictures are filtered, not blocky, whenever the window is not the design size.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // The software renderer draws into the window's surface. Unless told otherwise, SDL first
  // finds out whether a GL driver could back that surface, loading and starting GL to ask,
  // which took most of the time to the first frame; the surface the video driver offers
  // itself does the same job.
  const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (wanted && SDL_strcasecmp(wanted, "software") == 0) no_gl_window_surface();
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) {
    no_gl_window_surface();
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) {
    const std::string error = SDL_GetError();
    SDL_DestroyWindow(window_);
    throw std::runtime_error("cannot create a renderer: " + error);
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    renderer_name_ = info.name;
  }
  SDL_RenderSetLogicalSize(renderer_, static_cast<int>(logical.x), static_cast<int>(logical.y));
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetWindowMinimumSize(window_, static_cast<int>(logical.x / 2),
                           static_cast<int>(logical.y / 2));
}

SdlWindow::~SdlWindow() {
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

bool SdlWindow::set_icon(const std::filesystem::path& png, std::string& error) {
  const PictureSurface icon(png.string(), kLargestIcon);
  if (!icon.surface()) {
    error = png.string() + ": " + icon.error();
    return false;
  }
  // SDL keeps a copy of its own.
  SDL_SetWindowIcon(window_, icon.surface());
  return true;
}

void SdlWindow::show() {
  SDL_ShowWindow(window_);
}

void SdlWindow::hide() {
  SDL_HideWindow(window_);
}

void SdlWindow::toggle_fullscreen() {
  SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlWindow::fullscreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

}  // namespace corvina
