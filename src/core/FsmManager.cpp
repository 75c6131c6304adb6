#include "core/FsmManager.h"

#include <algorithm>

std::shared_ptr<FsmBase> FsmManager::Find(std::type_index ownerType) const {
  for (auto& fsm : _fsms)
    if (fsm->ownerType() == ownerType) return fsm;
  return nullptr;
}

bool FsmManager::Destroy(const std::shared_ptr<FsmBase>& fsm) {
  if (!fsm) return false;
  // Forgotten first, so a state's OnLeave or OnDestroy that asks the manager sees it gone.
  std::erase(_fsms, fsm);
  fsm->Shutdown();
  return true;
}

void FsmManager::Update(float elapseSeconds, float realElapseSeconds) {
  if (_isPause) return;
  // A copy that also keeps each machine alive while its states run, whatever they destroy. Its buffer
  // is kept for the next frame, so a steady frame allocates nothing (a pass started inside a pass
  // makes its own).
  std::vector<std::shared_ptr<FsmBase>> pass;
  pass.swap(_pass);
  pass.assign(_fsms.begin(), _fsms.end());
  for (auto& fsm : pass)
    if (!fsm->isDestroyed()) fsm->Update(elapseSeconds, realElapseSeconds);
  pass.clear();
  _pass.swap(pass);
}

void FsmManager::Shutdown() {
  // Taken out first: a state may create or destroy machines while it is shut down.
  auto all = std::exchange(_fsms, {});
  for (auto& fsm : all) fsm->Shutdown();
}
