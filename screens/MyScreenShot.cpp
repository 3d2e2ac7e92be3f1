#include "screens/MyScreenShot.h"

#include "core/global.h"
#include "engine/node.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "screens/ScreenshotManager.h"

namespace corvina {

void MyScreenShot::describe(TypeBuilder<MyScreenShot>& type) {
  type.field("m_Texture", &MyScreenShot::m_Texture);
  type.field("m_ImageContainer", &MyScreenShot::m_ImageContainer);
  type.method("OnSaveCallback", &MyScreenShot::OnSaveCallback);
  type.method("OnDiscardCallback", &MyScreenShot::OnDiscardCallback);
}
CORVINA_DEFINE_BEHAVIOUR(MyScreenShot)

namespace {

/// The height of a node's rectangle in its local units, or null when it has none.
const float* rectangle_height(const Node& n) {
  if (const Image* image = n.image()) return &image->size.y;
  if (const RawImage* raw = n.raw_image()) return &raw->size.y;
  if (const Text* text = n.text()) return &text->size.y;
  return nullptr;
}

}  // namespace

MyScreenShot::~MyScreenShot() {
  // The notification outlives this behaviour; its handlers must not.
  for (int key : keys_) ScreenshotManager::remove_capture_ended(key);
}

void MyScreenShot::start() {
  Global = BehaviourRef<corvina::Global>(Global::find(node()));
  manager();
}

ScreenshotManager* MyScreenShot::manager() {
  if (!m_ScreenshotManager) {
    m_ScreenshotManager = BehaviourRef<ScreenshotManager>(scene().find_active<ScreenshotManager>());
    if (!m_ScreenshotManager && !reported_no_manager_) {
      reported_no_manager_ = true;
      scene().platform().log("MyScreenShot on '" + node().path() +
                             "': the scene has no active ScreenshotManager; no capture is made");
    }
  }
  return m_ScreenshotManager.get();
}

void MyScreenShot::Capture() {
  ScreenshotManager* component = manager();
  if (!component) return;
  // The handler holds this behaviour bare, which is safe as the destructor removes every
  // handler it added; a behaviour destroyed but not yet deleted is skipped. A handler this
  // small is kept inside the notification's entry, so a request a frame allocates nothing.
  keys_.push_back(ScreenshotManager::add_capture_ended([this] {
    if (!destroyed()) OnCaptureEndDelegate();
  }));
  component->capture_all();
}

void MyScreenShot::OnCaptureEndDelegate() {
  if (!keys_.empty()) {
    ScreenshotManager::remove_capture_ended(keys_.front());
    keys_.pop_front();
  }
  ScreenshotManager* component = m_ScreenshotManager.get();
  const CapturedPicture* picture = component ? component->first_active_picture() : nullptr;
  Node* shown = m_Texture.get();
  if (!picture || !shown) return;
  Platform& platform = scene().platform();
  if (RawImage* raw = shown->raw_image()) raw->texture = picture->texture;
  const Node* container = m_ImageContainer.get();
  const float* height = container ? rectangle_height(*container) : nullptr;
  if (!height) {
    if (reported_no_container_) return;
    reported_no_container_ = true;
    platform.log("MyScreenShot on '" + node().path() +
                 "': m_ImageContainer has no image, raw image or text to fit the capture to");
    return;
  }
  if (picture->height < 1) return;  // a capture of no pixels has nothing to fit
  const float s = *height / static_cast<float>(picture->height);
  shown->set_local_scale({s, s, s});
  Global::ss_scale = s;
}

void MyScreenShot::OnSaveCallback() {
  if (ScreenshotManager* component = manager()) component->export_all();
}

}  // namespace corvina
