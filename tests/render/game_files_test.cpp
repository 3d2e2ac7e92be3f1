// The files the game ships for drawing beside its scene: its font, read before anything is
// drawn and refused loudly when it cannot be; the window icon; and the PNG files it writes.

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "app/version.h"
#include "corvina_paths.h"
#include "corvina_process.h"
#include "platform/game_files.h"
#include "platform/sdl/png_file.h"
#include "platform/sdl/sdl_video.h"
#include "platform/sdl/sdl_window.h"
#include "render_fixture.h"

namespace corvina::testing {
namespace {

namespace fs = std::filesystem;

// Checks the shipped and written files by putting them to use. Renderers are built on bad font
// paths and must throw, and the real font is asked for a glyph for each character that
// collect_texts and code_points draw from the scene's JSON. The whole program is run as a child
// process to see its exit code, its output and whether it leaves a picture. Icons are given to a
// window, and pixels written as PNG are read back and compared.
struct FontCase {
  std::string name;
  std::string file_name;  ///< in the test's folder; empty: no font named
  const char* contents;   ///< null: the file is not made
  std::string reason;     ///< what the refusal says
};

void PrintTo(const FontCase& c, std::ostream* os) {
  *os << c.name;
}

class UnreadableFontTest : public ::testing::TestWithParam<FontCase> {
 protected:
  TempFolder folder{"corvina-font"};
};

TEST_P(UnreadableFontTest, StopsTheRendererNamingTheFile) {
  const FontCase& c = GetParam();
  RendererOptions options;
  // Joining the folder with an empty name would give the folder's own path, not an empty one, so
  // the case that names no font is set apart.
  options.default_font = c.file_name.empty() ? fs::path() : folder.path() / c.file_name;
  // The temporary stream closes at the end of this statement, so the contents are on disk before
  // the renderer opens the file.
  if (c.contents) std::ofstream(options.default_font) << c.contents;
  OffscreenCanvas canvas(Vec2{800, 480});
  try {
    // The constructor itself must throw; nothing is drawn here.
    SceneRenderer renderer(canvas.renderer(), {}, options);
    FAIL() << "a renderer without a readable font was made";
  } catch (const std::runtime_error& e) {
    // An empty reason stands for the usual message, put together here because the temporary
    // folder's path is not known when the table of cases is written.
    const std::string reason =
        c.reason.empty() ? "cannot read the font " + options.default_font.string() : c.reason;
    EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableFontTest,
    ::testing::Values(FontCase{"missing", "gone.ttf", nullptr, ""},
                      FontCase{"not_a_font", "notes.ttf", "these are no glyphs", ""},
                      FontCase{"none_named", "", nullptr, "no font is named for the texts"}),
    case_name<FontCase>);

// Every string a "text" field of the scene's files holds.
void collect_texts(const nlohmann::json& value, std::string& into) {
  // Strings are joined without a separator, since only their characters matter. A "text" key that
  // holds an object or array is searched like any other value.
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) {
      if (it.key() == "text" && it.value().is_string())
        into += it.value().get<std::string>();
      else
        collect_texts(it.value(), into);
    }
  } else if (value.is_array()) {
    for (const auto& item : value) collect_texts(item, into);
  }
}

// The code points of UTF-8 text.
std::vector<Uint32> code_points(const std::string& text) {
  std::vector<Uint32> out;
  for (size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length of the sequence. This relies on valid UTF-8, which the JSON
    // parser has already enforced: a stray continuation byte would be taken for the start of a
    // pair.
    const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    // Keeps the lead byte's payload bits: 5, 4 or 3 of them for lengths 2, 3 and 4. For the bytes
    // C3 A9 the length is 2 and the mask 0x1F, which leaves 3; the loop then makes (3 << 6) | 0x29
    // = 0xE9.
    Uint32 point = length == 1 ? byte : byte & (0x3F >> (length - 1));
    // The size check keeps a sequence cut off at the end from reading past the text.
    for (int k = 1; k < length && i + k < text.size(); ++k)
      point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(point);
    i += static_cast<size_t>(length);
  }
  return out;
}

TEST(GameFontTest, HasAGlyphForEveryLatin1LetterAndEveryCharacterOfTheScene) {
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  TTF_Font* font = TTF_OpenFont(game_font_file().c_str(), 20);
  ASSERT_NE(font, nullptr) << game_font_file() << ": " << TTF_GetError();
  std::string texts;
  // Each entry of the folder has to be a JSON file, as parse throws on anything else and fails the
  // test.
  for (const auto& entry : fs::directory_iterator(fs::path(CORVINA_ASSET_DIR) / "scene")) {
    std::ifstream in(entry.path());
    collect_texts(nlohmann::json::parse(in), texts);
  }
  // Without this, a scene whose texts were no longer found would pass on the Latin letters alone.
  ASSERT_GT(texts.size(), 100u) << "the scene's texts were not found";
  std::vector<Uint32> wanted = code_points(texts);
  // Printable ASCII, then the upper part of Latin-1. Characters already found in the scene are
  // simply checked twice.
  for (Uint32 c = 0x20; c < 0x7F; ++c) wanted.push_back(c);
  for (Uint32 c = 0xC0; c <= 0xFF; ++c) wanted.push_back(c);
  // A newline breaks the line and needs no glyph.
  for (Uint32 c : wanted)
    if (c != '\n') {
      EXPECT_TRUE(TTF_GlyphIsProvided32(font, c)) << "U+" << std::hex << c;
    }
  // The font has to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
  TTF_CloseFont(font);
  TTF_Quit();
}

TEST(GameFontTest, AScreenshotOfAGameWithoutItsFontFailsNamingTheFont) {
  TempFolder folder("corvina-font");
  // The game's data, every part of it but the font.
  const fs::path data = folder.path() / "game";
  // The copies below go into this folder, so it must exist first.
  fs::create_directories(data);
  for (const char* part : {"scene.json", "icon.png", "scene", "art", "sounds"})
    fs::copy(fs::path(CORVINA_ASSET_DIR) / part, data / part, fs::copy_options::recursive);
  const fs::path png = folder.path() / "title.png";
  // The empty value removes SDL_VIDEODRIVER from the child's environment, and the display
  // variables are dropped by default, so the run has neither a chosen driver nor a screen.
  const ProcessOutcome run =
      run_corvina({"--assets", data.string(), "--screenshot", png.string(), "--data-dir",
                   (folder.path() / "save").string()},
                  {{{"SDL_VIDEODRIVER", ""}, {"SDL_AUDIODRIVER", "no_such_device"}}});
  EXPECT_NE(run.exit_code, 0) << run.output;
  EXPECT_NE(run.output.find("cannot read the font " + (data / "fonts/corvina_sans.ttf").string()),
            std::string::npos)
      << run.output;
  // A failed run must not leave a picture behind that could be taken for a good one.
  EXPECT_FALSE(fs::exists(png));
}

TEST(ScreenshotOptionTest, PrintsNothingUnlessVerbose) {
  TempFolder folder("corvina-quiet");
  // Both runs use the same paths and differ only in the --verbose flag.
  const auto run = [&](bool verbose) {
    std::vector<std::string> args{"--screenshot", (folder.path() / "title.png").string(),
                                  "--data-dir", (folder.path() / "data").string()};
    if (verbose) args.push_back("--verbose");
    return run_corvina(args, {{{"SDL_VIDEODRIVER", ""}, {"SDL_AUDIODRIVER", "no_such_device"}}});
  };
  const ProcessOutcome quiet = run(false);
  EXPECT_EQ(quiet.exit_code, 0) << quiet.output;
  // The output joins standard output and standard error, so a single warning on either stream
  // fails this.
  EXPECT_EQ(quiet.output, "");
  const ProcessOutcome verbose = run(true);
  EXPECT_EQ(verbose.exit_code, 0) << verbose.output;
  EXPECT_NE(verbose.output.find(kVersionLine), std::string::npos) << verbose.output;
}

struct IconCase {
  std::string name;
  // An empty string means that the file is named but never made.
  const char* contents;  ///< null: the game's own icon
  bool shown;
};

void PrintTo(const IconCase& c, std::ostream* os) {
  *os << c.name;
}

class WindowIconTest : public ::testing::TestWithParam<IconCase> {
 protected:
  TempFolder folder{"corvina-icon"};
};

TEST_P(WindowIconTest, ShowsAPictureAndNamesTheFileItCannotShow) {
  const IconCase& c = GetParam();
  fs::path icon = game_icon_file();
  if (c.contents) {
    icon = folder.path() / "icon.png";
    // Skipped for empty contents, which leaves the path pointing at nothing.
    if (*c.contents) std::ofstream(icon) << c.contents;
  }
  VideoSubsystem video(/*prefer_offscreen=*/true);
  SdlWindow window("icon", {80, 48}, {80, 48});
  std::string error;
  EXPECT_EQ(window.set_icon(icon, error), c.shown) << error;
  if (!c.shown) {
    EXPECT_NE(error.find(icon.string()), std::string::npos) << error;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowIconTest,
                         ::testing::Values(IconCase{"the_games_own", nullptr, true},
                                           IconCase{"missing", "", false},
                                           IconCase{"not_a_picture", "no pixels here", false}),
                         case_name<IconCase>);

TEST(PngFileTest, WritesPixelsThatReadBackTheSame) {
  TempFolder folder("corvina-png");
  // Three by two, rows from the top, with a row gap to skip: stride 16 bytes.
  std::vector<uint8_t> rows(16 * 2, 0xEE);
  // The alpha values differ on purpose: the blue pixel with alpha 0 must keep its 255, so colours
  // may be neither dropped nor scaled by alpha.
  const uint8_t pixels[2][3][4] = {{{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0}},
                                   {{10, 20, 30, 40}, {200, 100, 50, 255}, {1, 2, 3, 4}}};
  // Copies 12 bytes of pixels into each 16-byte row and leaves 4 bytes of 0xEE. A writer that
  // ignored the stride would begin the second row at byte 12 and show that filler as its first
  // pixel.
  for (int y = 0; y < 2; ++y) std::memcpy(rows.data() + y * 16, pixels[y], 12);
  const fs::path file = folder.path() / "small.png";
  std::string error;
  ASSERT_TRUE(write_png_file(file, 3, 2, rows.data(), 16, error)) << error;
  const Pixels back = read_png(file);
  ASSERT_EQ(back.width, 3);
  ASSERT_EQ(back.height, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      const Rgba want{pixels[y][x][0], pixels[y][x][1], pixels[y][x][2], pixels[y][x][3]};
      EXPECT_EQ(back.at(x, y), want) << x << ", " << y;
    }
}

TEST(PngFileTest, AFileThatCannotBeMadeIsRefusedWithTheReason) {
  TempFolder folder("corvina-png");
  const uint8_t pixel[4] = {1, 2, 3, 4};
  std::string error;
  // The parent folder is missing, so the file cannot be created; the text looked for below is the
  // system's own wording for that error.
  EXPECT_FALSE(write_png_file(folder.path() / "no such folder" / "x.png", 1, 1, pixel, 4, error));
  EXPECT_NE(error.find("No such file"), std::string::npos) << error;
}

}  // namespace
}  // namespace corvina::testing
