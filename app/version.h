#pragma once
// The game's version, set once in CMakeLists.txt (project VERSION).

#include "corvina_version.h"

namespace corvina {

/// What `corvina --version` prints and the first line of every run's log.
inline constexpr const char* kVersionLine = "Corvina " CORVINA_VERSION;

}  // namespace corvina
