#include "ads/GameManager.h"

#include "engine/lifetime.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/web_ad_kit/web_ad_kit.h"

namespace corvina {

void GameManager::describe(TypeBuilder<GameManager>& type) {
  type.method("ShowAd", &GameManager::ShowAd);
  type.method("ShowRewardedAd", &GameManager::ShowRewardedAd);
  type.method("PreloadRewardedAd", &GameManager::PreloadRewardedAd);
}
CORVINA_DEFINE_BEHAVIOUR(GameManager)

void GameManager::wake() {
  // A scene torn down as a whole destroys its behaviours without hooks; its nodes do say so.
  const NodeRef at = node().ref();
  const BehaviourRef<GameManager> self(this);
  auto live = [at, self]() -> GameManager* { return at ? self.get() : nullptr; };
  handlers_ = scene().platform().web_ad_kit().add_handlers({
      .resume_game =
          [live] {
            if (auto* g = live()) g->OnResumeGame();
          },
      .pause_game =
          [live] {
            if (auto* g = live()) g->OnPauseGame();
          },
      .rewarded_preloaded =
          [live](int loaded) {
            if (auto* g = live()) g->OnPreloadRewardedVideo(loaded);
          },
      .rewarded_succeeded =
          [live] {
            if (auto* g = live()) g->OnRewardedVideoSuccess();
          },
      .rewarded_failed =
          [live] {
            if (auto* g = live()) g->OnRewardedVideoFailure();
          },
  });
}

void GameManager::on_destroy() {
  if (handlers_) scene().platform().web_ad_kit().remove_handlers(handlers_);
  handlers_ = 0;
}

void GameManager::ShowAd() {
  scene().platform().web_ad_kit().show_ad();
}

void GameManager::ShowRewardedAd() {
  scene().platform().web_ad_kit().show_rewarded_ad();
}

void GameManager::PreloadRewardedAd() {
  scene().platform().web_ad_kit().preload_rewarded_ad();
}

}  // namespace corvina
