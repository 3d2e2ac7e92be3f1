#pragma once
// Every save of the game goes through one writer, which keeps the wait for the disk off the
// frame and still has each step outlive a killed process the moment it is made: the frame
// writes the new file and renames it over the old one (replace_save_file; the system keeps it
// however the process ends), and a thread of the writer's own flushes it to the disk, so that a
// power loss too keeps the last flushed save (and the previous one beside it). Whoever reads the
// file or deletes it asks the writer to finish first.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/save/save_file.h"

namespace corvina {

/// What became of one save handed to the writer.
enum class SaveOutcome {
  kWritten,    ///< The file now holds the bytes (in the background: not yet flushed to disk).
  kUnchanged,  ///< The file already held exactly these bytes, as the writer last wrote it.
  kFailed,     ///< The write failed and the old file is as it was; see take_failures().
};

/// Counts of what the writer did with the saves it was given, since it was made.
struct SaveWriterCounts {
  int written = 0;
  int unchanged = 0;
  /// Saves that could not be written, and written saves whose flush to the disk failed.
  int failed = 0;
  /// Flushes left out because a later save came before they were started: of the files
  /// waiting, only the newest is flushed.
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

  /// Flushes in the background (true) or on the calling thread (false). Finishes what is pending
  /// before it changes; a build without threads stays on the calling thread.
  void set_background(bool background);
  bool background() const;

  /// Replaces the file at `path` with `bytes`; when this returns the file holds them (or the
  /// old content, on failure), for every reader and whatever becomes of this process. Skipped
  /// when the file is, unchanged, the one this writer last wrote with exactly these bytes. In
  /// the background only the flush to the disk is left to the thread; on the calling thread
  /// the file is flushed before it is renamed (write_save_file). A failure leaves the old file
  /// and is kept for take_failures().
  SaveOutcome save(const std::filesystem::path& path, std::vector<uint8_t> bytes);

  /// Returns once every save so far is flushed to the disk or has failed. Does the flushes that
  /// have not been started itself, so it also ends a hold().
  void finish();

  /// Finishes, then deletes the file. Returns whether a file was there and has been removed.
  bool remove(const std::filesystem::path& path);

  /// Finishes, then removes the temporary files of interrupted writes of the save at `path`
  /// (see remove_interrupted_writes). Returns how many were removed.
  int remove_interrupted(const std::filesystem::path& path);

  /// The messages of saves that failed since the last call, oldest first, each naming the file
  /// and the cause.
  std::vector<std::string> take_failures();

  SaveWriterCounts counts() const;

  /// How many written saves wait for their flush to the disk.
  int pending_flushes() const;

  /// For tests: while held, the background thread starts no flush, so that several can be seen
  /// waiting; finish() still does them all.
  void hold(bool held);
  /// For tests: every write from now on fails at this step (kNone for none).
  void fail_writes_at(SaveWriteStep step);

 private:
  struct LastWrite {
    std::filesystem::path path;
    std::vector<uint8_t> bytes;
    FileStamp stamp;
  };
  // Writes one save on the calling thread, `lock` held on the way in and out.
  SaveOutcome write(std::unique_lock<std::mutex>& lock, const std::filesystem::path& path,
                    std::vector<uint8_t> bytes);
  void count(SaveOutcome outcome);
  void thread_main();
  /// Flushes the newest file waiting and lets every waiting one go (their replaced files are
  /// freed here, off the frame), the lock let go meanwhile and held again after.
  void flush_queued(std::unique_lock<std::mutex>& lock);
  // Flushes on this thread until nothing is queued or being flushed.
  void drain(std::unique_lock<std::mutex>& lock);

  mutable std::mutex mutex_;
  std::condition_variable work_;  // A flush was queued, the hold ended, or the writer stops.
  std::condition_variable idle_;  // A flush has been done.
  std::deque<ReplacedFile> queue_;
  bool flushing_ = false;  // A file is being flushed, by the thread or by finish().
  bool held_ = false;
  bool stopping_ = false;
  bool background_;
  SaveWriteStep fail_at_ = SaveWriteStep::kNone;
  SaveWriterCounts counts_;
  std::vector<std::string> failures_;
  std::optional<LastWrite> last_;
  std::thread thread_;  // Started with the first background save.
};

/// The writer of this process. The world state is one per process, so is its save; a relaunch
/// in the same process and every reader of the file meet the same pending flushes. It finishes
/// them when the process exits normally.
SaveWriter& save_writer();

}  // namespace corvina
