// Everything a server sends: the two ad configurations, the more-games list, picture bytes and
// the addresses in redirects. The first byte picks the reader; the rest is the text. Each reader
// must refuse bad text with its own error, never crash or throw anything else.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ads/Ad_arr.h"
#include "ads/JsonHelper.h"
#include "ads/WebNames.h"
#include "engine/http/url.h"
#include "screens/GameComplete.h"
#include "screens/picture_header.h"

namespace {

template <class Record>
void read_array(std::string_view text) {
  std::vector<std::string> notes;
  try {
    corvina::JsonHelper::GetArray<Record>(text, &notes);
  } catch (const corvina::JsonReadError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 5) {
    case 0:
      read_array<corvina::WebNames>(text);
      break;
    case 1:
      read_array<corvina::Ad_arr>(text);
      break;
    case 2:
      read_array<corvina::GameComplete::Game>(text);
      break;
    case 3:
      corvina::read_picture_header(text);
      break;
    default: {
      const auto base = corvina::http::parse_url("https://games.corvina.example/list.json");
      corvina::http::parse_url(text);
      corvina::http::resolve_location(*base, text);
      corvina::http::percent_encode_segment(text);
      break;
    }
  }
  return 0;
}
