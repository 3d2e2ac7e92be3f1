#pragma once
// The end screen of every platform but Android, in practice the web build: it shows the run's
// score, clears the saved progress and fills the slots "game1", "game2", ... with the maker's
// other games, read from a JSON list on the distribution service. A slot becomes live (its
// picture and a click that opens the game in a new browser tab) once its own picture has
// arrived. Two more buttons, bound in the scene, open the maker's web site and social page.
//
// Everything from the server is untrusted: an answer that cannot be used logs one line and
// leaves the slots as the scene made them; the score and the two fixed buttons always work.

#include <set>
#include <string>
#include <vector>

#include "ads/JsonHelper.h"
#include "engine/behaviour.h"
#include "engine/http/http.h"
#include "engine/parts.h"
#include "engine/type_builder.h"

namespace corvina {

class Global;

class GameComplete : public Behaviour {
  CORVINA_BEHAVIOUR(GameComplete);

 public:
  /// One entry of the more-games list.
  struct Game {
    /// Opened in a new tab when the entry's slot is pressed.
    std::string Gameurl;
    /// The downloaded picture: the whole file at 10 pixels a unit, pivot at its corner. Empty
    /// until it has arrived.
    Sprite Icon;
    /// Where the picture is downloaded from.
    std::string IconUrl;

    static void read_json(JsonRecordReader<Game>& in);
  };

  /// A list is a few hundred bytes; one far larger is not the maker's list.
  static constexpr HttpLimits kListLimits{.max_body_bytes = 64 * 1024,
                                          .timeout_seconds = 15,
                                          .connect_timeout_seconds = 10,
                                          .max_redirects = 3};
  static constexpr HttpLimits kPictureLimits{.max_body_bytes = 1024 * 1024,
                                             .timeout_seconds = 20,
                                             .connect_timeout_seconds = 10,
                                             .max_redirects = 3};

  /// The maker's web site and social page (settings; the scene may name others).
  std::string web_site;
  std::string social_page;

  GameComplete();
  void start() override;

  /// Opens the game of entry `itemIndex`: in a new tab in a web page, in the system's browser
  /// on the desktop, not on a phone; only an http or https address.
  void ItemClicked(int itemIndex);
  /// Open the maker's web site and social page, as ItemClicked opens a game.
  void more_game();
  void fb_fun();

  /// The two background downloads: the list, then the pictures one after the other.
  void GetGames();
  void GetGamesIcones();

  /// The entries read from the list, in list order; none until it has been read.
  const std::vector<Game>& games() const { return allGames; }
  /// The list's address: the distribution service's host (AdHostSettings on the tree's root, or
  /// its default), the game's identifier there, "/vessa_game.json".
  static std::string list_address(Node& any);
  /// Where downloaded pictures are written: a folder of the app's data folder.
  static constexpr const char* kPictureFolder = "more_games";

 private:
  void read_list(const HttpReply& reply);
  /// Starts the download of the first entry from `index` on that can go into a slot.
  void download_picture_from(size_t index);
  void show_picture(size_t index, const HttpReply& reply);
  Node* slot(size_t index) const;
  void open_in_new_tab(const std::string& address, const std::string& what);
  /// The desktop's row of other games: "more_label" and the live slots, or none of them.
  void show_row(bool shown);

  std::vector<Game> allGames;
  /// Slots that have their picture and open their game.
  std::set<size_t> live_;
  static inline BehaviourRef<corvina::Global> Global;
};

}  // namespace corvina
