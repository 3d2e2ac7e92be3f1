// The save written in place without waiting for the disk, and the previous save kept beside it
// as a second name of the old file: what a power loss between a save and its flush leaves
// (the newest file empty, cut short or gone to zeros) loads the step before instead.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/save/nrbf_writer.h"
#include "core/save/save_file.h"
#include "tests/save/save_test_support.h"
#include "tests/support/case_names.h"

namespace corvina {
namespace {

namespace fs = std::filesystem;
using save_test::read_bytes;
using save_test::TempFolder;
using save_test::write_bytes;
using test_support::CaseName;
using test_support::PrintTo;

SaveData with_item(int32_t item) {
  SaveData data;
  data.inv_arr.add(item);
  data.obj_arr.set(item);
  return data;
}

TEST(ReplacedSave, IsInPlaceAtOnceAndKeepsTheFileBeforeAsThePrevious) {
  TempFolder folder;
  const fs::path save = folder.path() / "corvina_may25.txt";
  const std::vector<uint8_t> first = encode_save_data(with_item(7));
  const std::vector<uint8_t> second = encode_save_data(with_item(8));
  ReplacedFile one = replace_save_file(save, first);
  EXPECT_EQ(read_bytes(save), first);
  EXPECT_FALSE(fs::exists(previous_save_path(save))) << "nothing was there before";
  ReplacedFile two = replace_save_file(save, second);
  EXPECT_EQ(read_bytes(save), second);
  EXPECT_EQ(read_bytes(previous_save_path(save)), first);
  EXPECT_EQ(two.stamp(), stamp_of(save));
  one.flush();
  two.flush();
  EXPECT_TRUE(delete_save_file(save));
  EXPECT_FALSE(fs::exists(previous_save_path(save)));
}

TEST(ReplacedSave, AFailedRenameLeavesTheSaveAndNoTemporaryFile) {
  TempFolder folder;
  const fs::path save = folder.path() / "corvina_may25.txt";
  replace_save_file(save, std::vector<uint8_t>{1}).flush();
  EXPECT_THROW(replace_save_file(save, std::vector<uint8_t>{2}, SaveWriteStep::kRename),
               std::runtime_error);
  EXPECT_EQ(read_bytes(save), std::vector<uint8_t>{1});
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder.path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"corvina_may25.txt", "corvina_may25.txt.previous"}));
}

// What the newest file may be after a power loss on a file system that put the rename on the
// disk before the content.
struct PowerLossCase {
  const char* name;
  std::vector<uint8_t> (*newest)(const std::vector<uint8_t>& written);
};

class AfterAPowerLoss : public ::testing::TestWithParam<PowerLossCase> {};

TEST_P(AfterAPowerLoss, TheStepBeforeIsLoaded) {
  TempFolder folder;
  const fs::path save = folder.path() / "corvina_may25.txt";
  replace_save_file(save, encode_save_data(with_item(7))).flush();
  const std::vector<uint8_t> newest = encode_save_data(with_item(8));
  replace_save_file(save, newest);
  write_bytes(save, GetParam().newest(newest));

  const LoadResult loaded = load_save_file(save);
  ASSERT_EQ(loaded.outcome, LoadOutcome::kLoaded) << loaded.message;
  EXPECT_TRUE(loaded.data.obj_arr[7]);
  EXPECT_FALSE(loaded.data.obj_arr[8]);
  EXPECT_FALSE(loaded.kept_as.empty()) << "the damaged file is kept aside";
  EXPECT_NE(loaded.message.find(previous_save_path(save).string()), std::string::npos)
      << loaded.message;
}

INSTANTIATE_TEST_SUITE_P(
    Newest, AfterAPowerLoss,
    ::testing::Values(
        PowerLossCase{"Empty", [](const std::vector<uint8_t>&) { return std::vector<uint8_t>{}; }},
        PowerLossCase{"CutShort",
                      [](const std::vector<uint8_t>& w) {
                        return std::vector<uint8_t>(w.begin(), w.begin() + w.size() / 2);
                      }},
        PowerLossCase{
            "Zeros", [](const std::vector<uint8_t>& w) { return std::vector<uint8_t>(w.size()); }}),
    CaseName());

TEST(ReplacedSave, ADamagedSaveWithNoUsablePreviousIsNoSave) {
  TempFolder folder;
  const fs::path save = folder.path() / "corvina_may25.txt";
  write_bytes(save, {1, 2, 3});
  write_bytes(previous_save_path(save), {4, 5});
  const LoadResult loaded = load_save_file(save);
  EXPECT_EQ(loaded.outcome, LoadOutcome::kDamaged) << loaded.message;
  EXPECT_FALSE(loaded.data.obj_arr[7]);
}

TEST(ReplacedSave, APreviousSaveWithoutTheSaveIsNotTakenForOne) {
  // A new game deletes the save; a previous one left by an interrupted delete must not bring
  // the old game back.
  TempFolder folder;
  const fs::path save = folder.path() / "corvina_may25.txt";
  write_bytes(previous_save_path(save), encode_save_data(with_item(7)));
  EXPECT_EQ(load_save_file(save).outcome, LoadOutcome::kMissing);
}

}  // namespace
}  // namespace corvina
