#include "screens/AndroidComplete.h"

#include "ads/EMP_Script.h"
#include "core/global.h"
#include "core/mobile_ad_controller.h"
#include "engine/ads_toolkit/ads_toolkit.h"
#include "engine/http/url.h"
#include "engine/node.h"
#include "engine/platform.h"
#include "engine/scene.h"

namespace corvina {

void AndroidComplete::describe(TypeBuilder<AndroidComplete>& type) {
  type.field("oneStepShareMessage", &AndroidComplete::oneStepShareMessage);
  type.field("store_host", &AndroidComplete::store_host);
  type.field("developer_account", &AndroidComplete::developer_account);
  type.method("RequestRating", &AndroidComplete::RequestRating);
  type.method("ShareScreenshot", &AndroidComplete::ShareScreenshot);
}
CORVINA_DEFINE_BEHAVIOUR(AndroidComplete)

AndroidComplete::AndroidComplete() : store_host(kStoreHost) {}

void AndroidComplete::start() {
  Global = BehaviourRef<corvina::Global>(Global::find(node()));
  Platform& platform = scene().platform();
  if (!Global) {
    platform.log("AndroidComplete on '" + node().path() + "': the scene's root carries no Global");
    return;
  }
  if (platform.kind() == PlatformKind::android) Global->emp_script().ShowInterestialAds();
  if (Node* score = node().find_child("Score"); score && score->text())
    score->text()->text = std::to_string(Global::Score);
  else
    platform.log("AndroidComplete on '" + node().path() + "': no text element 'Score' to show it");
  Global->ResetData();
}

std::string AndroidComplete::developer_page() const {
  return "https://" + store_host +
         "/store/apps/developer?id=" + http::percent_encode_segment(developer_account);
}

void AndroidComplete::RequestRating() {
  Platform& platform = scene().platform();
  if (platform.kind() != PlatformKind::android) return;
  platform.ads_toolkit().request_rating();
}

void AndroidComplete::ShareScreenshot() {
  if (scene().platform().kind() != PlatformKind::android) return;
  // The press comes while the frame is being made; the picture is of that frame once drawn,
  // which a later frame's routine pass is sure to follow.
  const uint64_t pressed_in = scene().frame_count();
  start_routine([this, pressed_in] {
    if (scene().frame_count() <= pressed_in) return false;
    share_now();
    return true;
  });
}

void AndroidComplete::share_now() {
  const std::string address = developer_page();
  std::string message = address;
  if (Node* field = oneStepShareMessage.get(); field && field->input_field()) {
    field->input_field()->text = address;
    message = field->input_field()->text;
  } else {
    scene().platform().log("AndroidComplete on '" + node().path() +
                           "': oneStepShareMessage names no input field; the address alone is "
                           "the message");
  }
  scene().platform().ads_toolkit().share_screenshot(OneStepScreenshotName, message, "");
}

}  // namespace corvina
