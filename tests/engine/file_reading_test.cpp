// The one reader of files a player's machine holds: what it reads, and what it refuses unread
// (a folder, a FIFO, a device, a file far too large) without blocking.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/file_reading.h"
#include "tests/support/case_names.h"
#include "tests/support/temp_folder.h"

namespace corvina::testing {
namespace {

namespace fs = std::filesystem;

constexpr size_t kLimit = 16;

struct ReadingCase {
  const char* name;
  /// Puts something at the path.
  std::function<void(const fs::path&)> make;
  FileRead::Outcome outcome;
  /// The bytes when read, else a part of the problem.
  std::string want;
};
using test_support::PrintTo;

void write(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class ReadRegularFile : public ::testing::TestWithParam<ReadingCase> {
 protected:
  test_support::TempFolder folder_{"corvina-reading"};
};

TEST_P(ReadRegularFile, ReadsOnlyARegularFileWithinTheLimit) {
  const fs::path path = folder_.path() / "file";
  GetParam().make(path);
  const FileRead got = read_regular_file(path, kLimit);
  EXPECT_EQ(got.outcome, GetParam().outcome) << got.problem;
  if (GetParam().outcome == FileRead::Outcome::kRead) {
    EXPECT_EQ(got.bytes, GetParam().want);
  } else {
    EXPECT_EQ(got.bytes, "");
    EXPECT_NE(got.problem.find(GetParam().want), std::string::npos) << got.problem;
  }
}

using O = FileRead::Outcome;
INSTANTIATE_TEST_SUITE_P(
    Engine, ReadRegularFile,
    ::testing::Values(
        ReadingCase{"Text", [](const fs::path& p) { write(p, "sound off\n"); }, O::kRead,
                    "sound off\n"},
        ReadingCase{"Empty", [](const fs::path& p) { write(p, ""); }, O::kRead, ""},
        ReadingCase{"ExactlyTheLimit",
                    [](const fs::path& p) { write(p, std::string(kLimit, 'x')); }, O::kRead,
                    std::string(kLimit, 'x')},
        ReadingCase{"LinkToAFile",
                    [](const fs::path& p) {
                      write(p.string() + ".real", "linked");
                      fs::create_symlink(p.string() + ".real", p);
                    },
                    O::kRead, "linked"},
        ReadingCase{"Missing", [](const fs::path&) {}, O::kMissing, ""},
        ReadingCase{"BrokenLink",
                    [](const fs::path& p) { fs::create_symlink(p.string() + ".gone", p); },
                    O::kMissing, ""},
        ReadingCase{"OneByteOver",
                    [](const fs::path& p) { write(p, std::string(kLimit + 1, 'x')); }, O::kRefused,
                    "it is 17 bytes, more than the 16 it may hold"},
        // Sparse: a gigabyte on paper, nothing on the disk; refused by its size alone.
        ReadingCase{"AGigabyte",
                    [](const fs::path& p) {
                      write(p, "");
                      fs::resize_file(p, 1 << 30);
                    },
                    O::kRefused, "it is 1073741824 bytes"},
        ReadingCase{"Folder", [](const fs::path& p) { fs::create_directory(p); }, O::kRefused,
                    "it is a folder"},
        ReadingCase{"LinkToAFolder",
                    [](const fs::path& p) { fs::create_directory_symlink(p.parent_path(), p); },
                    O::kRefused, "it is a folder"},
        // Nothing writes to it: a reader that opened or read it as a file would wait for good.
        ReadingCase{"Fifo", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }, O::kRefused,
                    "it is a FIFO"},
        // Endless: a reader that read it as a file would never stop.
        ReadingCase{"Device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
                    O::kRefused, "it is a device"}),
    test_support::CaseName());

}  // namespace
}  // namespace corvina::testing
