#include "core/save/step_journal.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstring>
#include <exception>
#include <fstream>
#include <utility>

#include "core/save/save_file.h"

namespace corvina {

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kMagic = 0x4a53524f;  // "ORSJ"
constexpr size_t kHeaderBytes = 64;
constexpr size_t kSlotHeaderBytes = 24;
constexpr size_t kJournalBytes = kHeaderBytes + 2 * (kSlotHeaderBytes + StepJournal::kSlotBytes);

// The header: magic, the sequence number of the newest step the save on the disk holds, and
// the system start the journal was last opened in.
constexpr size_t kBootBytes = 40;
struct Header {
  uint32_t magic;
  uint32_t unused;
  std::atomic<uint64_t> written;
  char boot[kBootBytes];
};
// A slot: its step's sequence number (0: empty), checksum, length, then the bytes.
struct Slot {
  std::atomic<uint64_t> sequence;
  uint64_t checksum;
  uint64_t length;
};
static_assert(sizeof(Header) <= kHeaderBytes && sizeof(Slot) == kSlotHeaderBytes);
static_assert(std::atomic<uint64_t>::is_always_lock_free);

// FNV-1a over the sequence number, the length and the bytes: a slot half written never matches.
uint64_t checksum(uint64_t sequence, std::span<const uint8_t> bytes) {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](uint8_t b) { h = (h ^ b) * 1099511628211ull; };
  for (int i = 0; i < 8; ++i) mix(static_cast<uint8_t>(sequence >> (8 * i)));
  for (int i = 0; i < 8; ++i) mix(static_cast<uint8_t>(uint64_t{bytes.size()} >> (8 * i)));
  for (uint8_t b : bytes) mix(b);
  return h;
}

// This system start's identity; empty where the system does not say.
std::string boot_id() {
  std::ifstream in("/proc/sys/kernel/random/boot_id");
  std::string id;
  std::getline(in, id);
  return id.substr(0, kBootBytes - 1);
}

Header& header_of(void* memory) {
  return *static_cast<Header*>(memory);
}
Slot& slot_of(void* memory, int i) {
  return *reinterpret_cast<Slot*>(static_cast<uint8_t*>(memory) + kHeaderBytes +
                                  static_cast<size_t>(i) *
                                      (kSlotHeaderBytes + StepJournal::kSlotBytes));
}
uint8_t* bytes_of(Slot& slot) {
  return reinterpret_cast<uint8_t*>(&slot) + kSlotHeaderBytes;
}

// The newest whole step in the slots, or slot -1.
int newest_whole(void* memory) {
  int best = -1;
  uint64_t best_sequence = 0;
  for (int i = 0; i < 2; ++i) {
    Slot& s = slot_of(memory, i);
    const uint64_t sequence = s.sequence.load(std::memory_order_acquire);
    if (sequence == 0 || s.length > StepJournal::kSlotBytes) continue;
    if (checksum(sequence, {bytes_of(s), static_cast<size_t>(s.length)}) != s.checksum) continue;
    if (sequence > best_sequence) {
      best = i;
      best_sequence = sequence;
    }
  }
  return best;
}

// Whether the journal at `path` was last opened in this system start.
bool same_boot(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  char header[kHeaderBytes] = {};
  if (!in.read(header, kHeaderBytes)) return false;
  const char* boot = header + offsetof(Header, boot);
  return std::string(boot, strnlen(boot, kBootBytes)) == boot_id();
}

}  // namespace

fs::path step_journal_path(const fs::path& save) {
  fs::path journal = save;
  journal += ".journal";
  return journal;
}

StepJournal::StepJournal(fs::path save, void* memory, size_t size)
    : save_(std::move(save)), memory_(memory), size_(size) {
  for (int i = 0; i < 2; ++i) {
    const uint64_t sequence = slot_of(memory_, i).sequence.load();
    if (sequence > newest_) newest_ = sequence;
  }
  const uint64_t written = header_of(memory_).written.load();
  if (written > newest_) newest_ = written;
}

StepJournal::~StepJournal() {
  ::munmap(memory_, size_);
}

std::unique_ptr<StepJournal> StepJournal::open(const fs::path& save) {
  const fs::path path = step_journal_path(save);
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return nullptr;
  struct stat info {};
  void* memory = MAP_FAILED;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
      (static_cast<size_t>(info.st_size) == kJournalBytes ||
       ::ftruncate(fd, static_cast<off_t>(kJournalBytes)) == 0)) {
    memory = ::mmap(nullptr, kJournalBytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  }
  ::close(fd);
  if (memory == MAP_FAILED) return nullptr;
  Header& header = header_of(memory);
  if (header.magic != kMagic) {
    std::memset(memory, 0, kHeaderBytes + 2 * kSlotHeaderBytes);
    header.magic = kMagic;
  }
  const std::string boot = boot_id();
  std::memset(header.boot, 0, kBootBytes);
  std::memcpy(header.boot, boot.data(), boot.size());
  // Every page touched once now, so that a step's copy later finds them in memory.
  for (size_t at = 0; at < kJournalBytes; at += 4096)
    static_cast<volatile uint8_t*>(memory)[at] = static_cast<volatile uint8_t*>(memory)[at];
  return std::unique_ptr<StepJournal>(new StepJournal(save, memory, kJournalBytes));
}

uint64_t StepJournal::record(std::span<const uint8_t> bytes) {
  const uint64_t sequence = ++newest_;
  // The slot that holds the step before this one stays as it is until this one is whole.
  Slot& slot = slot_of(memory_, static_cast<int>(sequence & 1));
  slot.sequence.store(0, std::memory_order_release);
  std::memcpy(bytes_of(slot), bytes.data(), bytes.size());
  slot.length = bytes.size();
  slot.checksum = checksum(sequence, bytes);
  slot.sequence.store(sequence, std::memory_order_release);
  return sequence;
}

void StepJournal::mark_written(uint64_t sequence) {
  Header& header = header_of(memory_);
  if (header.written.load() < sequence) header.written.store(sequence);
}

void StepJournal::clear() {
  // A step recorded before the save was deleted must never come back.
  mark_written(newest_);
}

std::vector<uint8_t> StepJournal::unwritten(uint64_t& sequence) const {
  const int newest = newest_whole(memory_);
  if (newest < 0) return {};
  Slot& slot = slot_of(memory_, newest);
  sequence = slot.sequence.load(std::memory_order_acquire);
  if (sequence <= header_of(memory_).written.load()) return {};
  return std::vector<uint8_t>(bytes_of(slot), bytes_of(slot) + slot.length);
}

std::string recover_step_journal(const fs::path& save, std::string& problem) {
  problem.clear();
  std::error_code ec;
  if (!fs::is_regular_file(fs::symlink_status(step_journal_path(save), ec))) return {};
  // After a power loss or a system crash the journal's pages on the disk may be older than the
  // save, which its writer flushed: only a journal from this system start is as the killed game
  // left it. The save is then the newest step the disk holds.
  if (!same_boot(step_journal_path(save))) return {};
  std::unique_ptr<StepJournal> journal = StepJournal::open(save);
  if (!journal) return {};
  uint64_t sequence = 0;
  const std::vector<uint8_t> step = journal->unwritten(sequence);
  if (step.empty()) return {};
  try {
    write_save_file(save, step);
  } catch (const std::exception& e) {
    problem = std::string("save failed: ") + e.what();
    return {};
  }
  journal->mark_written(sequence);
  return "the last step was not yet in " + save.string() + "; written from " +
         step_journal_path(save).string();
}

}  // namespace corvina
