// The writer and the reader agree on the largest save: what one writes the other reads, and
// what the reader would move aside as damaged the writer refuses to write.

#include <gtest/gtest.h>

#include <string>

#include "core/save/nrbf_writer.h"
#include "core/save/save_file.h"
#include "core/save/save_limits.h"
#include "tests/save/save_test_support.h"
#include "tests/support/case_names.h"

namespace corvina {
namespace {

namespace fs = std::filesystem;
using save_test::apply_spec;
using save_test::TempFolder;
using save_test::write_bytes;
using test_support::CaseName;
using test_support::PrintTo;

struct ShapeCase {
  const char* name;
  std::string spec;
};

// A list that held `items` entries and lost all but one: its capacity is left full of nulls.
std::string list_emptied_after(int items) {
  std::string spec = "list new\nadd";
  for (int i = 0; i < items; ++i) spec += " 5";
  spec += "\n";
  for (int i = 1; i < items; ++i) spec += "removeat 0\n";
  return spec;
}

class EncodedSize : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(EncodedSize, IsExactlyWhatTheEncoderWrites) {
  const SaveData data = apply_spec(GetParam().spec);
  EXPECT_EQ(encoded_save_size(data), encode_save_data(data).size());
  EXPECT_EQ(encoded_save_size(data, "A"), encode_save_data(data, "A").size());
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, EncodedSize,
    ::testing::Values(ShapeCase{"Fresh", ""}, ShapeCase{"HalfPlayed", "set hit_arr 3 50\nadd 7 9"},
                      ShapeCase{"EmptyArrays", "length obj_arr 0\nlength door_arr 0"},
                      ShapeCase{"LongArray", "length seen_arr 20000"},
                      ShapeCase{"ClearedList", "clear"},
                      ShapeCase{"OneNullPlace", "list new\nadd 1 2 3"},
                      ShapeCase{"ShortNullRun", list_emptied_after(40)},
                      ShapeCase{"LongNullRun", list_emptied_after(300)}),
    CaseName());

// Progress whose save is `extra` bytes longer than the largest the reader takes.
SaveData progress_beside_the_limit(long extra) {
  SaveData data;
  const size_t fresh = encoded_save_size(data);
  // Each entry of a Boolean array is one byte of the stream.
  const auto length = static_cast<int>(FlagArray::kDefaultSize +
                                       static_cast<long>(kLargestSaveBytes - fresh) + extra);
  data.obj_arr.set(length - 1);
  return data;
}

TEST(SaveSizeLimit, TheLargestSaveTheReaderTakesIsWrittenAndReadBack) {
  const SaveData data = progress_beside_the_limit(0);
  const std::vector<uint8_t> bytes = encode_save_data(data);
  ASSERT_EQ(bytes.size(), kLargestSaveBytes);
  TempFolder folder;
  const fs::path save = folder.path() / "corvina_may25.txt";
  write_save_file(save, bytes);
  const LoadResult loaded = load_save_file(save);
  EXPECT_EQ(loaded.outcome, LoadOutcome::kLoaded) << loaded.message;
  EXPECT_EQ(loaded.data, data);
}

TEST(SaveSizeLimit, OneByteMoreIsRefusedByTheWriterAsByTheReader) {
  const SaveData data = progress_beside_the_limit(1);
  try {
    encode_save_data(data);
    ADD_FAILURE() << "a save of " << encoded_save_size(data) << " bytes was encoded";
  } catch (const SaveTooLargeError& e) {
    EXPECT_EQ(e.size(), kLargestSaveBytes + 1);
    const std::string message = e.what();
    EXPECT_NE(message.find(std::to_string(kLargestSaveBytes + 1)), std::string::npos) << message;
    EXPECT_NE(message.find("obj_arr"), std::string::npos) << message;
  }
  // The reader refuses a file of that size whatever it holds.
  TempFolder folder;
  const fs::path save = folder.path() / "corvina_may25.txt";
  write_bytes(save, std::vector<uint8_t>(kLargestSaveBytes + 1, 0));
  EXPECT_EQ(load_save_file(save).outcome, LoadOutcome::kDamaged);
}

TEST(SaveSizeLimit, ALongInventoryListIsNamedAsTheLargestPart) {
  SaveData data;
  // Six bytes a boxed item: a list this long cannot be read back.
  for (size_t i = 0; i < kLargestSaveBytes / 6; ++i) data.inv_arr.add(1);
  try {
    encode_save_data(data);
    ADD_FAILURE() << "a save of " << encoded_save_size(data) << " bytes was encoded";
  } catch (const SaveTooLargeError& e) {
    EXPECT_NE(std::string(e.what()).find("inv_arr"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace corvina
