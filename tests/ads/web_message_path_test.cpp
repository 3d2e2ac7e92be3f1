// The part of a page message that names it: what the own ad pages' receiver compares.

#include <gtest/gtest.h>

#include <string>

#include "engine/webview/web_view.h"

namespace corvina::ads_test {
namespace {

struct PathCase {
  const char* name;
  std::string raw;
  std::string path;
  friend void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }
};

class WebMessagePath : public ::testing::TestWithParam<PathCase> {};

TEST_P(WebMessagePath, TakesOffTheSchemeQueryAndFragmentOnly) {
  EXPECT_EQ(web_message_path(GetParam().raw), GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, WebMessagePath,
    ::testing::Values(PathCase{"Bare", "ad_start", "ad_start"},
                      PathCase{"Scheme", "uniwebview://home", "home"},
                      PathCase{"Query", "corvina://reward?amount=1", "reward"},
                      PathCase{"Fragment", "skip#now", "skip"},
                      PathCase{"TrailingSlash", "corvina://home/", "home"},
                      PathCase{"DeeperPath", "corvina://x/home", "x/home"},
                      PathCase{"Empty", "", ""}, PathCase{"OnlyScheme", "corvina://", ""},
                      PathCase{"CaseKept", "HOME", "HOME"},
                      PathCase{"SpacesKept", " home ", " home "},
                      PathCase{"Nul", std::string("home\0x", 6), std::string("home\0x", 6)}),
    [](const ::testing::TestParamInfo<PathCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace corvina::ads_test
