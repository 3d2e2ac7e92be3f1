// Addresses in the list come from a server. A game address that is not http or https never
// makes its slot live; one that is goes to the page as a value, and the script text a web page
// runs for it keeps it inside its string literal. A picture address that is not http or https
// is never sent.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/web_page.h"
#include "engine/text_concat.h"
#include "screens/solid_png.h"
#include "screens_fixture.h"

namespace corvina::screens_test {
namespace {

using screens_test::PrintTo;

struct OddAddressCase {
  const char* name;
  std::string game;
  std::string picture;
  bool live;
  /// For a live slot: the script text of the new tab its press asks for.
  std::string new_tab_script;
};

const OddAddressCase kCases[] = {
    {"ScriptScheme", "javascript:alert(document.cookie)", "http://pictures.test/1.png", false, ""},
    {"DataScheme", "data:text/html,<script>alert(1)</script>", "http://pictures.test/1.png", false,
     ""},
    {"Empty", "", "http://pictures.test/1.png", false, ""},
    {"LineBreak", "https://games.test/1/\nmore games: forged", "http://pictures.test/1.png", false,
     ""},
    {"RelativePath", "/games/1/", "http://pictures.test/1.png", false, ""},
    {"FilePicture", "https://games.test/1/", "file:///etc/passwd", false, ""},
    {"QuoteBreakOut", "https://games.test/1/');alert(document.cookie);//",
     "http://pictures.test/1.png", true,
     R"(window.open('https://games.test/1/\x27);alert(document.cookie);//', '_blank'))"},
    {"ScriptElementBreakOut", "https://games.test/1/</script><script>alert(1)</script>",
     "http://pictures.test/1.png", true,
     R"(window.open('https://games.test/1/\x3c/script\x3e\x3cscript\x3ealert(1)\x3c/script\x3e', '_blank'))"},
    {"BackslashAndDoubleQuote", R"(https://games.test/1/\"+alert(1)+\")",
     "http://pictures.test/1.png", true,
     R"(window.open('https://games.test/1/\x5c\x22+alert(1)+\x5c\x22', '_blank'))"},
};

std::string list_entry(const std::string& game, const std::string& picture) {
  // Built as JSON text, so that the server's escapes are the ones a real list would carry.
  nlohmann::json entry = {{"Gameurl", game}, {"IconUrl", picture}};
  return nlohmann::json::array({entry}).dump();
}

class OddAddresses : public ScreensTest, public ::testing::WithParamInterface<OddAddressCase> {};

TEST_P(OddAddresses, OpenOnlyWebAddressesAndHandThemOverAsValues) {
  const OddAddressCase& c = GetParam();
  launch();
  canned.answer(kListUrl, 200, list_entry(c.game, c.picture));
  canned.answer(c.picture, 200, solid_png(2, 2, 0, 0, 0));
  reach_end_screen();
  const std::vector<std::string> requests = screen_requests();
  if (!c.live) {
    EXPECT_TRUE(as_scene(1));
    EXPECT_EQ(requests, std::vector<std::string>{kListUrl}) << "no picture is fetched";
    // The one line about the slot shows the address with its line break written out.
    const std::vector<std::string> lines = log_lines_with("more games: game1 ");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(log_lines_with("forged").size() <= 1u);
    for (const std::string& line : platform().log_lines())
      EXPECT_FALSE(line.starts_with("more games: forged")) << line;
    // Even called by hand, an entry's address that is not a web address opens nothing.
    if (!c.game.starts_with("https://")) {
      screen().ItemClicked(0);
      EXPECT_TRUE(page_calls().empty());
    }
    return;
  }
  ASSERT_TRUE(live(1));
  click(1);
  ASSERT_EQ(page_calls(), std::vector<std::string>{"new tab: " + c.game})
      << "the page gets the address exactly as the server sent it";
  EXPECT_EQ(web_page::new_tab_script(c.game), c.new_tab_script);
}

INSTANTIATE_TEST_SUITE_P(Screens, OddAddresses, ::testing::ValuesIn(kCases), CaseName());

TEST_F(ScreensTest, ALongAddressIsCutShortInTheLog) {
  launch();
  const std::string game = concat("javascript:", std::string(5000, 'a'));
  canned.answer(kListUrl, 200, list_entry(game, picture_url(1)));
  reach_end_screen();
  const std::vector<std::string> lines = log_lines_with("more games: game1 ");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_LT(lines[0].size(), 300u);
  EXPECT_NE(lines[0].find("aaa...'"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace corvina::screens_test
