#include "ads/AdHostSettings.h"

#include "core/global.h"
#include "engine/http/url.h"
#include "engine/node.h"
#include "engine/type_builder.h"

namespace corvina {

void FieldCodec<HttpOrigin>::read(const nlohmann::json& j, HttpOrigin& v, FieldContext& cx) {
  if (!j.is_string()) cx.fail("expected a text, found " + json_kind(j));
  const std::string text = j.get<std::string>();
  const std::optional<http::Url> url = http::parse_url(text);
  if (!url || url->origin() != text)
    cx.fail("'" + text + "' is not a server address: expected scheme://host[:port] with http or " +
            "https and nothing after it");
  v.text = text;
}

void AdHostSettings::describe(TypeBuilder<AdHostSettings>& type) {
  type.field("maker_host", &AdHostSettings::maker_host);
  type.field("distribution_host", &AdHostSettings::distribution_host);
  type.field("distribution_game_id", &AdHostSettings::distribution_game_id);
}
CORVINA_DEFINE_BEHAVIOUR(AdHostSettings)

std::string default_maker_origin() {
  return "https://" + std::string(kMakerWebHost);
}

AdConfigAddresses ad_config_addresses(std::string_view maker, std::string_view distribution,
                                      std::string_view game_id) {
  const std::string m(maker), d(distribution);
  AdConfigAddresses a;
  a.web_first_try = d + "/" + http::percent_encode_segment(game_id) + "/Ad_Controller.json";
  a.web_second_try = m + "/games/Vessa3D/JSON/Ad_Controller.json";
  a.mobile = m + "/games/Vessa3D/Android_Ad_Controller/Android_Ad_Controller_v1/Android_Ad.json";
  return a;
}

AdConfigAddresses AdHostSettings::addresses() const {
  return ad_config_addresses(maker_host.text, distribution_host.text, distribution_game_id);
}

std::string AdHostSettings::maker_origin_for(Node& any) {
  if (const auto* settings = any.root().behaviour<AdHostSettings>())
    return settings->maker_host.text;
  return default_maker_origin();
}

AdConfigAddresses AdHostSettings::addresses_for(Node& controller_node) {
  if (const auto* settings = controller_node.root().behaviour<AdHostSettings>())
    return settings->addresses();
  return ad_config_addresses(default_maker_origin(), kDistributionOrigin, kDistributionGameId);
}

}  // namespace corvina
