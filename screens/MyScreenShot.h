#pragma once
// The live screen capture. The room on show asks it for a capture every frame (through the
// controller's `MyScreenShot` field); each finished capture is shown in the raw image of
// `m_Texture`, fitted to the height of `m_ImageContainer`, and that fit becomes
// Global::ss_scale, by which the close-up views scale their backdrop.
//
// Every request adds one handler to the screenshot component's capture-ended notification, and
// every run of the handler removes one (the oldest of this behaviour's), so all requests made
// before a capture ends run once when it ends and none is left over; the repeated runs give the
// same result.

#include <deque>

#include "core/screen_capture.h"
#include "engine/behaviour.h"
#include "engine/type_builder.h"

namespace corvina {

class Global;
class ScreenshotManager;

class MyScreenShot : public Behaviour, public ScreenCapture {
  CORVINA_BEHAVIOUR(MyScreenShot);

 public:
  /// The node whose raw image shows the latest capture; its scale is set to the fit.
  NodeRef m_Texture;
  /// The area the capture is fitted to: the height of its image (else raw image, else text).
  NodeRef m_ImageContainer;

  ~MyScreenShot() override;
  void start() override;

  void Capture() override;
  /// Handler for the end of a capture.
  void OnCaptureEndDelegate();
  /// Asks the screenshot component to write all its captures to files (its fixed names in the
  /// data folder).
  void OnSaveCallback();
  void OnDiscardCallback() {}

  /// The handlers this behaviour has on the notification now.
  int pending_requests() const { return static_cast<int>(keys_.size()); }

 private:
  /// The component, found at start-up (or at the first request that comes before it).
  ScreenshotManager* manager();

  BehaviourRef<ScreenshotManager> m_ScreenshotManager;
  std::deque<int> keys_;
  bool reported_no_manager_ = false;
  bool reported_no_container_ = false;
  static inline BehaviourRef<corvina::Global> Global;
};

}  // namespace corvina
