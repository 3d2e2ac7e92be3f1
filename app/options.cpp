#include "app/options.h"

#include <charconv>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "app/data_folder.h"
#include "engine/text_concat.h"

namespace corvina {

namespace {

bool is_png_name(std::string_view name) {
  const std::string extension = std::filesystem::path(name).extension().string();
  if (extension.size() != 4) return false;
  std::string lower;
  for (char c : extension) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return lower == ".png";
}

}  // namespace

const char* const kUsage =
    "usage: corvina [--headless] [--script FILE] [--scene FILE] [--assets DIR]\n"
    "               [--data-dir DIR] [--platform desktop|web|android] [--seed N]\n"
    "               [--screenshot FILE] [--verbose] [--version] [--help]\n"
    "\n"
    "Without --headless the game opens its window. Its log goes to corvina.log in the data\n"
    "folder (the run before is kept as corvina.log.1); --verbose prints it here as well.\n"
    "  --headless         run without a window on a fixed clock (for scripts and tests)\n"
    "  --script FILE      with --headless: run the script's commands (docs/scripting.md)\n"
    "  --scene FILE       the scene file (default: scene.json in the game's data folder)\n"
    "  --assets DIR       the game's data folder (default: ../share/corvina beside the\n"
    "                     executable, the source tree's assets, or the install prefix's)\n"
    "  --data-dir DIR     where the save, the settings and the log live\n"
    "                     (default: $XDG_DATA_HOME/corvina or ~/.local/share/corvina)\n"
    "  --platform KIND    the rules to play by: desktop (default), web or android\n"
    "  --seed N           seed the random numbers\n"
    "  --screenshot FILE  write the title's first frame to FILE (a .png) and exit\n"
    "  --verbose          the window's log lines on the terminal too\n"
    "  --version          print the version\n"
    "  --help             this text\n"
    "\n"
    "The manual: man 6 corvina. The README, the licences (copyright) and the changes\n"
    "(changelog.gz) are in /usr/share/doc/corvina.\n";

std::optional<Options> parse_options(int argc, const char* const* argv, std::string& error) {
  Options o;
  for (int i = 0; i < argc; ++i) o.command_line.emplace_back(argv[i]);
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&](const char* name) -> const char* {
      if (i + 1 >= argc) {
        error = std::string(name) + " needs a value";
        return nullptr;
      }
      return argv[++i];
    };
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--verbose") {
      o.verbose = true;
    } else if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--script") {
      const char* v = value("--script");
      if (!v) return std::nullopt;
      o.script = v;
    } else if (arg == "--scene") {
      const char* v = value("--scene");
      if (!v) return std::nullopt;
      o.scene = v;
    } else if (arg == "--assets") {
      const char* v = value("--assets");
      if (!v) return std::nullopt;
      o.assets = v;
    } else if (arg == "--version") {
      o.show_version = true;
    } else if (arg == "--data-dir") {
      const char* v = value("--data-dir");
      if (!v) return std::nullopt;
      o.data_dir = v;
    } else if (arg == "--screenshot") {
      const char* v = value("--screenshot");
      if (!v) return std::nullopt;
      if (!is_png_name(v)) {
        error = "--screenshot writes a PNG picture: the file name '" + std::string(v) +
                "' does not end in .png";
        return std::nullopt;
      }
      o.screenshot = v;
    } else if (arg == "--platform") {
      const char* v = value("--platform");
      if (!v) return std::nullopt;
      const std::string_view p = v;
      if (p == "desktop")
        o.platform = PlatformKind::desktop;
      else if (p == "web")
        o.platform = PlatformKind::web;
      else if (p == "android")
        o.platform = PlatformKind::android;
      else {
        error = "--platform takes desktop, web or android, not '" + std::string(p) + "'";
        return std::nullopt;
      }
    } else if (arg == "--seed") {
      const char* v = value("--seed");
      if (!v) return std::nullopt;
      const std::string_view s = v;
      auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), o.seed);
      if (ec != std::errc() || end != s.data() + s.size()) {
        error = "--seed takes a whole number, not '" + std::string(s) + "'";
        return std::nullopt;
      }
      o.seed_given = true;
    } else {
      error = "unknown argument '" + std::string(arg) + "'";
      return std::nullopt;
    }
  }
  if (o.script && !o.headless) {
    error = "--script needs --headless";
    return std::nullopt;
  }
  if (o.script && o.screenshot) {
    error =
        "--screenshot takes the first frame; a script takes its pictures with 'screenshot FILE'";
    return std::nullopt;
  }
  return o;
}

bool resolve_scene(Options& options, std::string& error) {
  if (!options.scene.empty()) return true;
  const DataFolderSearch search = find_data_folder(options.assets, executable_path());
  if (!search.found) {
    error = search.error();
    return false;
  }
  options.scene = *search.found / "scene.json";
  return true;
}

std::filesystem::path game_data_folder(const Options& options) {
  const DataFolderSearch search = find_data_folder(options.assets, executable_path());
  return search.found ? *search.found : options.scene.parent_path();
}

std::filesystem::path default_data_dir() {
  // The XDG rules say a relative path in the variable is invalid and is to be ignored: it
  // would put the save wherever the game happened to be started.
  if (const char* xdg = std::getenv("XDG_DATA_HOME");
      xdg && *xdg && std::filesystem::path(xdg).is_absolute())
    return std::filesystem::path(xdg) / "corvina";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local/share/corvina";
  return std::filesystem::current_path() / "corvina-data";
}

bool prepare_data_dir(Options& options, std::string& error) {
  namespace fs = std::filesystem;
  const fs::path folder = options.data_dir.value_or(default_data_dir());
  if (folder.empty()) {
    error = "--data-dir needs a folder, not an empty name";
    return false;
  }
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!ec && !fs::is_directory(folder, ec) && !ec)
    ec = std::make_error_code(std::errc::not_a_directory);
  if (ec) {
    error = concat("cannot make the data folder ", folder.string(), " (", ec.message(), ")",
                   options.data_dir ? "" : "; --data-dir DIR names another");
    return false;
  }
  options.data_dir = folder;
  return true;
}

}  // namespace corvina
