#include "engine/picture_decoder.h"

#include <cstdlib>

#include "engine/text_concat.h"

namespace corvina {
namespace {

// The most one allocation of the decoder may take during the present decode. A compressed
// stream can claim to expand far beyond its picture (a few hundred bytes that unpack to
// gigabytes); past this, the decoder gets no memory and the picture is refused.
thread_local size_t allocation_limit = 0;

void* limited_malloc(size_t size) {
  return size > allocation_limit ? nullptr : std::malloc(size);
}
void* limited_realloc(void* p, size_t size) {
  return size > allocation_limit ? nullptr : std::realloc(p, size);
}

}  // namespace
}  // namespace corvina

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_GIF
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_MALLOC(size) corvina::limited_malloc(size)
#define STBI_REALLOC(p, size) corvina::limited_realloc(p, size)
#define STBI_FREE(p) std::free(p)
#include <stb_image.h>

namespace corvina {
namespace {

class StbPictureDecoder : public PictureDecoder {
  static constexpr size_t kHeaderMemory = 1 << 20;

 public:
  std::variant<DecodedPicture, std::string> decode(std::string_view bytes,
                                                   int max_side) const override {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX))
      return std::string("not a picture the decoder reads");
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // The size the decoder will make: for a GIF the logical screen, since it refuses an image
    // that reaches outside it. Reading headers takes little memory.
    allocation_limit = kHeaderMemory;
    const bool known = stbi_info_from_memory(data, length, &width, &height, &channels);
    allocation_limit = 0;
    if (!known) return concat("cannot be decoded (", stbi_failure_reason(), ")");
    if (width <= 0 || height <= 0 || width > max_side || height > max_side)
      return concat(std::to_string(width), " x ", std::to_string(height), " pixels, larger than ",
                    std::to_string(max_side), " x ", std::to_string(max_side));
    // Room for the largest buffer a picture of max_side sides needs: 16-bit samples of four
    // channels before conversion, twice over for a buffer that grows by doubling.
    const size_t side = static_cast<size_t>(max_side);
    allocation_limit = 16 * side * side + (1 << 20);
    stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
    allocation_limit = 0;
    if (!pixels) return concat("cannot be decoded (", stbi_failure_reason(), ")");
    DecodedPicture picture;
    picture.width = width;
    picture.height = height;
    picture.rgba.assign(pixels,
                        pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(pixels);
    return picture;
  }
};

}  // namespace

const PictureDecoder& builtin_picture_decoder() {
  static const StbPictureDecoder decoder;
  return decoder;
}

}  // namespace corvina
