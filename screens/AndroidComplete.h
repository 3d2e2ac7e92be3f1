#pragma once
// The end screen on Android: an interstitial if one is loaded, the run's score, the saved
// progress cleared, and two buttons bound in the scene: rate the game in the store, and share a
// screenshot of the score with a link to the maker's page in the store. Both buttons ask the
// phone's own dialogs, so they act only on Android.

#include <string>

#include "engine/behaviour.h"
#include "engine/type_builder.h"

namespace corvina {

class Global;

/// The maker's developer account name in the store (a setting).
inline constexpr std::string_view kDeveloperAccount = "Corvina Games";

class AndroidComplete : public Behaviour {
  CORVINA_BEHAVIOUR(AndroidComplete);

 public:
  /// The node whose input field holds the share's message; the share writes the maker's store
  /// page address into it first.
  NodeRef oneStepShareMessage;
  /// The store's host and the maker's account name there (settings; the scene may name others).
  std::string store_host;
  std::string developer_account{kDeveloperAccount};

  AndroidComplete();
  void start() override;

  /// The store's rating request.
  void RequestRating();
  /// Shares a screenshot once the present frame has been drawn.
  void ShareScreenshot();

  /// "https://" + store_host + "/store/apps/developer?id=" + the account name, encoded.
  std::string developer_page() const;
  /// The name the toolkit stores the shared screenshot under, in the data folder.
  static constexpr const char* kScreenshotName = "My Game Score";

 private:
  void share_now();

  std::string OneStepScreenshotName{kScreenshotName};
  static inline BehaviourRef<corvina::Global> Global;
};

}  // namespace corvina
