#pragma once
// The glue between the game and the web ad service's kit that the "GameDistribution" node
// stands for (the configuration switches that node on to prepare or show that service's ads).
// When it wakes it listens to the kit's five events; the game needs none of them, so the
// handlers do nothing. The three forwarders ask the kit for an ad; nothing in the game calls
// them.

#include "engine/behaviour.h"
#include "engine/type_builder.h"

namespace corvina {

class GameManager : public Behaviour {
  CORVINA_BEHAVIOUR(GameManager);

 public:
  GameManager() = default;
  GameManager(const GameManager& other) : Behaviour(other) {}

  void OnResumeGame() {}
  void OnPauseGame() {}
  void OnRewardedVideoSuccess() {}
  void OnRewardedVideoFailure() {}
  void OnPreloadRewardedVideo(int /*loaded*/) {}

  void ShowAd();
  void ShowRewardedAd();
  void PreloadRewardedAd();

  void wake() override;
  void on_destroy() override;

 private:
  int handlers_ = 0;  // the kit's key for this behaviour's handlers; 0 for none
};

}  // namespace corvina
