#pragma once
// A desktop window for the benchmarks that draw: the SDL platform made with the renderer a
// benchmark names, or the benchmark skipped, with the reason, where that renderer cannot be had.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sdl_window.h"

namespace corvina::bench {

/// The platform of `options` drawing with `renderer` (SDL's name: "software", "opengl"); null
/// once the benchmark has been skipped.
inline std::unique_ptr<SdlPlatform> open_window(benchmark::State& state, const char* renderer,
                                                const SdlPlatformOptions& options) {
  setenv("SDL_RENDER_DRIVER", renderer, 1);
  std::unique_ptr<SdlPlatform> platform;
  try {
    platform = std::make_unique<SdlPlatform>(options);
  } catch (const std::exception& e) {
    unsetenv("SDL_RENDER_DRIVER");
    state.SkipWithError(e.what());
    return nullptr;
  }
  unsetenv("SDL_RENDER_DRIVER");
  if (platform->window().renderer_name() != renderer) {
    state.SkipWithError(("no " + std::string(renderer) + " renderer here").c_str());
    return nullptr;
  }
  return platform;
}

}  // namespace corvina::bench
