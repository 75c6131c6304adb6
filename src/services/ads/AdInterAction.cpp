#include "services/ads/AdInterAction.h"

#include "services/ads/AdManager.h"

void AdInterAction::OnClose(const std::string& id) {
  PostToMain([this, id] {
    FinishShow(id, true);
    AdManager::Instance().LoadInterstitial(id);
  });
}

void AdInterAction::OnError(const std::string& id, const std::string&) {
  PostToMain([this, id] { reload.Schedule(_reloadTime, [id] { AdManager::Instance().LoadInterstitial(id); }); });
}

void AdInterAction::OnShowError(const std::string& id, const std::string&) {
  PostToMain([this, id] {
    FinishShow(id, false);
    reload.Schedule(_reloadTime, [id] { AdManager::Instance().LoadInterstitial(id); });
  });
}
