// Compares the save codec with .NET's own BinaryFormatter, run under Mono through the reference
// tool in tools/save_conformance: for each content, our bytes must equal the bytes the
// serialiser writes, the serialiser must read our file back to the same content, and our reader
// must read the serialiser's file to the same content.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "core/save/nrbf_reader.h"
#include "core/save/nrbf_writer.h"
#include "engine/text_concat.h"
#include "tests/save/save_test_support.h"

#if !defined(CORVINA_MONO) || !defined(CORVINA_SAVE_TOOL)
#error "tests/save/CMakeLists.txt gives the paths of mono and of the conformance tool"
#endif

namespace corvina {
namespace {

namespace fs = std::filesystem;
using save_test::apply_spec;
using save_test::describe;
using save_test::read_bytes;
using save_test::TempFolder;

struct ConformanceCase {
  const char* name;
  std::string spec;
};

void PrintTo(const ConformanceCase& c, std::ostream* out) {
  *out << c.name;
}

std::string repeat(const std::string& command, int from, int to) {
  std::string line = command;
  for (int i = from; i <= to; ++i) line += concat(" ", std::to_string(i));
  return line + "\n";
}

const ConformanceCase kCases[] = {
    {"FreshProgress", ""},
    {"ItemCollected", "set obj_arr 7\nset obj_eff_arr1 7\nadd 7"},
    {"ManyFlags", repeat("set hit_arr", 1, 104) + repeat("set obj_arr", 1, 60) +
                      "set seen_arr 0 2 4 104\n" +
                      "set code_arr 52\nset door_arr 1 104\nset obj_eff_arr1 33\nadd 3 5 8"},
    {"ItemsRemoved", "add 7 9 12 3 9\nremove 9\nremove 99\nremoveat 4\nremove 3"},
    {"ListCleared", "add 5 6\nclear"},
    {"NewListNeverFilled", "list new"},
    {"NewListCleared", "list new\nclear\nclear"},
    {"ShortArrays",
     "length hit_arr 10\nset hit_arr 9\nlength obj_arr 1\nlength seen_arr 0\n"
     "length door_arr 104\nset door_arr 103"},
    {"LongArrays",
     "length obj_arr 300\nset obj_arr 299 104\nlength code_arr 4096\nset code_arr 4095"},
    {"ExtremeItems", "add -1 2147483647 -2147483648 0"},
    {"OneNullLeft", repeat("add", 1, 11)},
    {"ByteCountedNulls", "list new\nadd 1\n" + repeat("add", 2, 129) + "clear\nadd 5"},
    {"NullRunOf256", repeat("add", 1, 253) + "remove 1"},
    {"LongNullRun", repeat("add", 1, 253) + repeat("remove", 1, 253)},
};

class SaveConformance : public ::testing::TestWithParam<ConformanceCase> {
 protected:
  // Runs the tool; returns its standard output, failing the test if it does not succeed.
  std::string run_tool(const std::string& arguments) {
    const fs::path out = folder_.path() / "tool.out";
    const fs::path err = folder_.path() / "tool.err";
    const std::string command = std::string("'") + CORVINA_MONO + "' '" + CORVINA_SAVE_TOOL + "' " +
                                arguments + " >'" + out.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    std::ifstream err_in(err);
    std::stringstream errors;
    errors << err_in.rdbuf();
    EXPECT_EQ(status, 0) << command << "\n" << errors.str();
    std::ifstream out_in(out);
    std::stringstream output;
    output << out_in.rdbuf();
    return output.str();
  }

  std::string quoted(const fs::path& path) { return concat("'", path.string(), "'"); }

  TempFolder folder_;
};

TEST_P(SaveConformance, BothWays) {
  const ConformanceCase& c = GetParam();
  const SaveData expected = apply_spec(c.spec);
  const fs::path spec_file = folder_.path() / "content.spec";
  std::ofstream(spec_file) << c.spec << "\n";

  const fs::path theirs_file = folder_.path() / "theirs.bin";
  run_tool("write " + quoted(theirs_file) + " " + quoted(spec_file));
  const std::vector<uint8_t> theirs = read_bytes(theirs_file);
  ASSERT_FALSE(theirs.empty());

  // Direction 1: our bytes are the serialiser's, and the serialiser reads them back.
  const std::vector<uint8_t> ours = encode_save_data(expected);
  const auto [our_end, their_end] =
      std::mismatch(ours.begin(), ours.end(), theirs.begin(), theirs.end());
  EXPECT_TRUE(our_end == ours.end() && their_end == theirs.end())
      << "first difference at byte " << (our_end - ours.begin()) << " of " << ours.size()
      << " (theirs " << theirs.size() << " bytes)";
  const fs::path ours_file = folder_.path() / "ours.bin";
  save_test::write_bytes(ours_file, ours);
  EXPECT_EQ(run_tool("read " + quoted(ours_file)), describe(expected));

  // Direction 2: our reader reads the serialiser's file to the same content and history.
  const SaveData decoded = decode_save_data(theirs);
  EXPECT_EQ(describe(decoded), describe(expected));
  EXPECT_EQ(decoded, expected);
}

std::string case_name(const ::testing::TestParamInfo<ConformanceCase>& param) {
  return param.param.name;
}

INSTANTIATE_TEST_SUITE_P(Contents, SaveConformance, ::testing::ValuesIn(kCases), case_name);

}  // namespace
}  // namespace corvina
