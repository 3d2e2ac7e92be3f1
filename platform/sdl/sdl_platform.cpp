#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include <cstdlib>
#include <iostream>

#include "engine/camera.h"
#include "engine/log_text.h"
#include "platform/game_files.h"
#include "platform/sdl/cursor_set.h"
#include "platform/sdl/desktop_page.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_video.h"
#include "platform/sdl/sdl_window.h"

namespace corvina {

namespace {

namespace fs = std::filesystem;

constexpr Vec2 kDesign{Camera::kDesignWidth, Camera::kDesignHeight};

fs::path user_data_folder() {
  if (char* pref = SDL_GetPrefPath("", "corvina")) {
    fs::path folder(pref);
    SDL_free(pref);
    return folder;
  }
  // SDL found no home for it; follow the same convention by hand.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "corvina";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".local" / "share" / "corvina";
  return fs::current_path() / "corvina-data";
}

// The largest of a few friendly multiples of the design size that leaves room on the display.
Vec2 fitting_window_size() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kDesign;
  for (float scale : {2.0f, 1.5f}) {
    if (kDesign.x * scale <= usable.w * 0.9f && kDesign.y * scale <= usable.h * 0.9f)
      return kDesign * scale;
  }
  return kDesign;
}

}  // namespace

SdlPlatform::SdlPlatform(SdlPlatformOptions options)
    : options_(std::move(options)),
      random_(options_.seed ? *options_.seed : std::random_device{}()) {
  data_folder_ = options_.data_folder.empty() ? user_data_folder() : options_.data_folder;
  fs::create_directories(data_folder_);
  video_ = std::make_unique<VideoSubsystem>(options_.headless);
  Vec2 size = options_.window_size;
  if (size.x <= 0 || size.y <= 0) size = options_.headless ? kDesign : fitting_window_size();
  window_ = std::make_unique<SdlWindow>("Corvina", size, kDesign);
  if (std::string why; !options_.headless && !window_->set_icon(game_icon_file(), why))
    log_warning("window: no icon (" + why + ")");
  // A window opens the sound device after its first frame is on screen (open_audio).
  audio_ = std::make_unique<SdlAudio>([this](std::string_view line) { log(line); },
                                      [this](std::string_view line) { log_warning(line); },
                                      /*open_now=*/options_.headless);
  cursors_ = std::make_unique<CursorSet>([this](std::string_view line) { log_warning(line); });
  page_ = std::make_unique<DesktopPage>([this](std::string_view line) { log(line); },
                                        [this](std::string_view address) { open_url(address); });
}

// Members go in reverse order: cursors and sound before the window, the window before video.
SdlPlatform::~SdlPlatform() = default;

Vec2 SdlPlatform::screen_size() const {
  return kDesign;
}

int SdlPlatform::random_int(int min, int max) {
  if (max <= min) return min;
  return std::uniform_int_distribution<int>(min, max - 1)(random_);
}

void SdlPlatform::open_url(std::string_view address) {
  log("open url: " + loggable(address, kLoggedAddressLength));
  if (options_.headless) return;  // nobody is there to look at a browser
  if (SDL_OpenURL(std::string(address).c_str()) != 0)
    log_warning("cannot open " + std::string(address) + ": " + SDL_GetError());
}

bool SdlPlatform::fullscreen() const {
  return window_->fullscreen();
}

void SdlPlatform::set_fullscreen(bool on) {
  if (window_->fullscreen() != on) window_->toggle_fullscreen();
}

void SdlPlatform::log(std::string_view line) {
  if (options_.log_sink) {
    options_.log_sink(line);
    return;
  }
  // Flushed per line so that the log interleaves correctly with anything else on the terminal.
  std::cout << line << std::endl;
}

void SdlPlatform::log_warning(std::string_view line) {
  log("Warning: " + std::string(line));
}

void SdlPlatform::set_cursor(const Texture& image, Vec2 hot_spot, CursorMode mode) {
  cursor_ = {image, hot_spot, mode};
  const bool software = mode == CursorMode::force_software && !image.empty();
  CursorSet::set_system_pointer_visible(!software);
  if (!software) cursors_->show(image, hot_spot);
}

AudioService& SdlPlatform::audio() {
  return *audio_;
}

HostingPage& SdlPlatform::hosting_page() {
  return *page_;
}

ScreenGrabber& SdlPlatform::screen_grabber() {
  return grabber_ ? *grabber_ : simulated_.screen_grabber;
}

}  // namespace corvina
