// The save writer: saves in order, on the calling thread or in the background, an unchanged
// save not written again, a later save replacing one not yet started, and every pending save
// on disk before whoever reads the file or deletes it goes on.

#include "core/save/save_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

const std::vector<uint8_t> kFirst{1, 1, 1};
const std::vector<uint8_t> kSecond{2, 2};
const std::vector<uint8_t> kThird{3};

// Everything in the folder but the files named.
std::vector<std::string> others(const fs::path& folder, const std::vector<fs::path>& known) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    bool is_known = false;
    for (const fs::path& k : known) is_known = is_known || entry.path() == k;
    if (!is_known) names.push_back(entry.path().filename().string());
  }
  return names;
}

struct ModeCase {
  const char* name;
  bool background;
};

class EitherMode : public ::testing::TestWithParam<ModeCase> {
 protected:
  TempFolder folder;
  fs::path save = folder.path() / "corvina_may25.txt";
  SaveWriter writer{GetParam().background};
};

TEST_P(EitherMode, ASaveEqualToTheFileLastWrittenIsNotWrittenAgain) {
  const std::vector<std::vector<uint8_t>> saves = {kFirst,  kFirst,  kSecond,
                                                   kSecond, kSecond, kFirst};
  for (const auto& bytes : saves) {
    writer.save(save, bytes);
    // One at a time, so that none is replaced before it starts.
    writer.finish();
  }
  EXPECT_EQ(read_bytes(save), kFirst);
  const SaveWriterCounts counts = writer.counts();
  EXPECT_EQ(counts.written, 3);
  EXPECT_EQ(counts.unchanged, 3);
  EXPECT_EQ(counts.replaced, 0);
  EXPECT_TRUE(others(folder.path(), {save, step_journal_path(save)}).empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, EitherMode,
                         ::testing::Values(ModeCase{"OnTheCallingThread", false},
                                           ModeCase{"InTheBackground", true}),
                         CaseName());

// What someone else may do to the file between two equal saves.
struct TamperCase {
  const char* name;
  void (*tamper)(const fs::path& save);
};

class ChangedBehindItsBack : public ::testing::TestWithParam<TamperCase> {};

TEST_P(ChangedBehindItsBack, TheNextEqualSaveIsWrittenAgain) {
  TempFolder folder;
  const fs::path save = folder.path() / "corvina_may25.txt";
  SaveWriter writer(false);
  EXPECT_EQ(writer.save(save, kFirst), SaveOutcome::kWritten);
  GetParam().tamper(save);
  EXPECT_EQ(writer.save(save, kFirst), SaveOutcome::kWritten);
  EXPECT_EQ(read_bytes(save), kFirst);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedBehindItsBack,
    ::testing::Values(TamperCase{"Deleted", [](const fs::path& save) { fs::remove(save); }},
                      TamperCase{"ReplacedByOtherContent",
                                 [](const fs::path& save) {
                                   fs::remove(save);
                                   write_bytes(save, kSecond);
                                 }},
                      TamperCase{"RewrittenInPlace",
                                 [](const fs::path& save) { write_bytes(save, kSecond); }}),
    CaseName());

TEST(SaveWriter, ALaterSaveReplacesOneNotYetStarted) {
  TempFolder folder;
  const fs::path save = folder.path() / "corvina_may25.txt";
  SaveWriter writer(true);
  writer.hold(true);
  EXPECT_EQ(writer.save(save, kFirst), SaveOutcome::kQueued);
  writer.save(save, kSecond);
  writer.save(save, kThird);
  EXPECT_FALSE(fs::exists(save)) << "held: nothing is written yet";
  writer.finish();
  EXPECT_EQ(read_bytes(save), kThird);
  EXPECT_EQ(writer.counts().written, 1);
  EXPECT_EQ(writer.counts().replaced, 2);
}

TEST(SaveWriter, SavesOfSeveralFilesAreWrittenInTheOrderAsked) {
  TempFolder folder;
  const fs::path a = folder.path() / "a.txt";
  const fs::path b = folder.path() / "b.txt";
  SaveWriter writer(true);
  writer.hold(true);
  writer.save(a, kFirst);
  writer.save(b, kSecond);
  // Behind a save of another file: it does not jump the queue to replace the first.
  writer.save(a, kThird);
  writer.finish();
  EXPECT_EQ(read_bytes(a), kThird);
  EXPECT_EQ(read_bytes(b), kSecond);
  EXPECT_EQ(writer.counts().written, 3);
  EXPECT_EQ(writer.counts().replaced, 0);
}

TEST(SaveWriter, AfterFinishTheFileHoldsTheNewestOfManyBackgroundSaves) {
  TempFolder folder;
  const fs::path save = folder.path() / "corvina_may25.txt";
  SaveWriter writer(true);
  constexpr int kSaves = 60;
  for (int i = 1; i <= kSaves; ++i) writer.save(save, std::vector<uint8_t>(10, uint8_t(i)));
  writer.finish();
  EXPECT_EQ(read_bytes(save), std::vector<uint8_t>(10, uint8_t{kSaves}));
  const SaveWriterCounts counts = writer.counts();
  EXPECT_EQ(counts.written + counts.replaced, kSaves);
  EXPECT_GE(counts.written, 1);
  EXPECT_TRUE(others(folder.path(), {save, step_journal_path(save)}).empty());
}

TEST(SaveWriter, ABackgroundFailureKeepsTheOldFileAndIsReportedOnce) {
  TempFolder folder;
  const fs::path save = folder.path() / "corvina_may25.txt";
  SaveWriter writer(true);
  writer.save(save, kFirst);
  writer.fail_writes_at(SaveWriteStep::kRename);
  writer.save(save, kSecond);
  writer.finish();
  EXPECT_EQ(read_bytes(save), kFirst);
  const std::vector<std::string> failures = writer.take_failures();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find(save.string()), std::string::npos) << failures[0];
  EXPECT_TRUE(writer.take_failures().empty());
  EXPECT_TRUE(others(folder.path(), {save, step_journal_path(save)}).empty());
  // The next save tries again, even with the bytes that were written before the failure.
  writer.fail_writes_at(SaveWriteStep::kNone);
  writer.save(save, kFirst);
  writer.finish();
  EXPECT_EQ(writer.counts().written, 2);
  EXPECT_EQ(writer.counts().failed, 1);
}

TEST(SaveWriter, RemoveWritesThePendingSaveFirstSoNoneComesBackAfterIt) {
  TempFolder folder;
  const fs::path save = folder.path() / "corvina_may25.txt";
  SaveWriter writer(true);
  writer.hold(true);
  writer.save(save, kFirst);
  EXPECT_TRUE(writer.remove(save));
  writer.hold(false);
  writer.finish();
  EXPECT_FALSE(fs::exists(save));
  // The same content again is a new file to write, not an unchanged one.
  writer.save(save, kFirst);
  writer.finish();
  EXPECT_EQ(read_bytes(save), kFirst);
  EXPECT_EQ(writer.counts().written, 2);
}

TEST(SaveWriter, TheWriterFinishesItsSavesWhenItGoes) {
  TempFolder folder;
  const fs::path save = folder.path() / "corvina_may25.txt";
  {
    SaveWriter writer(true);
    writer.hold(true);
    writer.save(save, kSecond);
  }
  EXPECT_EQ(read_bytes(save), kSecond);
}

TEST(SaveWriter, SwitchingToTheCallingThreadWritesWhatIsPendingFirst) {
  TempFolder folder;
  const fs::path save = folder.path() / "corvina_may25.txt";
  SaveWriter writer(true);
  writer.hold(true);
  writer.save(save, kFirst);
  writer.set_background(false);
  EXPECT_EQ(read_bytes(save), kFirst);
  EXPECT_EQ(writer.save(save, kSecond), SaveOutcome::kWritten);
  EXPECT_EQ(read_bytes(save), kSecond);
}

}  // namespace
}  // namespace corvina
