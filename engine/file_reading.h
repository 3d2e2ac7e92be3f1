#pragma once
// The one way the game reads a file that a player's machine holds (the settings, the save, the
// scene, its pictures): the kind and the size are checked on the open file before a byte is
// read, so a folder, a FIFO or a device in its place, or a file grown far past what it may hold,
// is refused at once instead of stopping, hanging or filling the memory.

#include <cstddef>
#include <filesystem>
#include <string>

namespace corvina {

struct FileRead {
  enum class Outcome { kRead, kMissing, kRefused };
  Outcome outcome = Outcome::kMissing;
  /// The whole content when read.
  std::string bytes;
  /// Why it was refused, without the path: "it is a folder", "it is 1073741824 bytes, more
  /// than the 4096 it may hold", "it cannot be read (Permission denied)".
  std::string problem;

  bool read() const { return outcome == Outcome::kRead; }
};

/// Reads the regular file at `path` (a link to one is followed) when it holds at most
/// `max_bytes`. Never blocks on a FIFO or a device and never throws for file problems.
FileRead read_regular_file(const std::filesystem::path& path, std::size_t max_bytes);

}  // namespace corvina
