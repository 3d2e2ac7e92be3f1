#include "screens/ScreenshotManager.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/node.h"
#include "engine/platform.h"
#include "engine/scene.h"

namespace corvina {

void ScreenshotManager::Resolution::describe_record(RecordBuilder<Resolution>& record) {
  record.field("width", &Resolution::width);
  record.field("height", &Resolution::height);
  record.field("active", &Resolution::active);
}

void ScreenshotManager::describe(TypeBuilder<ScreenshotManager>& type) {
  type.field("resolutions", &ScreenshotManager::resolutions);
}
CORVINA_DEFINE_BEHAVIOUR(ScreenshotManager)

void ScreenshotManager::wake() {
  usable_.clear();
  for (size_t i = 0; i < resolutions.size(); ++i) {
    const Resolution& r = resolutions[i];
    if (r.width < 1 || r.height < 1) {
      scene().platform().log("ScreenshotManager on '" + node().path() + "': resolutions[" +
                             std::to_string(i) + "] is " + std::to_string(r.width) + " x " +
                             std::to_string(r.height) + " pixels; left out");
      continue;
    }
    usable_.push_back(r);
  }
  pictures_.assign(usable_.size(), std::nullopt);
}

void ScreenshotManager::capture_all() {
  if (capturing()) return;
  if (usable_.empty()) {
    // Nothing to picture: the capture ends at once, so that no handler is left waiting.
    notify_capture_ended();
    return;
  }
  ScreenGrabber& grabber = scene().platform().screen_grabber();
  for (const Resolution& r : usable_) tickets_.push_back(grabber.request(r.width, r.height));
  start_routine([this] { return poll_captures(); });
}

bool ScreenshotManager::poll_captures() {
  ScreenGrabber& grabber = scene().platform().screen_grabber();
  bool waiting = false;
  for (size_t i = 0; i < tickets_.size(); ++i) {
    if (tickets_[i] == 0) continue;
    CapturedPicture picture;
    switch (grabber.poll(tickets_[i], picture)) {
      case ScreenGrabber::State::pending:
        waiting = true;
        continue;
      case ScreenGrabber::State::done:
        pictures_[i] = picture;
        break;
      case ScreenGrabber::State::failed:
        scene().platform().log("ScreenshotManager on '" + node().path() + "': the " +
                               std::to_string(usable_[i].width) + " x " +
                               std::to_string(usable_[i].height) +
                               " capture failed; its previous picture stays");
        break;
    }
    tickets_[i] = 0;
  }
  if (waiting) return false;
  tickets_.clear();
  notify_capture_ended();
  return true;
}

const CapturedPicture* ScreenshotManager::first_active_picture() const {
  for (size_t i = 0; i < usable_.size(); ++i)
    if (usable_[i].active) return pictures_[i] ? &*pictures_[i] : nullptr;
  return nullptr;
}

int ScreenshotManager::export_all() {
  Platform& platform = scene().platform();
  const std::filesystem::path folder = platform.data_folder() / kExportFolder;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  ScreenGrabber& grabber = platform.screen_grabber();
  int written = 0;
  for (size_t i = 0; i < usable_.size(); ++i) {
    if (!pictures_[i]) continue;
    const CapturedPicture& picture = *pictures_[i];
    const std::filesystem::path file =
        folder / ("capture" + std::to_string(i + 1) + "_" + std::to_string(picture.width) + "x" +
                  std::to_string(picture.height) + ".png");
    std::string problem;
    if (grabber.write_png(picture, file, problem))
      ++written;
    else
      platform.log("ScreenshotManager on '" + node().path() + "': cannot write " + file.string() +
                   ": " + problem);
  }
  return written;
}

ScreenshotManager::Handlers::iterator ScreenshotManager::handler_at_or_after(int key) {
  return std::lower_bound(capture_ended_.begin(), capture_ended_.end(), key,
                          [](const Handler& h, int k) { return h.key < k; });
}

int ScreenshotManager::add_capture_ended(std::function<void()> handler) {
  const int key = next_key_++;
  // Keys only rise, so appending keeps the list in the order the handlers were added.
  capture_ended_.push_back(Handler{key, std::move(handler)});
  return key;
}

void ScreenshotManager::remove_capture_ended(int key) {
  const auto it = handler_at_or_after(key);
  if (it != capture_ended_.end() && it->key == key) capture_ended_.erase(it);
}

void ScreenshotManager::reset_class_state() {
  capture_ended_.clear();
  next_key_ = 1;
}

void ScreenshotManager::notify_capture_ended() {
  // The handlers present now are those with keys below the next one to be handed out; each
  // is looked up again by key after the one before it ran, since handlers add and remove
  // entries (their own among them). Each runs from a copy, as it may remove itself.
  const int end = next_key_;
  for (int next = 0;;) {
    const auto it = handler_at_or_after(next);
    if (it == capture_ended_.end() || it->key >= end) break;
    next = it->key + 1;
    const std::function<void()> handler = it->run;
    handler();
  }
}

}  // namespace corvina
