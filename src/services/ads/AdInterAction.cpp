/*
 * Answers a closed interstitial's show with true, then requests the same placement again, in
 * main-thread work.
 */
#include "services/ads/AdInterAction.h"

#include "services/ads/AdManager.h"

void AdInterAction::OnClose(const std::string& id) {
  PostToMain([this, id] {
    FinishShow(id, true);
    Load(id);
  });
}

void AdInterAction::Load(const std::string& id) {
  AdManager::Instance().LoadInterstitial(id);
}
