#include "platform/headless/headless_platform.h"

#include <string>

#include "engine/log_text.h"

namespace corvina {

int RecordingAudio::create_player() {
  players_.emplace_back();
  return static_cast<int>(players_.size()) - 1;
}

void RecordingAudio::play(int player) {
  Player& p = players_.at(player);
  p.playing = true;
  ++p.plays;
  play_log_.push_back(p.clip.path);
}

void RecordingPage::call(std::string_view function) {
  calls_.emplace_back(function);
  if (log_) log_("page call: " + std::string(function));
}

void RecordingPage::open_new_tab(std::string_view address) {
  calls_.push_back("new tab: " + std::string(address));
  if (log_) log_("page new tab: " + loggable(address, kLoggedAddressLength));
}

HeadlessPlatform::HeadlessPlatform(PlatformKind kind, std::filesystem::path data_folder,
                                   uint32_t seed, LogSink sink)
    : kind_(kind),
      data_folder_(std::move(data_folder)),
      random_(seed),
      sink_(std::move(sink)),
      page_([this](std::string_view line) { log(line); }) {
  std::filesystem::create_directories(data_folder_);
}

int HeadlessPlatform::random_int(int min, int max) {
  if (max <= min) return min;
  return std::uniform_int_distribution<int>(min, max - 1)(random_);
}

void HeadlessPlatform::open_url(std::string_view address) {
  opened_urls_.emplace_back(address);
  log("open url: " + loggable(address, kLoggedAddressLength));
}

void HeadlessPlatform::restart() {
  note_restart();
  log("restart requested");
}

ScreenGrabber& HeadlessPlatform::screen_grabber() {
  return grabber_ ? *grabber_ : simulated_.screen_grabber;
}

void HeadlessPlatform::log(std::string_view line) {
  log_lines_.emplace_back(line);
  if (sink_) sink_(line);
}

void HeadlessPlatform::log_warning(std::string_view line) {
  log("Warning: " + std::string(line));
}

void HeadlessPlatform::set_cursor(const Texture& image, Vec2, CursorMode) {
  cursor_ = image;
}

std::vector<std::string> HeadlessPlatform::log_lines_with(std::string_view text) const {
  std::vector<std::string> found;
  for (const std::string& line : log_lines_)
    if (line.find(text) != std::string::npos) found.push_back(line);
  return found;
}

std::vector<std::string> RecordingPage::calls_besides_sync() const {
  std::vector<std::string> found;
  for (const std::string& c : calls_)
    if (c != "SyncFiles") found.push_back(c);
  return found;
}

}  // namespace corvina
