#include "app/desktop_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "app/data_folder.h"
#include "engine/text_concat.h"

namespace corvina {

namespace {

namespace fs = std::filesystem;

struct Loaded {
  const DesktopModule* module = nullptr;
  std::string error;
};

Loaded open_module() {
  Loaded out;
  const fs::path exe = executable_path();
  if (exe.empty()) {
    out.error = "cannot find the running executable (/proc/self/exe)";
    return out;
  }
  void* handle = nullptr;
  fs::path file;
  std::string failures;
  for (const fs::path& place : desktop_module_places(exe, kDesktopModuleFile)) {
    std::error_code ec;
    if (!fs::exists(place, ec)) {
      failures += concat(failures.empty() ? "" : "; ", place.string(), " does not exist");
      continue;
    }
    file = place;
    // Local: the module's own symbols stay out of the way of anything opened later.
    handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle) break;
    failures += concat(failures.empty() ? "" : "; ", dlerror());
  }
  if (!handle) {
    out.error = concat("cannot open the desktop front end: ", failures);
    return out;
  }
  using Entry = const DesktopModule* (*)();
  auto entry = reinterpret_cast<Entry>(dlsym(handle, kDesktopModuleEntry));
  if (!entry) {
    out.error = file.string() + " has no " + kDesktopModuleEntry;
    return out;
  }
  out.module = entry();
  return out;
}

}  // namespace

const DesktopModule* desktop_module(std::string& error) {
  // The handle is never closed: SDL registers exit handlers and threads that outlive any
  // point at which closing would be safe.
  static const Loaded loaded = open_module();
  if (!loaded.module) error = loaded.error;
  return loaded.module;
}

}  // namespace corvina
