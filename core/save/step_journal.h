#pragma once
// The newest save kept in memory that outlives the process: "<save>.journal", a small file
// mapped into memory. Recording a step there is a copy into memory, with no call to the system,
// so it costs a frame nothing worth measuring and never waits for the disk; yet the system keeps
// the mapped pages however the process ends (a kill, a crash), and the next start writes a step
// found there that the save does not have yet. The writer's thread writes the save itself as
// before, and marks in the journal how far the save on the disk has come.
//
// Two slots, each a step's sequence number, length, checksum and bytes: a step goes into the
// slot that does not hold the newest, so one whole step is there whatever moment a kill comes.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace corvina {

class StepJournal {
 public:
  /// The largest save a slot takes; a larger one is written to the save at once instead.
  static constexpr size_t kSlotBytes = 64 * 1024;

  /// Opens (or makes) the journal beside `save`; null when it cannot be made or mapped.
  static std::unique_ptr<StepJournal> open(const std::filesystem::path& save);
  ~StepJournal();
  StepJournal(const StepJournal&) = delete;
  StepJournal& operator=(const StepJournal&) = delete;

  const std::filesystem::path& save() const { return save_; }
  /// Keeps `bytes` as the newest step; returns its sequence number. At most kSlotBytes.
  uint64_t record(std::span<const uint8_t> bytes);
  /// The save on the disk holds the step `sequence` (and every one before).
  void mark_written(uint64_t sequence);
  /// Forgets every step: the save has been deleted.
  void clear();
  /// The newest whole step if the save on the disk does not hold it yet, with its sequence
  /// number; empty otherwise.
  std::vector<uint8_t> unwritten(uint64_t& sequence) const;

 private:
  StepJournal(std::filesystem::path save, void* memory, size_t size);

  std::filesystem::path save_;
  void* memory_;
  size_t size_;
  uint64_t newest_ = 0;
};

/// Run at start, before the save is read, with no other game on the folder: when the journal
/// beside `save` holds a step the save on the disk does not, writes it to the save (whole, as
/// write_save_file does). Returns a line for the log when it did, else empty; `problem` gets a
/// line when the step could not be written.
std::string recover_step_journal(const std::filesystem::path& save, std::string& problem);

/// "<save>.journal".
std::filesystem::path step_journal_path(const std::filesystem::path& save);

}  // namespace corvina
