#include "screens/GameComplete.h"

#include <filesystem>
#include <fstream>
#include <string_view>
#include <variant>

#include "ads/AdHostSettings.h"
#include "core/global.h"
#include "core/web_page.h"
#include "engine/http/http_routine.h"
#include "engine/http/url.h"
#include "engine/log_text.h"
#include "engine/node.h"
#include "engine/picture_decoder.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "screens/ButtonExtension.h"
#include "screens/picture_header.h"

namespace corvina {

void GameComplete::describe(TypeBuilder<GameComplete>& type) {
  type.field("web_site", &GameComplete::web_site);
  type.field("social_page", &GameComplete::social_page);
  type.method("more_game", &GameComplete::more_game);
  type.method("fb_fun", &GameComplete::fb_fun);
}
CORVINA_DEFINE_BEHAVIOUR(GameComplete)

void GameComplete::Game::read_json(JsonRecordReader<Game>& in) {
  in.text("Gameurl", &Game::Gameurl);
  in.text("IconUrl", &Game::IconUrl);
}

namespace {

/// Pixels of a downloaded picture per world unit, as its sprite is made.
constexpr float kPicturePixelsPerUnit = 10;
/// Notes on fields of the wrong type written out on the list's log line; the rest are counted.
constexpr size_t kLoggedNotes = 3;

std::string slot_name(size_t index) {
  return "game" + std::to_string(index + 1);
}

bool is_web_address(const std::string& address) {
  return http::parse_url(address).has_value();
}

/// Writes the picture into the data folder; the path on success, empty (and `problem` set)
/// otherwise.
std::filesystem::path store_picture(Platform& platform, size_t index, const PictureHeader& header,
                                    const std::string& bytes, std::string& problem) {
  std::error_code ec;
  const std::filesystem::path folder = platform.data_folder() / GameComplete::kPictureFolder;
  std::filesystem::create_directories(folder, ec);
  std::filesystem::path file = folder / (slot_name(index) + "." + header.format);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    problem = "cannot write " + file.string();
    return {};
  }
  return file;
}

}  // namespace

GameComplete::GameComplete()
    : web_site("https://" + std::string(kMakerWebHost) + "/"),
      social_page("https://social.corvina.example/corvina.games") {}

std::string GameComplete::list_address(Node& any) {
  const auto* settings = any.root().behaviour<AdHostSettings>();
  const std::string host =
      settings ? settings->distribution_host.text : std::string(kDistributionOrigin);
  const std::string id =
      settings ? settings->distribution_game_id : std::string(kDistributionGameId);
  return host + "/" + http::percent_encode_segment(id) + "/vessa_game.json";
}

void GameComplete::start() {
  Global = BehaviourRef<corvina::Global>(Global::find(node()));
  Platform& platform = scene().platform();
  if (!Global) {
    platform.log("GameComplete on '" + node().path() + "': the scene's root carries no Global");
    return;
  }
  if (platform.kind() == PlatformKind::web) Global->play_web_ad();
  if (Node* score = node().find_child("Score"); score && score->text())
    score->text()->text = std::to_string(Global::Score);
  else
    platform.log("GameComplete on '" + node().path() + "': no text element 'Score' to show it");
  Global->ResetData();
  // A desktop player sees the row of other games only once one of them has its picture;
  // until then (and without a network, for good) three empty boxes would look broken.
  if (platform.kind() == PlatformKind::desktop) show_row(false);
  GetGames();
}

void GameComplete::show_row(bool shown) {
  if (Node* label = node().find_child("more_label")) label->set_active(shown);
  for (size_t i = 0; slot(i); ++i) slot(i)->set_active(shown && live_.count(i) != 0);
}

void GameComplete::GetGames() {
  start_http_get(*this, scene().platform().http_transport(), list_address(node()), kListLimits,
                 [this](const HttpReply& reply) { read_list(reply); });
}

void GameComplete::read_list(const HttpReply& reply) {
  Platform& platform = scene().platform();
  const std::string where = "more games " + loggable(reply.url) + ": ";
  const std::string keep = "; the slots stay as they are";
  if (reply.outcome != HttpOutcome::completed) {
    platform.log(where +
                 (reply.outcome == HttpOutcome::refused ? "reply refused (" : "not reached (") +
                 loggable(reply.problem) + ")" + keep);
    return;
  }
  std::vector<std::string> notes;
  try {
    allGames = JsonHelper::GetArray<Game>(reply.body, &notes);
  } catch (const JsonReadError& e) {
    platform.log(where + "unreadable reply (HTTP " + std::to_string(reply.status) + ", " +
                 e.what() + ")" + keep);
    return;
  }
  std::string line = where + std::to_string(allGames.size()) + " game(s) listed";
  for (size_t i = 0; i < notes.size() && i < kLoggedNotes; ++i) line += "; " + notes[i];
  if (notes.size() > kLoggedNotes)
    line += "; " + std::to_string(notes.size() - kLoggedNotes) + " more such field(s)";
  platform.log(line);
  GetGamesIcones();
}

void GameComplete::GetGamesIcones() {
  download_picture_from(0);
}

Node* GameComplete::slot(size_t index) const {
  return node().find_child(slot_name(index));
}

void GameComplete::download_picture_from(size_t index) {
  Platform& platform = scene().platform();
  for (; index < allGames.size(); ++index) {
    // Entries past the last slot have nowhere to show, so their pictures are not fetched.
    if (!slot(index)) {
      platform.log("more games: " + std::to_string(index) + " slot(s); the " +
                   std::to_string(allGames.size() - index) + " game(s) after them not shown");
      return;
    }
    const Game& game = allGames[index];
    if (!is_web_address(game.Gameurl)) {
      platform.log("more games: " + slot_name(index) + " stays as it is: its game address '" +
                   loggable(game.Gameurl) + "' is not an http or https address");
      continue;
    }
    start_http_get(*this, scene().platform().http_transport(), game.IconUrl, kPictureLimits,
                   [this, index](const HttpReply& reply) {
                     show_picture(index, reply);
                     download_picture_from(index + 1);
                   });
    return;
  }
}

void GameComplete::show_picture(size_t index, const HttpReply& reply) {
  Platform& platform = scene().platform();
  const std::string where = "more games: " + slot_name(index) + " keeps its picture: '" +
                            loggable(allGames[index].IconUrl) + "' ";
  std::string problem;
  if (reply.outcome != HttpOutcome::completed) {
    problem = std::string(to_string(reply.outcome)) + " (" + loggable(reply.problem) + ")";
  } else if (reply.status < 200 || reply.status > 299) {
    problem = "answered HTTP " + std::to_string(reply.status);
  }
  const auto header = problem.empty() ? read_picture_header(reply.body)
                                      : std::variant<PictureHeader, std::string>(problem);
  if (const auto* refused = std::get_if<std::string>(&header)) {
    platform.log(where + (problem.empty() ? "is refused: " : "") + *refused);
    return;
  }
  // Only what the drawing layer can decode is shown; decoding also bounds what the header
  // could not (the images inside a GIF, a stream that unpacks beyond its picture).
  const auto decoded = platform.picture_decoder().decode(reply.body, kMaxPictureSide);
  if (const auto* refused = std::get_if<std::string>(&decoded)) {
    platform.log(where + "is refused: " + *refused);
    return;
  }
  const auto& picture = std::get<PictureHeader>(header);
  const DecodedPicture& pixels = std::get<DecodedPicture>(decoded);
  Node* target = slot(index);
  const std::filesystem::path file =
      target ? store_picture(platform, index, picture, reply.body, problem) : "";
  if (file.empty()) {
    platform.log(where + "is not shown: " + (target ? problem : "the slot is gone"));
    return;
  }
  Sprite& icon = allGames[index].Icon;
  icon.texture.path = std::string(kPictureFolder) + "/" + file.filename().string();
  icon.texture.full_path = file.string();
  icon.size = {static_cast<float>(pixels.width) / kPicturePixelsPerUnit,
               static_cast<float>(pixels.height) / kPicturePixelsPerUnit};
  icon.pivot = {0, 0};
  // The slot's picture element takes the icon untinted; a raw image is preferred.
  if (RawImage* raw = target->raw_image()) {
    raw->texture = icon.texture;
    raw->color = {1, 1, 1, raw->color.a};
  } else if (Image* image = target->image()) {
    image->texture = icon.texture;
    image->color = {1, 1, 1, image->color.a};
  } else {
    platform.log("more games: " + slot_name(index) + " has no image element for its picture");
  }
  live_.insert(index);
  if (platform.kind() == PlatformKind::desktop) show_row(true);
  if (Button* button = target->button()) {
    BehaviourRef<GameComplete> self(this);
    ButtonExtension::AddEventListener<int>(*button, static_cast<int>(index), [self](int i) {
      if (GameComplete* screen = self.get()) screen->ItemClicked(i);
    });
  } else {
    platform.log("more games: " + slot_name(index) + " has no button to open its game");
  }
}

void GameComplete::open_in_new_tab(const std::string& address, const std::string& what) {
  Platform& platform = scene().platform();
  // A phone asks for its own dialogs instead; the web page and the desktop open the address.
  if (platform.kind() == PlatformKind::android) return;
  if (!is_web_address(address)) {
    platform.log("GameComplete: " + what + " '" + loggable(address) +
                 "' is not an http or https address; not opened");
    return;
  }
  if (platform.kind() == PlatformKind::web)
    web_page::open_new_tab(platform, address);
  else
    platform.open_url(address);
}

void GameComplete::ItemClicked(int itemIndex) {
  if (itemIndex < 0 || static_cast<size_t>(itemIndex) >= allGames.size()) return;
  open_in_new_tab(allGames[static_cast<size_t>(itemIndex)].Gameurl,
                  slot_name(itemIndex) + "'s game");
}

void GameComplete::more_game() {
  open_in_new_tab(web_site, "the maker's web site");
}

void GameComplete::fb_fun() {
  open_in_new_tab(social_page, "the maker's social page");
}

}  // namespace corvina
