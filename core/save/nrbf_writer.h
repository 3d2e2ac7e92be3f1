#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/save_data.h"

namespace corvina {

/// Simple name of the code library that the save record names as the home of Global+SaveData.
/// A .NET reader resolves the record's class through this name, so it must match the assembly
/// that reads the file.
inline constexpr std::string_view kSaveLibraryName = "Corvina";

/// Thrown by encode_save_data for progress whose save would be larger than kLargestSaveBytes,
/// the most the reader takes. what() gives the size, the limit and the largest part.
class SaveTooLargeError : public std::length_error {
 public:
  SaveTooLargeError(size_t size, const std::string& detail);
  /// Bytes the save would have taken.
  size_t size() const { return size_; }

 private:
  size_t size_;
};

/// Serialises a save record as MS-NRBF, byte for byte as .NET's BinaryFormatter writes a
/// Global+SaveData object with the same content and list history, the library record naming
/// `library_name` (a simple name; version, culture and key token are appended).
/// Throws SaveTooLargeError, before allocating anything of that size, when the stream would be
/// larger than the reader takes (kLargestSaveBytes), so no save is written that cannot be read.
std::vector<uint8_t> encode_save_data(const SaveData& data,
                                      std::string_view library_name = kSaveLibraryName);

/// The exact number of bytes encode_save_data makes of the record, whatever its size.
size_t encoded_save_size(const SaveData& data, std::string_view library_name = kSaveLibraryName);

}  // namespace corvina
