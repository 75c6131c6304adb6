/*
 * Passes a rewarded Video_Close on to the interstitial manager as two resets; another name, a
 * missing body or an unrewarded close changes nothing.
 */
#include "services/VideoCommand.h"

#include "services/ads/InterstitialAdSManager.h"

void VideoCommand::Execute(const engine::mvc::Notification& notification) {
  if (notification.name() != "Video_Close") return;
  const auto* body = notification.As<VideoCloseBody>();
  if (!body || !body->isReward) return;
  auto& inter = InterstitialAdSManager::Instance();
  inter.ResetTimestamp();
  inter.ResetCurCloseUIViewTimes();
}
