// The step journal: the newest step kept beside the save in mapped memory, and what the next
// start makes of it: a step the save does not hold is written to it, a half-recorded step
// gives way to the one before, and nothing comes back once the save holds it, was deleted, or
// the system has started again since (a power loss).

#include "core/save/step_journal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/save/save_file.h"
#include "tests/save/save_test_support.h"

namespace corvina {
namespace {

namespace fs = std::filesystem;
using save_test::read_bytes;
using save_test::TempFolder;
using save_test::write_bytes;

const std::vector<uint8_t> kFirst{1, 1, 1};
const std::vector<uint8_t> kSecond{2, 2};

class StepJournalTest : public ::testing::Test {
 protected:
  TempFolder folder;
  fs::path save = folder.path() / "corvina_may25.txt";

  std::string recover() {
    std::string problem;
    const std::string line = recover_step_journal(save, problem);
    EXPECT_EQ(problem, "");
    return line;
  }
};

TEST_F(StepJournalTest, AStepTheSaveLacksIsWrittenAtTheNextStartOnce) {
  write_bytes(save, kFirst);
  {
    std::unique_ptr<StepJournal> journal = StepJournal::open(save);
    ASSERT_TRUE(journal);
    journal->record(kFirst);
    journal->record(kSecond);
    // The process ends here without writing the save.
  }
  const std::string line = recover();
  EXPECT_NE(line.find(save.string()), std::string::npos) << line;
  EXPECT_EQ(read_bytes(save), kSecond);
  EXPECT_EQ(recover(), "") << "written once";
}

TEST_F(StepJournalTest, NothingComesBackOnceTheSaveHoldsItOrWasDeleted) {
  std::unique_ptr<StepJournal> journal = StepJournal::open(save);
  ASSERT_TRUE(journal);
  write_save_file(save, kFirst);
  journal->mark_written(journal->record(kFirst));
  EXPECT_EQ(recover(), "");
  journal->record(kSecond);
  fs::remove(save);
  journal->clear();
  EXPECT_EQ(recover(), "");
  EXPECT_FALSE(fs::exists(save));
}

TEST_F(StepJournalTest, AStepCutShortInItsSlotGivesWayToTheOneBefore) {
  {
    std::unique_ptr<StepJournal> journal = StepJournal::open(save);
    ASSERT_TRUE(journal);
    journal->record(kFirst);
    journal->record(kSecond);
  }
  // Garbles the newest step's bytes, as a kill in the middle of its copy leaves them.
  const fs::path path = step_journal_path(save);
  std::vector<uint8_t> bytes = read_bytes(path);
  const std::vector<uint8_t> needle{2, 2};
  const size_t at = save_test::offset_of(bytes, needle);
  bytes[at] = 9;
  write_bytes(path, bytes);
  recover();
  EXPECT_EQ(read_bytes(save), kFirst);
}

TEST_F(StepJournalTest, AfterTheSystemStartedAgainTheSaveIsTakenAsItIs) {
  // A power loss: the journal on the disk may be older than the save its writer flushed.
  write_bytes(save, kSecond);
  {
    std::unique_ptr<StepJournal> journal = StepJournal::open(save);
    ASSERT_TRUE(journal);
    journal->record(kFirst);
  }
  const fs::path path = step_journal_path(save);
  std::vector<uint8_t> bytes = read_bytes(path);
  // The header's record of the system start, after the magic and the written mark.
  bytes[16] ^= 0x01;
  write_bytes(path, bytes);
  EXPECT_EQ(recover(), "");
  EXPECT_EQ(read_bytes(save), kSecond);
}

TEST_F(StepJournalTest, AJournalThatIsNotOneIsStartedAfresh) {
  write_bytes(step_journal_path(save), std::vector<uint8_t>(100, 0x5a));
  EXPECT_EQ(recover(), "");
  std::unique_ptr<StepJournal> journal = StepJournal::open(save);
  ASSERT_TRUE(journal);
  journal->record(kFirst);
  journal.reset();
  recover();
  EXPECT_EQ(read_bytes(save), kFirst);
}

}  // namespace
}  // namespace corvina
