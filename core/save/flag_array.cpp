#include "core/save/flag_array.h"

#include <algorithm>
#include <cstring>

namespace corvina {

FlagArray::FlagArray(const std::vector<bool>& values) : entries_(values.begin(), values.end()) {}

FlagArray FlagArray::from_entries(std::span<const uint8_t> entries) {
  std::vector<uint8_t> flags(entries.begin(), entries.end());
  // Turns every byte that is not 0 into 1, eight bytes at a time: adding 0x7F to the low seven
  // bits sets a byte's top bit if any of them is set, and or-ing the byte in covers the top bit.
  constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;
  size_t i = 0;
  for (; i + 8 <= flags.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, flags.data() + i, 8);
    word = ((((word & kLow7) + kLow7) | word) >> 7) & 0x0101010101010101u;
    std::memcpy(flags.data() + i, &word, 8);
  }
  for (; i < flags.size(); ++i) flags[i] = flags[i] != 0 ? 1 : 0;
  return FlagArray(std::move(flags), 0);
}

void FlagArray::set(int i, bool value) {
  if (i < 0) return;
  // A short array loaded from a file must still take every flag number the scene can give.
  // In size_t: i + 1 overflows an int for the largest flag number.
  if (i >= size())
    entries_.resize(std::max(static_cast<size_t>(kDefaultSize), static_cast<size_t>(i) + 1), 0);
  entries_[i] = value ? 1 : 0;
}

}  // namespace corvina
