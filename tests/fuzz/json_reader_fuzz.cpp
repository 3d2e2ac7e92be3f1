// The scene files' quick JSON reader against nlohmann's parser: whatever text the quick reader
// takes, the full parser must take too and read as the same value, with numbers of the same
// kind; anything it leaves goes to the full parser anyway.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/json_quick_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  nlohmann::json quick;
  if (!corvina::read_json_quickly(text, 528, quick)) return 0;
  const nlohmann::json full = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (full.is_discarded() || full != quick || full.dump() != quick.dump()) std::abort();
  return 0;
}
