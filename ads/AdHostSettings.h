#pragma once
// The servers the ad configuration comes from. The hosts are settings, not code: a scene may
// put this behaviour on its root node (beside the controller) to name other servers, as tests
// do with a server on 127.0.0.1; without it the game uses the defaults below. The paths on
// each server are fixed.
//
//   "AdHostSettings": { "maker_host": "http://127.0.0.1:8123",
//                       "distribution_host": "http://127.0.0.1:8124",
//                       "distribution_game_id": "corvina_may25" }

#include <string>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/field_codec.h"
#include "engine/type_builder.h"

namespace corvina {

/// The distribution service's host and the game's identifier there; the maker's own host is
/// the controller's (kMakerWebHost), over https.
inline constexpr std::string_view kDistributionOrigin = "https://html5.distribution.example";
inline constexpr std::string_view kDistributionGameId = "corvina_may25";

/// "scheme://host[:port]" of an http or https server, nothing after it. A scene field of this
/// type refuses any other text when the scene is loaded.
struct HttpOrigin {
  std::string text;
};

template <>
struct FieldCodec<HttpOrigin> {
  static void read(const nlohmann::json& j, HttpOrigin& v, FieldContext& cx);
};

/// "https://" followed by kMakerWebHost.
std::string default_maker_origin();

/// Where each of the three configuration files is fetched.
struct AdConfigAddresses {
  /// The web configuration from the distribution service, and from the maker's host when the
  /// first cannot be reached.
  std::string web_first_try;
  std::string web_second_try;
  std::string mobile;
};

/// The three addresses on the given servers.
AdConfigAddresses ad_config_addresses(std::string_view maker_origin,
                                      std::string_view distribution_origin,
                                      std::string_view distribution_game_id);

class AdHostSettings : public Behaviour {
  CORVINA_BEHAVIOUR(AdHostSettings);

 public:
  HttpOrigin maker_host{default_maker_origin()};
  HttpOrigin distribution_host{std::string(kDistributionOrigin)};
  /// One path segment; any character that could change the path is percent-encoded.
  std::string distribution_game_id{kDistributionGameId};

  AdConfigAddresses addresses() const;
  /// The addresses from the settings on the root node of the controller's tree, or the
  /// defaults when it has none.
  static AdConfigAddresses addresses_for(Node& controller_node);
  /// The maker's own web host for the tree the node is in: the root's setting or the default.
  /// Other addresses on that host (the own ad pages, the more-games list) start with it.
  static std::string maker_origin_for(Node& any);
};

}  // namespace corvina
