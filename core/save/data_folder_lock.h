#pragma once
// One game at a time on a data folder. A game holds an advisory lock on the folder itself for
// as long as it runs, so that a second game started on it can say so and stay away: it never
// removes the first one's temporary files at its start-up nor writes over its save. The lock
// goes with the process however it ends (a kill included), so a stale lock never stays.

#include <filesystem>
#include <string>

namespace corvina {

class DataFolderLock {
 public:
  enum class State {
    kHeld,           ///< This process holds the folder.
    kHeldByAnother,  ///< Another running game holds it.
    kNotLockable,    ///< The folder cannot be opened or locked (see why()); nothing is held.
  };

  /// Tries once, without waiting, to take the lock on `folder`, which is made first if missing.
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  State state() const { return state_; }
  /// For kHeldByAnother, the line that tells the player; for kNotLockable, the cause.
  const std::string& why() const { return why_; }

 private:
  int fd_ = -1;
  State state_ = State::kNotLockable;
  std::string why_;
};

}  // namespace corvina
