#include "core/save/save_writer.h"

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
  if (!background_) {
    // Earlier saves first, so that the files end up in the order they were asked for.
    drain(lock);
    running_ = true;
    lock.unlock();
    Job job{path, std::move(bytes)};
    const SaveOutcome outcome = run(job);
    lock.lock();
    running_ = false;
    count(outcome);
    idle_.notify_all();
    return outcome;
  }
  // From here on the step outlives a killed process: a copy into memory, no call to the system.
  StepJournal* journal =
      bytes.size() <= StepJournal::kSlotBytes ? journal_for(lock, path) : nullptr;
  const uint64_t step = journal ? journal->record(bytes) : 0;
  if (!queue_.empty() && queue_.back().path == path) {
    // Not started yet, and about to be overwritten anyway: only the newest content matters.
    queue_.back().bytes = std::move(bytes);
    queue_.back().journal = journal;
    queue_.back().step = step;
    ++counts_.replaced;
  } else {
    queue_.push_back(Job{path, std::move(bytes), journal, step});
  }
  if (!thread_.joinable()) thread_ = std::thread([this] { thread_main(); });
  work_.notify_one();
  return SaveOutcome::kQueued;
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
  // No step of the deleted save comes back at the next start. A save with no journal yet (the
  // web's) gets none here.
  std::error_code ec;
  if ((journal_ && journal_->save() == path) ||
      std::filesystem::exists(step_journal_path(path), ec)) {
    if (StepJournal* journal = journal_for(lock, path)) journal->clear();
  }
  return delete_save_file(path);
}

int SaveWriter::remove_interrupted(const std::filesystem::path& path, std::string& recovered) {
  std::unique_lock lock(mutex_);
  drain(lock);
  std::string problem;
  recovered = recover_step_journal(path, problem);
  if (!problem.empty()) failures_.push_back(problem);
  // The save may now be one this writer did not write.
  if (!recovered.empty() && last_ && last_->path == path) last_.reset();
  return remove_interrupted_writes(path);
}

StepJournal* SaveWriter::journal_for(std::unique_lock<std::mutex>& lock,
                                     const std::filesystem::path& path) {
  if (journal_ && journal_->save() == path) return journal_.get();
  if (no_journal_ == path) return nullptr;
  // Saves on their way may still mark the journal that goes.
  if (journal_) drain(lock);
  journal_ = StepJournal::open(path);
  no_journal_ = journal_ ? std::filesystem::path() : path;
  return journal_.get();
}

std::vector<std::string> SaveWriter::take_failures() {
  std::lock_guard lock(mutex_);
  return std::exchange(failures_, {});
}

SaveWriterCounts SaveWriter::counts() const {
  std::lock_guard lock(mutex_);
  return counts_;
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

SaveOutcome SaveWriter::run(Job& job) {
  // The stamp tells apart the file as this writer left it from one deleted, replaced or
  // touched since by anyone else, which is then written again.
  if (last_ && last_->path == job.path && last_->bytes == job.bytes &&
      stamp_of(job.path) == last_->stamp) {
    if (job.journal) job.journal->mark_written(job.step);
    return SaveOutcome::kUnchanged;
  }
  SaveWriteStep fail_at;
  {
    std::lock_guard lock(mutex_);
    fail_at = fail_at_;
  }
  try {
    FileStamp stamp = write_save_file(job.path, job.bytes, fail_at);
    // Only now: a failed write leaves the step in the journal for the next start.
    if (job.journal) job.journal->mark_written(job.step);
    last_ = LastWrite{std::move(job.path), std::move(job.bytes), stamp};
    return SaveOutcome::kWritten;
  } catch (const std::exception& e) {
    // The file is the older one again (or none), whatever it was before.
    last_.reset();
    std::lock_guard lock(mutex_);
    failures_.emplace_back(e.what());
    return SaveOutcome::kFailed;
  }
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
    case SaveOutcome::kQueued:
      break;
  }
}

void SaveWriter::run_front(std::unique_lock<std::mutex>& lock) {
  Job job = std::move(queue_.front());
  queue_.pop_front();
  running_ = true;
  lock.unlock();
  const SaveOutcome outcome = run(job);
  lock.lock();
  running_ = false;
  count(outcome);
  idle_.notify_all();
}

void SaveWriter::drain(std::unique_lock<std::mutex>& lock) {
  for (;;) {
    idle_.wait(lock, [this] { return !running_; });
    if (queue_.empty()) return;
    run_front(lock);
    work_.notify_one();
  }
}

void SaveWriter::thread_main() {
  std::unique_lock lock(mutex_);
  for (;;) {
    work_.wait(lock, [this] { return stopping_ || (!held_ && !running_ && !queue_.empty()); });
    if (stopping_) return;
    // A finish() that drained the queue meanwhile has left nothing; the wait sees to that.
    run_front(lock);
  }
}

SaveWriter& save_writer() {
  static SaveWriter writer;
  return writer;
}

}  // namespace corvina
