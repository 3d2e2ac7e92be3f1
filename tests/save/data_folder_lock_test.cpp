// One game at a time on a data folder: the advisory lock on the folder, taken by one holder at
// a time (even two in one process), given back when its holder goes.

#include "core/save/data_folder_lock.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/save/save_test_support.h"

namespace corvina {
namespace {

namespace fs = std::filesystem;
using State = DataFolderLock::State;

TEST(DataFolderLock, OneHolderAtATimeAndFreeAgainWhenItGoes) {
  save_test::TempFolder folder;
  const fs::path data = folder.path() / "data";
  auto first = std::make_unique<DataFolderLock>(data);
  EXPECT_EQ(first->state(), State::kHeld) << first->why();
  EXPECT_TRUE(fs::is_directory(data)) << "made when missing";

  const DataFolderLock second(data);
  EXPECT_EQ(second.state(), State::kHeldByAnother);
  EXPECT_NE(second.why().find(data.string()), std::string::npos) << second.why();
  EXPECT_NE(second.why().find("another game"), std::string::npos) << second.why();

  const DataFolderLock elsewhere(folder.path() / "other");
  EXPECT_EQ(elsewhere.state(), State::kHeld) << "another folder is another game's";

  first.reset();
  const DataFolderLock third(data);
  EXPECT_EQ(third.state(), State::kHeld) << third.why();
}

TEST(DataFolderLock, AFolderThatCannotBeOpenedHoldsNothingAndSaysWhy) {
  save_test::TempFolder folder;
  const fs::path file = folder.path() / "a-file";
  save_test::write_bytes(file, {1});
  const DataFolderLock lock(file);
  EXPECT_EQ(lock.state(), State::kNotLockable);
  EXPECT_NE(lock.why().find(file.string()), std::string::npos) << lock.why();
}

}  // namespace
}  // namespace corvina
