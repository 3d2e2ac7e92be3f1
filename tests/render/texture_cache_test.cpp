// The picture cache's load order: pictures load when first drawn, and queued ones a few at a
// time, in the order queued, without loading any picture twice.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/sdl/offscreen_canvas.h"
#include "platform/sdl/texture_cache.h"
#include "render_fixture.h"

namespace corvina::testing {
namespace {

class TextureCacheTest : public ::testing::Test {
 protected:
  std::string picture(const char* name) {
    return make_png(folder.path() / (std::string(name) + ".png"), 10, 10, kRed, kBlue).full_path;
  }

  TempFolder folder{"corvina-texture-cache"};
  OffscreenCanvas canvas{{80, 48}};
  std::vector<std::string> warnings;
  TextureCache cache{canvas.renderer(),
                     [this](std::string_view line) { warnings.emplace_back(line); }};
};

TEST_F(TextureCacheTest, QueuedPicturesLoadAtLeastOneAtATimeAndNeverTwice) {
  const std::string a = picture("a"), b = picture("b"), c = picture("c");
  cache.preload(a);
  cache.preload(b);
  cache.preload(c);
  cache.preload(a);  // queued already
  EXPECT_EQ(cache.queued(), 3);
  EXPECT_TRUE(cache.load_queued(0));  // no time to spend still loads one
  EXPECT_EQ(cache.loaded(), 1);
  EXPECT_EQ(cache.get(c).width, 10);  // drawn before its turn: loaded then
  EXPECT_EQ(cache.loaded(), 2);
  EXPECT_FALSE(cache.load_queued(10));
  EXPECT_EQ(cache.loaded(), 3);
  cache.preload(b);  // loaded already
  EXPECT_EQ(cache.queued(), 0);
}

TEST_F(TextureCacheTest, AQueuedPictureThatCannotBeReadIsReportedOnce) {
  const std::string missing = (folder.path() / "missing.png").string();
  cache.preload(missing);
  EXPECT_FALSE(cache.load_queued(10));
  EXPECT_EQ(cache.get(missing).texture, nullptr);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("missing.png"), std::string::npos) << warnings[0];
}

TEST_F(TextureCacheTest, APictureThatBecameAFifoIsRefusedUnread) {
  const std::string fifo = (folder.path() / "fifo.png").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(cache.get(fifo).texture, nullptr);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("fifo.png: it is a FIFO"), std::string::npos) << warnings[0];
}

}  // namespace
}  // namespace corvina::testing
