#include "core/save/save_writer.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace corvina {

SaveWriter::SaveWriter(bool background) : background_(background && kCanWriteInBackground) {}

SaveWriter::~SaveWriter() {
  std::unique_lock lock(mutex_);
  drain(lock);
  stopping_ = true;
  work_.notify_all();
  lock.unlock();
  if (thread_.joinable()) thread_.join();
}

void SaveWriter::set_background(bool background) {
  std::unique_lock lock(mutex_);
  background = background && kCanWriteInBackground;
  if (background == background_) return;
  drain(lock);
  background_ = background;
}

bool SaveWriter::background() const {
  std::lock_guard lock(mutex_);
  return background_;
}

SaveOutcome SaveWriter::save(const std::filesystem::path& path, std::vector<uint8_t> bytes) {
  std::unique_lock lock(mutex_);
  const SaveOutcome outcome = write(lock, path, std::move(bytes));
  count(outcome);
  return outcome;
}

SaveOutcome SaveWriter::write(std::unique_lock<std::mutex>& lock, const std::filesystem::path& path,
                              std::vector<uint8_t> bytes) {
  // The stamp tells apart the file as this writer left it from one deleted, replaced or
  // touched since by anyone else, which is then written again.
  if (last_ && last_->path == path && last_->bytes == bytes && stamp_of(path) == last_->stamp) {
    return SaveOutcome::kUnchanged;
  }
  const SaveWriteStep fail_at = fail_at_;
  try {
    if (!background_) {
      // Earlier flushes first, so that nothing of an older save reaches the disk after this.
      drain(lock);
      const FileStamp stamp = write_save_file(path, bytes, fail_at);
      last_ = LastWrite{path, std::move(bytes), stamp};
      return SaveOutcome::kWritten;
    }
    // Only the game's thread writes and renames, so the lock may stay held: what it keeps
    // waiting is a flush that is about to start, never one under way (see flush_front).
    ReplacedFile file = replace_save_file(path, bytes, fail_at);
    last_ = LastWrite{path, std::move(bytes), file.stamp()};
    queue_.push_back(std::move(file));
    if (!thread_.joinable()) thread_ = std::thread([this] { thread_main(); });
    work_.notify_one();
    return SaveOutcome::kWritten;
  } catch (const std::exception& e) {
    // The file is the older one again (or none), whatever it was before.
    last_.reset();
    failures_.emplace_back(e.what());
    return SaveOutcome::kFailed;
  }
}

void SaveWriter::finish() {
  std::unique_lock lock(mutex_);
  drain(lock);
}

bool SaveWriter::remove(const std::filesystem::path& path) {
  std::unique_lock lock(mutex_);
  drain(lock);
  // Nothing else runs while the lock is held and nothing is queued: the file is ours to delete.
  if (last_ && last_->path == path) last_.reset();
  return delete_save_file(path);
}

int SaveWriter::remove_interrupted(const std::filesystem::path& path) {
  std::unique_lock lock(mutex_);
  drain(lock);
  return remove_interrupted_writes(path);
}

std::vector<std::string> SaveWriter::take_failures() {
  std::lock_guard lock(mutex_);
  return std::exchange(failures_, {});
}

SaveWriterCounts SaveWriter::counts() const {
  std::lock_guard lock(mutex_);
  return counts_;
}

int SaveWriter::pending_flushes() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(queue_.size()) + (flushing_ ? 1 : 0);
}

void SaveWriter::hold(bool held) {
  std::lock_guard lock(mutex_);
  held_ = held;
  work_.notify_all();
}

void SaveWriter::fail_writes_at(SaveWriteStep step) {
  std::unique_lock lock(mutex_);
  drain(lock);
  fail_at_ = step;
}

void SaveWriter::count(SaveOutcome outcome) {
  switch (outcome) {
    case SaveOutcome::kWritten:
      ++counts_.written;
      break;
    case SaveOutcome::kUnchanged:
      ++counts_.unchanged;
      break;
    case SaveOutcome::kFailed:
      ++counts_.failed;
      break;
  }
}

void SaveWriter::flush_queued(std::unique_lock<std::mutex>& lock) {
  std::deque<ReplacedFile> files = std::exchange(queue_, {});
  flushing_ = true;
  const SaveWriteStep fail_at = fail_at_;
  lock.unlock();
  // Once the newest save of a file is on the disk the older ones no longer matter: they are
  // only let go.
  std::vector<std::filesystem::path> flushed;
  std::vector<std::pair<FileStamp, std::string>> failed;
  int skipped = 0;
  for (auto it = files.rbegin(); it != files.rend(); ++it) {
    if (std::find(flushed.begin(), flushed.end(), it->path()) != flushed.end()) {
      ++skipped;
      continue;
    }
    flushed.push_back(it->path());
    try {
      it->flush(fail_at);
    } catch (const std::exception& e) {
      failed.emplace_back(it->stamp(), e.what());
    }
  }
  files.clear();
  lock.lock();
  flushing_ = false;
  counts_.replaced += skipped;
  for (auto& [stamp, failure] : failed) {
    // The file holds the save for every reader, but the disk may not: the next save of the
    // same bytes writes it again.
    if (last_ && last_->stamp == stamp) last_.reset();
    failures_.push_back(std::move(failure));
    ++counts_.failed;
  }
  idle_.notify_all();
}

void SaveWriter::drain(std::unique_lock<std::mutex>& lock) {
  for (;;) {
    idle_.wait(lock, [this] { return !flushing_; });
    if (queue_.empty()) return;
    flush_queued(lock);
    work_.notify_one();
  }
}

void SaveWriter::thread_main() {
  std::unique_lock lock(mutex_);
  for (;;) {
    work_.wait(lock, [this] { return stopping_ || (!held_ && !flushing_ && !queue_.empty()); });
    if (stopping_) return;
    // A finish() that drained the queue meanwhile has left nothing; the wait sees to that.
    flush_queued(lock);
  }
}

SaveWriter& save_writer() {
  static SaveWriter writer;
  return writer;
}

}  // namespace corvina
