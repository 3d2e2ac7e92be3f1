#include "platform/sdl/png_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

// Static, so that the functions stay inside this file: the tests link their own copy.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace corvina {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

void append(void* context, void* data, int size) {
  auto* state = static_cast<std::pair<std::FILE*, bool>*>(context);
  if (state->second &&
      std::fwrite(data, 1, static_cast<size_t>(size), state->first) != static_cast<size_t>(size))
    state->second = false;
}

}  // namespace

bool write_png_file(const std::filesystem::path& file, int width, int height, const uint8_t* rgba,
                    int stride, std::string& error) {
  if (width <= 0 || height <= 0 || !rgba) {
    error = "there are no pixels to write";
    return false;
  }
  std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
  if (!out) {
    error = std::strerror(errno);
    return false;
  }
  std::pair<std::FILE*, bool> state{out.get(), true};
  if (!stbi_write_png_to_func(append, &state, width, height, 4, rgba, stride)) {
    error = "the picture cannot be encoded";
    return false;
  }
  if (!state.second || std::fclose(out.release()) != 0) {
    error = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace corvina
