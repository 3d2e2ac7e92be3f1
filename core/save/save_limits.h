#pragma once

#include <cstddef>

namespace corvina {

/// The largest save file the game reads back. A save is about a kilobyte; a file far larger is
/// not one of ours and is not read into memory, so the writer refuses to make one: a save the
/// next start would only move aside as damaged must never replace a good one.
inline constexpr std::size_t kLargestSaveBytes = std::size_t{1} << 20;

}  // namespace corvina
