// The save reader on any bytes: it either refuses them with SaveFormatError or gives progress
// that the writer writes again and the reader reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/save/nrbf_reader.h"
#include "core/save/nrbf_writer.h"
#include "core/save/save_format_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  corvina::SaveData progress;
  try {
    progress = corvina::decode_save_data(std::span<const uint8_t>(data, size));
  } catch (const corvina::SaveFormatError&) {
    return 0;
  }
  const std::vector<uint8_t> again = corvina::encode_save_data(progress);
  if (!(corvina::decode_save_data(again) == progress)) std::abort();
  return 0;
}
