// What an interrupted save leaves beside the save file, and what start-up removes of it: only
// temporary files of our own naming, never the save, a damaged file kept aside or anything else.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/save_file.h"
#include "tests/save/save_test_support.h"
#include "tests/support/case_names.h"

namespace corvina {
namespace {

namespace fs = std::filesystem;
using save_test::TempFolder;
using save_test::write_bytes;
using test_support::CaseName;
using test_support::PrintTo;

struct NameCase {
  const char* name;
  const char* file;
  bool removed;
};

class InterruptedWriteNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(InterruptedWriteNames, OnlyOurTemporaryFilesAreRemoved) {
  TempFolder folder;
  const fs::path save = folder.path() / "corvina_may25.txt";
  const std::vector<uint8_t> content{7, 7};
  write_bytes(save, content);
  const fs::path file = folder.path() / GetParam().file;
  write_bytes(file, {1});
  EXPECT_EQ(remove_interrupted_writes(save), GetParam().removed ? 1 : 0);
  EXPECT_EQ(fs::exists(file), !GetParam().removed);
  EXPECT_EQ(save_test::read_bytes(save), content);
}

INSTANTIATE_TEST_SUITE_P(
    Names, InterruptedWriteNames,
    ::testing::Values(NameCase{"Temporary", "corvina_may25.txt.tmp-AbC09z", true},
                      NameCase{"DamagedKeptAside", "corvina_may25.txt.damaged-1", false},
                      NameCase{"TooShortASuffix", "corvina_may25.txt.tmp-AbC09", false},
                      NameCase{"TooLongASuffix", "corvina_may25.txt.tmp-AbC09zz", false},
                      NameCase{"NotALetterOrDigit", "corvina_may25.txt.tmp-AbC.9z", false},
                      NameCase{"AnotherSavesTemporary", "other.txt.tmp-AbC09z", false},
                      NameCase{"APrefixOfTheName", "corvina_may25.txt.tmp-AbC09z.bak", false},
                      NameCase{"SomethingElse", "settings.json", false}),
    CaseName());

TEST(InterruptedWrites, AllOfThemGoAndAFolderOfThatNameStays) {
  TempFolder folder;
  const fs::path save = folder.path() / "corvina_may25.txt";
  for (const char* name : {"corvina_may25.txt.tmp-aaaaaa", "corvina_may25.txt.tmp-BBBBBB",
                           "corvina_may25.txt.tmp-123456"})
    write_bytes(folder.path() / name, {1});
  fs::create_directories(folder.path() / "corvina_may25.txt.tmp-FOLDER");
  EXPECT_EQ(remove_interrupted_writes(save), 3);
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder.path()))
    left.push_back(entry.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{"corvina_may25.txt.tmp-FOLDER"});
}

TEST(InterruptedWrites, AMissingFolderRemovesNothing) {
  TempFolder folder;
  EXPECT_EQ(remove_interrupted_writes(folder.path() / "gone" / "corvina_may25.txt"), 0);
}

}  // namespace
}  // namespace corvina
