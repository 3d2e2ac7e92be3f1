#include "core/save/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "core/save/nrbf_reader.h"
#include "core/save/save_limits.h"
#include "engine/file_descriptor.h"
#include "engine/file_reading.h"
#include "engine/text_concat.h"

namespace corvina {

namespace fs = std::filesystem;

namespace {

constexpr int kMostDamagedCopies = 1000;
// A temporary file is named after the save, this infix and mkstemp's six letters or digits.
constexpr std::string_view kTempInfix = ".tmp-";
constexpr size_t kTempSuffixLength = 6;

bool is_temp_name(std::string_view name, std::string_view prefix) {
  if (name.size() != prefix.size() + kTempSuffixLength || name.substr(0, prefix.size()) != prefix)
    return false;
  for (char c : name.substr(prefix.size())) {
    const bool alphanumeric =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alphanumeric) return false;
  }
  return true;
}

[[noreturn]] void fail(const fs::path& path, const std::string& action, int error) {
  throw std::runtime_error("cannot save " + path.string() + ": " + action + ": " +
                           std::strerror(error));
}

// Removes the temporary file unless the write got as far as renaming it.
class TempFile {
 public:
  explicit TempFile(std::string path) : path_(std::move(path)) {}
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile() {
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  const std::string& path() const { return path_; }
  void keep() { path_.clear(); }

 private:
  std::string path_;
};

// Runs one system call of a save write, or fails it with `simulated` when the caller asked for a
// failure at this step.
template <class Call>
auto attempt(SaveWriteStep step, SaveWriteStep fail_at, int simulated, Call call) {
  if (step == fail_at) {
    errno = simulated;
    return decltype(call())(-1);
  }
  return call();
}

void write_all(int fd, std::span<const uint8_t> bytes, const fs::path& path,
               SaveWriteStep fail_at) {
  while (!bytes.empty()) {
    const ssize_t written = attempt(SaveWriteStep::kWriteTemp, fail_at, ENOSPC,
                                    [&] { return ::write(fd, bytes.data(), bytes.size()); });
    if (written < 0) {
      if (errno == EINTR) continue;
      fail(path, "writing the temporary file", errno);
    }
    bytes = bytes.subspan(static_cast<size_t>(written));
  }
}

void sync_folder(const fs::path& folder, const fs::path& path) {
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) fail(path, "opening the folder to flush it", errno);
  // Some file systems cannot flush a folder at all; the rename is then as durable as it gets.
  if (::fsync(dir.get()) != 0 && errno != EINVAL && errno != ENOTSUP) {
    fail(path, "flushing the folder", errno);
  }
}

fs::path damaged_name(const fs::path& path) {
  for (int n = 1; n <= kMostDamagedCopies; ++n) {
    fs::path candidate = path;
    candidate += ".damaged-" + std::to_string(n);
    std::error_code error;
    if (!fs::exists(fs::symlink_status(candidate, error))) return candidate;
  }
  return {};
}

// Reads the whole file, or says why it could not.
bool read_file(const fs::path& path, std::vector<uint8_t>& bytes, std::string& problem) {
  const FileRead file = read_regular_file(path, kLargestSaveBytes);
  if (!file.read()) {
    problem = file.outcome == FileRead::Outcome::kMissing ? "it is gone" : file.problem;
    return false;
  }
  bytes.assign(file.bytes.begin(), file.bytes.end());
  return true;
}

}  // namespace

FileStamp stamp_of(const fs::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {};
  return FileStamp{static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino),
                   static_cast<int64_t>(info.st_size),
                   static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
                   static_cast<int64_t>(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec};
}

FileStamp write_save_file(const fs::path& path, std::span<const uint8_t> bytes,
                          SaveWriteStep fail_at) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  // Same folder as the save, so that the rename stays on one file system and is atomic.
  std::string temp_name =
      (folder / concat(path.filename().string(), kTempInfix, std::string(kTempSuffixLength, 'X')))
          .string();

  FileDescriptor file(attempt(SaveWriteStep::kCreateTemp, fail_at, EACCES,
                              [&] { return ::mkstemp(temp_name.data()); }));
  if (file.get() < 0) fail(path, "creating a temporary file in " + folder.string(), errno);
  TempFile temp(temp_name);

  write_all(file.get(), bytes, path, fail_at);
  if (attempt(SaveWriteStep::kSyncTemp, fail_at, EIO, [&] { return ::fsync(file.get()); }) != 0) {
    fail(path, "flushing the temporary file", errno);
  }
  if (::close(file.release()) != 0) fail(path, "closing the temporary file", errno);

  if (attempt(SaveWriteStep::kRename, fail_at, EACCES,
              [&] { return ::rename(temp.path().c_str(), path.c_str()); }) != 0) {
    fail(path, "renaming the temporary file over it", errno);
  }
  temp.keep();
  sync_folder(folder, path);
  return stamp_of(path);
}

LoadResult load_save_file(const fs::path& path) {
  LoadResult result;
  std::error_code error;
  if (!fs::exists(fs::symlink_status(path, error))) {
    result.message = "There is no save data! (" + path.string() + ")";
    return result;
  }

  std::vector<uint8_t> bytes;
  std::string problem;
  if (read_file(path, bytes, problem)) {
    try {
      result.data = decode_save_data(bytes);
      result.outcome = LoadOutcome::kLoaded;
      result.message = "loaded save data from " + path.string();
      return result;
    } catch (const SaveFormatError& e) {
      problem = e.what();
    }
  }

  result.outcome = LoadOutcome::kDamaged;
  result.data = SaveData{};
  result.message = "save file " + path.string() + " cannot be read: " + problem;
  const fs::path kept_as = damaged_name(path);
  if (!kept_as.empty()) fs::rename(path, kept_as, error);
  if (kept_as.empty() || error) {
    result.message += "; it could not be moved aside" + (error ? ": " + error.message() : "");
  } else {
    result.kept_as = kept_as;
    result.message += "; kept as " + kept_as.string();
  }
  return result;
}

int remove_interrupted_writes(const fs::path& path) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  const std::string prefix = concat(path.filename().string(), kTempInfix);
  std::error_code error;
  int removed = 0;
  // Never throws: a folder that cannot be listed leaves nothing to remove.
  for (fs::directory_iterator it(folder, error); !error && it != fs::directory_iterator();
       it.increment(error)) {
    const fs::directory_entry& entry = *it;
    const std::string name = entry.path().filename().string();
    if (!is_temp_name(name, prefix)) continue;
    // A folder or a link of that name is not one of ours.
    std::error_code ignored;
    if (!entry.is_regular_file(ignored) || entry.is_symlink(ignored)) continue;
    if (fs::remove(entry.path(), ignored)) ++removed;
  }
  return removed;
}

bool delete_save_file(const fs::path& path) {
  std::error_code error;
  return fs::remove(path, error);
}

}  // namespace corvina
