#include "core/settings_file.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <string_view>
#include <vector>

#include "core/save/save_file.h"
#include "engine/file_reading.h"
#include "engine/text_concat.h"

namespace corvina {

namespace {

// Volumes are written in hundredths, which also keeps the file free of locale-dependent output.
std::string volume_text(float v) {
  const int hundredths = static_cast<int>(std::lround(v * 100));
  std::string s = std::to_string(hundredths / 100);
  if (hundredths % 100 != 0) {
    std::string frac = std::to_string(hundredths % 100);
    if (frac.size() < 2) frac.insert(frac.begin(), '0');
    if (frac.back() == '0') frac.pop_back();
    s += concat(".", frac);
  }
  return s;
}

// "0", "1", "0.5", "0.75": a whole part of 0 or 1 and up to two decimals, 0 to 1.
std::optional<float> parse_volume(std::string_view t) {
  if (t.empty() || t.size() > 4 || t.front() < '0' || t.front() > '9') return std::nullopt;
  int whole = 0;
  int hundredths = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), whole);
  if (ec != std::errc() || end == t.data()) return std::nullopt;
  if (end != t.data() + t.size()) {
    if (*end != '.') return std::nullopt;
    std::string_view frac(end + 1, static_cast<size_t>(t.data() + t.size() - end - 1));
    if (frac.empty() || frac.size() > 2) return std::nullopt;
    for (char c : frac)
      if (c < '0' || c > '9') return std::nullopt;
    hundredths = std::stoi(std::string(frac)) * (frac.size() == 1 ? 10 : 1);
  }
  const int total = whole * 100 + hundredths;
  if (whole < 0 || total > 100) return std::nullopt;
  return static_cast<float>(total) / 100.0f;
}

std::optional<bool> parse_switch(std::string_view t) {
  if (t == "on") return true;
  if (t == "off") return false;
  return std::nullopt;
}

}  // namespace

std::filesystem::path settings_path(const std::filesystem::path& data_folder) {
  return data_folder / "settings.txt";
}

std::string format_settings(const Settings& s) {
  return concat("music_volume ", volume_text(s.music_volume), "\neffects_volume ",
                volume_text(s.effects_volume), "\nsound ", s.sound_on ? "on" : "off",
                "\nfullscreen ", s.fullscreen ? "on" : "off", "\n");
}

std::optional<Settings> parse_settings(const std::string& text, std::string& why) {
  if (text.size() > kLargestSettingsBytes) {
    why = "larger than " + std::to_string(kLargestSettingsBytes) + " bytes";
    return std::nullopt;
  }
  Settings s;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    for (char c : line)
      if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e) {
        why = concat("line ", std::to_string(number), ": not plain text");
        return std::nullopt;
      }
    const size_t space = line.find(' ');
    const std::string key = line.substr(0, space);
    const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
    auto bad = [&](const char* expected) {
      why = concat("line ", std::to_string(number), ": ", key, " takes ", expected, ", not '",
                   value, "'");
      return std::nullopt;
    };
    if (key == "music_volume" || key == "effects_volume") {
      const std::optional<float> v = parse_volume(value);
      if (!v) return bad("a volume from 0 to 1");
      (key == "music_volume" ? s.music_volume : s.effects_volume) = *v;
    } else if (key == "sound" || key == "fullscreen") {
      const std::optional<bool> v = parse_switch(value);
      if (!v) return bad("on or off");
      (key == "sound" ? s.sound_on : s.fullscreen) = *v;
    }
  }
  return s;
}

Settings read_settings_file(const std::filesystem::path& path, std::string& why) {
  why.clear();
  const FileRead file = read_regular_file(path, kLargestSettingsBytes);
  if (file.outcome == FileRead::Outcome::kMissing) return {};
  if (!file.read()) {
    why = concat("settings: cannot read ", path.string(), ": ", file.problem,
                 "; the defaults are used");
    return {};
  }
  std::string reason;
  std::optional<Settings> s = parse_settings(file.bytes, reason);
  if (!s) {
    why = concat("settings: ", path.string(), " is damaged (", reason, "); the defaults are used");
    return {};
  }
  return *s;
}

bool write_settings_file(const std::filesystem::path& path, const Settings& settings,
                         std::string& why) {
  const std::string text = format_settings(settings);
  try {
    write_save_file(
        path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  } catch (const std::exception& e) {
    why = concat("settings: not kept: ", e.what());
    return false;
  }
  return true;
}

}  // namespace corvina
