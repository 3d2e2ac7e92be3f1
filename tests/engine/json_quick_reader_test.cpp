// The quick reader of scene files builds exactly the value nlohmann's parser builds, numbers of
// the same kind, and leaves every text it does not take to the full parser, which then reads
// it or places its fault as before.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "corvina_paths.h"
#include "engine/json_quick_reader.h"
#include "engine/scene_document.h"
#include "tests/support/case_names.h"

namespace corvina::testing {
namespace {

using nlohmann::json;
using test_support::PrintTo;

constexpr size_t kDepth = 8;

// The value with the kind of every number, which dump() does not tell apart.
std::string described(const json& j) {
  std::string out;
  if (j.is_object()) {
    out = "{";
    for (auto it = j.begin(); it != j.end(); ++it) out += it.key() + ":" + described(*it) + ",";
    return out + "}";
  }
  if (j.is_array()) {
    out = "[";
    for (const json& e : j) out += described(e) + ",";
    return out + "]";
  }
  if (j.is_number_unsigned()) return "u" + j.dump();
  if (j.is_number_integer()) return "i" + j.dump();
  if (j.is_number_float()) return "f" + j.dump();
  return j.dump();
}

enum class Reader { quick, full };

struct Text {
  const char* name;
  std::string text;
  Reader reader;  // which reader takes it
};

class JsonQuickReaderTest : public ::testing::TestWithParam<Text> {};

TEST_P(JsonQuickReaderTest, ReadsWhatTheFullParserReads) {
  const Text& c = GetParam();
  json quick;
  const bool taken = read_json_quickly(c.text, kDepth, quick);
  ASSERT_EQ(taken, c.reader == Reader::quick);
  const ParsedDocument doc = parse_document(c.text, kDepth);
  const bool valid = json::accept(c.text);
  if (taken) {
    ASSERT_TRUE(valid);
    EXPECT_EQ(described(quick), described(json::parse(c.text)));
  }
  // Whoever reads it, the document is the full parser's: its value, or a fault.
  const bool too_deep = std::string(c.name) == "NestedTooDeep";
  EXPECT_EQ(doc.fault.has_value(), !valid || too_deep);
  if (!doc.fault) {
    EXPECT_EQ(described(doc.value), described(json::parse(c.text)));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonQuickReaderTest,
    ::testing::Values(
        Text{"Object", R"( {"a": 1, "b": [true, false, null], "c": {}} )", Reader::quick},
        Text{"EmptyContainers", R"([[], {}, [{}]])", Reader::quick},
        Text{"TopLevelScalar", "\t\r\n 42 \n", Reader::quick},
        Text{"RepeatedKeyKeepsTheLast", R"({"a": 1, "a": "two"})", Reader::quick},
        Text{"IntegerKinds", "[0, -0, 7, -7, 18446744073709551615, -9223372036854775808]",
             Reader::quick},
        Text{"IntegersTooLargeAreDoubles", "[18446744073709551616, -9223372036854775809]",
             Reader::quick},
        Text{"Doubles", "[1.0, -0.5, 2e3, 2E-3, 1.25e+2, 0.1, -0.0, 0e5]", Reader::quick},
        Text{"DoublesBeyondTheExactPowers",
             "[1e23, 1e-23, 1234567890123456.7, 0.1234567890123456789, 5e0001, 2.5e-300]",
             Reader::quick},
        Text{"IntegersOfManyDigits",
             "[123456789012345678, -123456789012345678, 1234567890123456789, "
             "-1234567890123456789, 9007199254740993]",
             Reader::quick},
        Text{"SimpleEscapes", R"(["q\"b\\s\/b\bf\fn\nr\rt\t"])", Reader::quick},
        Text{"Utf8", "[\"caf\xC3\xA9 \xE2\x80\xA6 \xF0\x9F\x94\x91\"]", Reader::quick},
        Text{"NestedToTheLimit", "[[[[[[[[1]]]]]]]]", Reader::quick},
        Text{"UnicodeEscape", R"(["\u00e9"])", Reader::full},
        Text{"ByteOrderMark", "\xEF\xBB\xBF[1]", Reader::full},
        Text{"NestedTooDeep", "[[[[[[[[[1]]]]]]]]]", Reader::full},
        Text{"NumberTooLarge", "[1e400]", Reader::full}, Text{"Empty", "", Reader::full},
        Text{"TrailingText", "[1] x", Reader::full}, Text{"TrailingComma", "[1,]", Reader::full},
        Text{"TrailingCommaInObject", R"({"a": 1,})", Reader::full},
        Text{"MissingColon", R"({"a" 1})", Reader::full},
        Text{"KeyNotAString", "{a: 1}", Reader::full},
        Text{"Unclosed", R"({"a": [1, 2)", Reader::full},
        Text{"UnclosedString", R"(["abc)", Reader::full},
        Text{"ControlCharacterInString", "[\"a\x01\"]", Reader::full},
        Text{"UnknownEscape", R"(["\x"])", Reader::full}, Text{"LeadingZero", "[01]", Reader::full},
        Text{"BareMinus", "[-]", Reader::full}, Text{"FractionWithoutDigits", "[1.]", Reader::full},
        Text{"ExponentWithoutDigits", "[1e+]", Reader::full},
        Text{"PlusSign", "[+1]", Reader::full}, Text{"TruncatedLiteral", "[tru]", Reader::full},
        Text{"Comment", "[1] // no", Reader::full}, Text{"SingleQuotes", "['a']", Reader::full},
        Text{"InvalidUtf8", "[\"\xC3\"]", Reader::full},
        Text{"OverlongUtf8", "[\"\xC0\xAF\"]", Reader::full},
        Text{"Utf16SurrogateAsUtf8", "[\"\xED\xA0\x80\"]", Reader::full},
        Text{"BeyondUnicode", "[\"\xF4\x90\x80\x80\"]", Reader::full}),
    test_support::CaseName());

// Decimals of every length and power near the exact ones, against nlohmann's reading.
TEST(JsonQuickReaderNumbers, DecimalsReadAsTheFullParserReadsThem) {
  std::string text = "[";
  for (const char* digits : {"1", "7", "0.1", "3.14159", "123456.789", "99999999999999.9",
                             "0.000000000000001", "123456789012345", "4503599627370497.5"})
    for (int power = -25; power <= 25; ++power)
      for (const char* sign : {"", "-"})
        text += std::string(sign) + digits + "e" + std::to_string(power) + ",";
  text += "0]";
  json quick;
  ASSERT_TRUE(read_json_quickly(text, kDepth, quick));
  const json full = json::parse(text);
  ASSERT_EQ(quick.size(), full.size());
  for (size_t i = 0; i < full.size(); ++i)
    ASSERT_EQ(quick[i].get<double>(), full[i].get<double>()) << full[i].dump();
}

// The speed holds for the game itself: every scene file it ships is taken by the quick reader.
TEST(JsonQuickReaderGameFiles, TakesEveryFileOfTheGamesScene) {
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(CORVINA_ASSET_DIR)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    json quick;
    ASSERT_TRUE(read_json_quickly(text.str(), 528, quick)) << entry.path();
    EXPECT_EQ(described(quick), described(json::parse(text.str()))) << entry.path();
    ++files;
  }
  EXPECT_GT(files, 6);
}

}  // namespace
}  // namespace corvina::testing
