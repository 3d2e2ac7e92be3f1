// Addresses: reading them, their origin, the loopback test, Location headers and path
// segments.

#include <gtest/gtest.h>

#include "engine/http/url.h"
#include "http_test_support.h"

namespace corvina::http {
namespace {

struct ParseCase {
  const char* name;
  const char* text;
  bool valid;
  const char* origin;
  const char* target;
};

class ParseUrl : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseUrl, ReadsHttpAddressesAndRefusesTheRest) {
  const ParseCase& c = GetParam();
  const std::optional<Url> url = parse_url(c.text);
  ASSERT_EQ(url.has_value(), c.valid) << c.text;
  if (!c.valid) return;
  EXPECT_EQ(url->origin(), c.origin);
  EXPECT_EQ(url->target, c.target);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseUrl,
    ::testing::Values(
        ParseCase{"Https", "https://games.corvina.example/a/b.json", true,
                  "https://games.corvina.example", "/a/b.json"},
        ParseCase{"DefaultPortDropped", "https://h.example:443/x", true, "https://h.example", "/x"},
        ParseCase{"PortKept", "http://127.0.0.1:8123", true, "http://127.0.0.1:8123", "/"},
        ParseCase{"CaseFolded", "HTTP://H.Example/Path", true, "http://h.example", "/Path"},
        ParseCase{"QueryKeptFragmentDropped", "http://h.example/p?q=1#f", true, "http://h.example",
                  "/p?q=1"},
        ParseCase{"Ipv6", "http://[::1]:9/x", true, "http://[::1]:9", "/x"},
        ParseCase{"OtherScheme", "ftp://h.example/x", false, "", ""},
        ParseCase{"NoScheme", "h.example/x", false, "", ""},
        ParseCase{"UserInfo", "http://user:pw@h.example/x", false, "", ""},
        ParseCase{"UserInfoHidingTheHost", "http://127.0.0.1@evil.example/", false, "", ""},
        ParseCase{"Space", "http://h.example/a b", false, "", ""},
        ParseCase{"Newline", "http://h.example/\nx", false, "", ""},
        ParseCase{"PortTooLarge", "http://h.example:70000/", false, "", ""},
        ParseCase{"PortNotANumber", "http://h.example:8o/", false, "", ""},
        ParseCase{"EmptyHost", "http:///x", false, "", ""},
        ParseCase{"BadHostCharacter", "http://h.exa'mple/", false, "", ""}),
    ads_test::CaseName());

TEST(Loopback, OnlyAddressesOfThisMachine) {
  for (const char* host : {"127.0.0.1", "127.255.0.9", "localhost", "[::1]"})
    EXPECT_TRUE(is_loopback_host(host)) << host;
  for (const char* host : {"128.0.0.1", "127.0.0", "127.0.0.1.5", "127.0.0.256", "10.0.0.1",
                           "localhost.example", "127.0.0.1.example", "[::2]", ""})
    EXPECT_FALSE(is_loopback_host(host)) << host;
}

TEST(Location, AbsoluteOrRootedOnly) {
  const Url base = *parse_url("http://127.0.0.1:8000/a/b");
  EXPECT_EQ(resolve_location(base, "/c")->origin(), "http://127.0.0.1:8000");
  EXPECT_EQ(resolve_location(base, "/c")->target, "/c");
  EXPECT_EQ(resolve_location(base, "https://x.example/d")->origin(), "https://x.example");
  EXPECT_FALSE(resolve_location(base, "c"));
  EXPECT_FALSE(resolve_location(base, "//x.example/d"));
  EXPECT_FALSE(resolve_location(base, ""));
}

TEST(PathSegment, KeepsNamesAndEncodesWhatCouldMoveThePath) {
  EXPECT_EQ(percent_encode_segment("corvina_may25"), "corvina_may25");
  EXPECT_EQ(percent_encode_segment("a/b?c#d"), "a%2Fb%3Fc%23d");
  EXPECT_EQ(percent_encode_segment(".."), "%2E%2E");
  EXPECT_EQ(percent_encode_segment("."), "%2E");
  EXPECT_EQ(percent_encode_segment("x y%"), "x%20y%25");
}

}  // namespace
}  // namespace corvina::http
