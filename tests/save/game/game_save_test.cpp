// The game's saves through the save writer: a step outlives a killed process when its handler
// returns on every platform (in the step journal; on the web the file is written before the
// page's sync), an unchanged save is not rewritten, what the reader would refuse is not
// written, left-overs of interrupted writes go at start-up, and every look at the file sees the
// newest save.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/save/nrbf_reader.h"
#include "core/save/save_writer.h"
#include "tests/core/core_fixture.h"
#include "tests/save/save_test_support.h"
#include "tests/support/case_names.h"

namespace corvina::core_test {
namespace {

namespace fs = std::filesystem;
using save_test::read_bytes;
using save_test::write_bytes;
using test_support::PrintTo;

class GameSaves : public CoreTest {
 protected:
  // The file as it is on disk now, without waiting for saves on their way.
  fs::path file_on_disk() const { return data_folder() / "corvina_may25.txt"; }
  SaveData on_disk() const { return decode_save_data(read_bytes(file_on_disk())); }

  int syncs() {
    const auto& calls = platform().recording_page().calls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), "SyncFiles"));
  }
};

struct BranchCase {
  const char* name;
  PlatformKind kind;
};

class StepOnDisk : public GameSaves, public ::testing::WithParamInterface<BranchCase> {};

TEST_P(StepOnDisk, WhenItsHandlerReturnsForTheNextStartThoughNothingWasWrittenYet) {
  launch(GetParam().kind);
  save_writer().finish();
  // Nothing is written meanwhile: what the folder holds now is what a process killed now
  // leaves, and the next start (recover_step_journal) makes the save of it.
  save_writer().hold(true);
  Global::obj_arr.set(7);
  global().SaveGame();
  run("set flag obj_arr 9\n"
      "save game\n");
  std::string problem;
  recover_step_journal(file_on_disk(), problem);
  EXPECT_EQ(problem, "");
  EXPECT_TRUE(on_disk().obj_arr[7]);
  EXPECT_TRUE(on_disk().obj_arr[9]);
  save_writer().hold(false);
  // Whoever asks the controller for the file finds every save written.
  EXPECT_TRUE(decode_save_data(read_bytes(global().save_path())).obj_arr[9]);
}

INSTANTIATE_TEST_SUITE_P(Branches, StepOnDisk,
                         ::testing::Values(BranchCase{"Desktop", PlatformKind::desktop},
                                           BranchCase{"Android", PlatformKind::android},
                                           BranchCase{"Web", PlatformKind::web}),
                         CaseName());

TEST_F(GameSaves, OnTheWebTheFileIsWrittenBeforeThePageSyncsIt) {
  launch(PlatformKind::web);
  save_writer().hold(true);
  const int before = syncs();
  Global::obj_arr.set(7);
  global().SaveGame();
  EXPECT_TRUE(on_disk().obj_arr[7]);
  EXPECT_EQ(syncs(), before + 1);
}

struct PlatformCase {
  const char* name;
  PlatformKind kind;
  int syncs_per_save;
};

class UnchangedSave : public GameSaves, public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(UnchangedSave, IsNotWrittenAgainAndTheCallsAroundItStay) {
  launch(GetParam().kind);
  global().save_path();  // The start-up save is on disk.
  const SaveWriterCounts before = save_writer().counts();
  const int syncs_before = syncs();
  global().SaveGame();
  global().save_path();
  global().SaveGame();
  global().save_path();
  Global::obj_arr.set(7);
  global().SaveGame();
  global().save_path();
  const SaveWriterCounts after = save_writer().counts();
  EXPECT_EQ(after.unchanged - before.unchanged, 2);
  EXPECT_EQ(after.written - before.written, 1);
  EXPECT_EQ(syncs() - syncs_before, 3 * GetParam().syncs_per_save);
  EXPECT_TRUE(on_disk().obj_arr[7]);
}

INSTANTIATE_TEST_SUITE_P(Platforms, UnchangedSave,
                         ::testing::Values(PlatformCase{"Web", PlatformKind::web, 1},
                                           PlatformCase{"Android", PlatformKind::android, 0},
                                           PlatformCase{"Desktop", PlatformKind::desktop, 0}),
                         CaseName());

TEST_F(GameSaves, ProgressNoSaveCouldHoldIsRefusedAndTheOldSaveLoadsNextTime) {
  launch();
  Global::obj_arr.set(7);
  global().SaveGame();
  const std::vector<uint8_t> good = read_bytes(save_path());
  // A flag number set through a script, far beyond the scene's: two megabytes of flags.
  run("set flag obj_arr 2000000\n"
      "save game\n");
  const std::vector<std::string> failed = log_lines_with("save failed");
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_NE(failed[0].find(save_path().string()), std::string::npos) << failed[0];
  EXPECT_NE(failed[0].find("obj_arr"), std::string::npos) << failed[0];
  EXPECT_EQ(read_bytes(save_path()), good);

  launch();
  EXPECT_TRUE(Global::resume);
  EXPECT_TRUE(Global::obj_arr[7]);
  EXPECT_TRUE(log_lines_with("cannot be read").empty());
  fs::path kept = save_path();
  kept += ".damaged-1";
  EXPECT_FALSE(fs::exists(kept));
}

TEST_F(GameSaves, StartUpRemovesTheTemporaryFilesOfInterruptedSaves) {
  launch();
  Global::obj_arr.set(7);
  global().SaveGame();
  const fs::path folder = data_folder();
  write_bytes(folder / "corvina_may25.txt.tmp-Ab12Cd", {1, 2});
  write_bytes(folder / "corvina_may25.txt.tmp-zzzzzz", {});
  write_bytes(folder / "corvina_may25.txt.damaged-1", {3});
  launch();
  EXPECT_FALSE(fs::exists(folder / "corvina_may25.txt.tmp-Ab12Cd"));
  EXPECT_FALSE(fs::exists(folder / "corvina_may25.txt.tmp-zzzzzz"));
  EXPECT_TRUE(fs::exists(folder / "corvina_may25.txt.damaged-1")) << "kept aside for a person";
  EXPECT_EQ(log_lines_with("removed 2 temporary files of interrupted saves").size(), 1u);
  EXPECT_TRUE(Global::resume);
  EXPECT_TRUE(Global::obj_arr[7]);
}

TEST_F(GameSaves, StartUpRemovesTheSettingsFilesLeftOversToo) {
  launch();
  const fs::path folder = data_folder();
  write_bytes(folder / "settings.txt", {'s', 'o', 'u', 'n', 'd', ' ', 'o', 'f', 'f', '\n'});
  write_bytes(folder / "settings.txt.tmp-Qx81Zz", {1});
  write_bytes(folder / "settings.txt.tmp-short", {2});
  launch();
  EXPECT_FALSE(fs::exists(folder / "settings.txt.tmp-Qx81Zz"));
  EXPECT_TRUE(fs::exists(folder / "settings.txt.tmp-short")) << "not a name of ours";
  EXPECT_TRUE(fs::exists(folder / "settings.txt"));
  EXPECT_EQ(log_lines_with("removed 1 temporary files of interrupted saves").size(), 1u);
}

struct FailureCase {
  const char* name;
  SaveWriteStep step;
};

class FailedSave : public GameSaves, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailedSave, IsLoggedOnceAndTheNextSavePointWritesIt) {
  launch(PlatformKind::desktop);
  const std::vector<uint8_t> before = read_bytes(save_path());
  const int failed_before = save_writer().counts().failed;
  save_writer().fail_writes_at(GetParam().step);
  Global::obj_arr.set(3);
  global().SaveGame();
  Global::FinishSaves(platform());
  const std::vector<std::string> failed = log_lines_with("save failed");
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_NE(failed[0].find(save_path().string()), std::string::npos) << failed[0];
  EXPECT_EQ(read_bytes(save_path()), before);
  save_writer().fail_writes_at(SaveWriteStep::kNone);
  global().SaveGame();
  EXPECT_TRUE(decode_save_data(read_bytes(save_path())).obj_arr[3]) << "the next save point";
  EXPECT_EQ(log_lines_with("save failed").size(), 1u);
  EXPECT_EQ(save_writer().counts().failed - failed_before, 1);
}

// A write that fails at any step leaves the old save (and the step in the journal, for the
// next start); the next save point writes it.
INSTANTIATE_TEST_SUITE_P(Steps, FailedSave,
                         ::testing::Values(FailureCase{"CreatingTheTemporaryFile",
                                                       SaveWriteStep::kCreateTemp},
                                           FailureCase{"WritingIt", SaveWriteStep::kWriteTemp},
                                           FailureCase{"RenamingIt", SaveWriteStep::kRename},
                                           FailureCase{"FlushingIt", SaveWriteStep::kSyncTemp}),
                         CaseName());

TEST_F(GameSaves, ANewGameWithASaveStillPendingLeavesNoFileBehind) {
  launch();
  Global::obj_arr.set(7);
  global().SaveGame();
  launch();
  ASSERT_TRUE(Global::resume);
  save_writer().hold(true);
  Global::obj_arr.set(8);
  global().SaveGame();
  run("tap Title/Play_Page/New_Game\n");
  save_writer().finish();
  EXPECT_FALSE(fs::exists(file_on_disk()));
  EXPECT_EQ(log_lines_with("Data reset complete!").size(), 1u);
}

}  // namespace
}  // namespace corvina::core_test
