#pragma once
// The scene's screenshot component: it pictures the screen at each resolution its designers
// configured, keeps the latest picture of each, and tells everyone who asked when a capture has
// ended. The live capture (`MyScreenShot`) finds it in the scene and reads the picture of its
// first active resolution.
//
// The capture-ended notification is class-wide, as every capture of the process ends the same
// way: handlers are added with a key and removed by it. When a capture ends, the handlers present
// at that moment run in the order they were added; one removed meanwhile by an earlier handler
// is skipped. A capture that the grabber could not make ends all the same, keeping the previous
// pictures, so that no handler waits for a picture that never comes.

#include <functional>
#include <optional>
#include <vector>

#include "engine/behaviour.h"
#include "engine/screen_capture/screen_grabber.h"
#include "engine/type_builder.h"

namespace corvina {

class ScreenshotManager : public Behaviour {
  CORVINA_BEHAVIOUR(ScreenshotManager);

 public:
  /// One configured picture size, in pixels.
  struct Resolution {
    int width = 800;
    int height = 480;
    bool active = true;
    static void describe_record(RecordBuilder<Resolution>& record);
  };

  /// Captured at every request, in this order. Sizes below 1 pixel are left out at start-up.
  std::vector<Resolution> resolutions{Resolution{}};

  void wake() override;

  /// Asks for a picture at every configured resolution. Requests made while a capture is on
  /// its way join it: it ends once for all of them.
  void capture_all();
  bool capturing() const { return !tickets_.empty(); }
  /// The latest picture of the first active resolution, or null before one has been made.
  const CapturedPicture* first_active_picture() const;
  /// Writes the latest picture of every resolution to <data folder>/screenshots/, named
  /// "capture<k>_<W>x<H>.png" by its place k (from 1) in `resolutions`. Returns how many were
  /// written; each one that cannot be logs a line.
  int export_all();
  /// The folder export_all() writes into, under the data folder.
  static constexpr const char* kExportFolder = "screenshots";

  static int add_capture_ended(std::function<void()> handler);
  static void remove_capture_ended(int key);
  static int capture_ended_handlers() { return static_cast<int>(capture_ended_.size()); }
  /// Forgets every handler, as in a fresh process.
  static void reset_class_state();

 private:
  bool poll_captures();
  static void notify_capture_ended();

  /// Resolutions that passed the check at start-up, and their latest pictures.
  std::vector<Resolution> usable_;
  std::vector<std::optional<CapturedPicture>> pictures_;
  /// One grabber ticket per usable resolution while a capture is on its way; 0 once it ended.
  std::vector<int> tickets_;

  struct Handler {
    int key;
    std::function<void()> run;
  };
  using Handlers = std::vector<Handler>;
  static Handlers::iterator handler_at_or_after(int key);

  /// By key, rising. A room on show adds and removes one handler a frame; a short list that
  /// keeps its memory costs no allocation for that.
  static inline Handlers capture_ended_;
  static inline int next_key_ = 1;
};

}  // namespace corvina
