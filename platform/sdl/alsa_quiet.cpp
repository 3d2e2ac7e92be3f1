#include "platform/sdl/alsa_quiet.h"

#include <dlfcn.h>

namespace corvina {

namespace {

// The shape of ALSA's snd_lib_error_handler_t, declared here rather than taken from ALSA's
// headers, which the build does not need otherwise.
extern "C" {
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                                  const char* fmt, ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler handler);
void corvina_quiet_alsa_error(const char*, int, const char*, int, const char*, ...) {}
}

}  // namespace

void silence_alsa_errors() {
  // Kept open for the whole run: the handler must stay where ALSA can call it.
  void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!alsa) return;
  if (auto set = reinterpret_cast<AlsaSetErrorHandler>(::dlsym(alsa, "snd_lib_error_set_handler")))
    set(&corvina_quiet_alsa_error);
}

}  // namespace corvina
