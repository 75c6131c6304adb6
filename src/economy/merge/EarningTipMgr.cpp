#include "economy/merge/EarningTipMgr.h"

#include <algorithm>

EarningTipMgr::EarningTipMgr(engine::Object& parent) : _pool(kTemplate, &parent) {
  // Room for the tips of a full board in flight together, so that a rare peak does not grow the
  // lists during play.
  _list.reserve(kReserved);
  _cachelist.reserve(kReserved);
}

void EarningTipMgr::OnUpdate() {
  _list.insert(_list.end(), _cachelist.begin(), _cachelist.end());
  _cachelist.clear();
  std::erase_if(_list, [](const engine::Handle<PlaneEarningTip>& h) { return !h || h->isRecycled; });
}

void EarningTipMgr::OnClear() {
  _list.insert(_list.end(), _cachelist.begin(), _cachelist.end());
  _cachelist.clear();
  auto list = std::move(_list);
  _list.clear();
  for (auto& h : list)
    if (PlaneEarningTip* t = h.get()) t->OnRecycle();
}
