#pragma once
// Every save of the game goes through one writer, which takes the disk work off the frame: the
// frame keeps the encoded bytes in the save's step journal (step_journal.h: a copy into memory
// that outlives a killed process, written to the save at the next start if need be) and goes
// on; a thread of the writer's own writes them, in order, with the temporary-file-and-rename
// protocol of write_save_file, and marks in the journal how far the save has come. Whoever
// reads the file asks the writer to finish first, so a read always sees the newest save.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/save/save_file.h"
#include "core/save/step_journal.h"

namespace corvina {

/// What became of one save handed to the writer.
enum class SaveOutcome {
  kWritten,    ///< The file now holds the bytes.
  kUnchanged,  ///< The file already held exactly these bytes, as the writer last wrote it.
  kFailed,     ///< The write failed and the old file is as it was; see take_failures().
  kQueued,     ///< In the step journal, and handed to the background thread, which writes it soon.
};

/// Counts of what the writer did with the saves it was given, since it was made.
struct SaveWriterCounts {
  int written = 0;
  int unchanged = 0;
  int failed = 0;
  /// Saves dropped because a later save of the same file came before they were started.
  int replaced = 0;
};

class SaveWriter {
 public:
  /// Whether this build has threads to write in the background with: not the web build
  /// without thread support, which always writes on the calling thread.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  static constexpr bool kCanWriteInBackground = false;
#else
  static constexpr bool kCanWriteInBackground = true;
#endif

  /// A writer that writes in the background if `background` and the build can.
  explicit SaveWriter(bool background = kCanWriteInBackground);
  /// Finishes every save handed over, then stops the thread.
  ~SaveWriter();
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  /// Writes in the background (true) or on the calling thread (false). Finishes what is pending
  /// before it changes; a build without threads stays on the calling thread.
  void set_background(bool background);
  bool background() const;

  /// Replaces the file at `path` with `bytes`. Skipped when the file is, unchanged, the one this
  /// writer last wrote with exactly these bytes. In the background the save waits its turn
  /// behind earlier ones, and replaces a save of the same file that has not been started.
  /// On the calling thread it is done when this returns; a failure leaves the old file and
  /// is kept for take_failures().
  SaveOutcome save(const std::filesystem::path& path, std::vector<uint8_t> bytes);

  /// Returns once every save handed over so far has been written or has failed. Does the
  /// writes that have not been started itself, so it also ends a hold().
  void finish();

  /// Finishes, then deletes the file. Returns whether a file was there and has been removed.
  bool remove(const std::filesystem::path& path);

  /// Finishes, then writes a step the journal of the save at `path` holds and the save does not
  /// (recover_step_journal; its log line goes to `recovered`, a failure to take_failures()),
  /// and removes the temporary files of interrupted writes of the save (see
  /// remove_interrupted_writes). Returns how many were removed.
  int remove_interrupted(const std::filesystem::path& path, std::string& recovered);

  /// The messages of saves that failed since the last call, oldest first, each naming the file
  /// and the cause.
  std::vector<std::string> take_failures();

  SaveWriterCounts counts() const;

  /// For tests: while held, the background thread starts no save, so that several can be seen
  /// waiting; finish() still does them all.
  void hold(bool held);
  /// For tests: every write from now on fails at this step (kNone for none).
  void fail_writes_at(SaveWriteStep step);

 private:
  struct Job {
    std::filesystem::path path;
    std::vector<uint8_t> bytes;
    // The journal that holds the step, and its number there; null when it is in none.
    StepJournal* journal = nullptr;
    uint64_t step = 0;
  };
  struct LastWrite {
    std::filesystem::path path;
    std::vector<uint8_t> bytes;
    FileStamp stamp;
  };

  // Runs one save; only one runs at a time, whichever thread it is on (see running_).
  SaveOutcome run(Job& job);
  void count(SaveOutcome outcome);
  void thread_main();
  // Runs the queued saves on this thread until none is queued or running. Holds `lock`.
  /// Runs the job at the front of the queue, the lock let go meanwhile and held again after.
  void run_front(std::unique_lock<std::mutex>& lock);
  void drain(std::unique_lock<std::mutex>& lock);
  // The step journal of the save at `path`, opened on first use; null when it cannot be. One
  // journal is open at a time: the game has one save, and a process that plays several (tests,
  // random play) would otherwise keep every one mapped. Switching finishes the saves first.
  StepJournal* journal_for(std::unique_lock<std::mutex>& lock, const std::filesystem::path& path);

  mutable std::mutex mutex_;
  std::condition_variable work_;  // A save was queued, the hold ended, or the writer stops.
  std::condition_variable idle_;  // A save has been run.
  std::deque<Job> queue_;
  bool running_ = false;  // A save is being written, by the thread or by finish().
  bool held_ = false;
  bool stopping_ = false;
  bool background_;
  SaveWriteStep fail_at_ = SaveWriteStep::kNone;
  SaveWriterCounts counts_;
  std::vector<std::string> failures_;
  // Read and written only by the one save that runs.
  std::optional<LastWrite> last_;
  std::unique_ptr<StepJournal> journal_;  // Used on the calling thread only.
  std::filesystem::path no_journal_;      // The save whose journal was tried and refused.
  std::thread thread_;                    // Started with the first background save.
};

/// The writer of this process. The world state is one per process, so is its save; a relaunch
/// in the same process and every reader of the file meet the same pending saves. It finishes
/// them when the process exits normally.
SaveWriter& save_writer();

}  // namespace corvina
