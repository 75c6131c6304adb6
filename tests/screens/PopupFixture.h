#pragma once
// A popup of the idle side over a built board, with every video ready (test adverts) unless a test
// says otherwise, and the analytics written to a file of the test's own so the events can be read
// back in order.
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BoardScreenFixture.h"
#include "economy/merge/MergeGift.h"
#include "economy/merge/MergeGiftMgr.h"
#include "economy/merge/MergePlace.h"
#include "economy/merge/MergeTargetMgr.h"
#include "engine/device/AnalyticsSink.h"
#include "screens/idle/IdleViews.h"
#include "services/analytics/AnalyzeSdk.h"

namespace idletest {

class PopupFixture : public BoardScreenFixture {
 protected:
  PopupFixture() {
    rt.Get<engine::device::AnalyticsSink>().SetPath(events.path() / "analytics.jsonl");
    AnalyzeSdk::Instance().Init("um-key", "desktop");
    GameGlobalData::NewPlayerGuideIndex = -1;
    GameGlobalData::speedUpRate = 1;
    GameGlobalData::speedupTime = 0;
    VideosReady(true);
    Register<TipView>();
    UIViewManager::Instance().ShowView<TipView>();
  }

  // Test mode counts every video as ready and grants it at once; without it no video is ready.
  static void VideosReady(bool ready) { AdManager::Instance().isTest = ready; }

  // The features' analytics events so far, by name, without the screens' own open and close reports
  // and the channel's other lines; "ShowVedio" carries its path as "ShowVedio:path".
  std::vector<std::string> Events() const {
    std::vector<std::string> out;
    std::ifstream in(events.path() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
      auto j = nlohmann::json::parse(line);
      std::string name = j.value("event", "");
      if (name.empty() || name.rfind("UIView", 0) == 0) continue;
      if (name == "ShowVedio") name += ":" + j["params"].value("path", "");
      out.push_back(name);
    }
    return out;
  }
  int CountEvent(const std::string& name) const {
    int n = 0;
    for (const auto& e : Events()) n += e == name;
    return n;
  }

  // Empties the board and parks one plane of `id` on it.
  static void OnlyPlane(int id) {
    auto& board = MergeSystem::Instance();
    for (MergeTarget* t : board.targetMgr()->GetList()) board.Remove(*t);
    ASSERT_NE(board.SpawnNewTarget(id), nullptr) << "plane " << id;
  }

  // The planes the gift boxes on the board hold, slot by slot (0: none).
  static std::vector<int> Boxes() {
    std::vector<int> out;
    for (MergePlace* p : MergeSystem::Instance().GetAllPlaces()) {
      auto* gift = p->GetTarget<MergeGift>();
      out.push_back(gift ? gift->targetID() : 0);
    }
    return out;
  }
  static int BoxesHolding(int id) {
    int n = 0;
    for (int b : Boxes()) n += b == id;
    return n;
  }
  static void FillBoard() {
    auto& board = MergeSystem::Instance();
    for (int i = 0; i < 64 && !board.IsFull(); ++i) ASSERT_NE(board.SpawnNewTarget(1), nullptr);
  }
  static std::size_t Queued() { return MergeSystem::Instance().giftMgr()->giftHelper()->cacheList().size(); }

  TempDir events;
};

}  // namespace idletest
